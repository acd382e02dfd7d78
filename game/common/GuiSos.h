#pragma once
// The GUI catalogue: the toast template and the sounds buttons play when pressed. Both accessors
// give nothing (the asset's absence logged by the singleton) when the catalogue is missing.
// Content fields: "_notificationTemplate" (template asset), "_buttonSfx" (list of audio configs).
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace Engine {
class TemplateAsset;
}

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class GuiSos final : public VxFramework::ConfigAssetSingleton<GuiSos> {
    ENGINE_OBJECT_TYPE(GuiSos, "Game.GuiSos", VxFramework::ConfigAssetSingleton<GuiSos>)
public:
    // The toast template (a GuiNotificationText at its root); null when unset or missing.
    static Engine::TemplateAsset* NotificationTemplate();
    // The button sounds, one picked at random per press; empty when missing.
    static const std::vector<Engine::Handle<VxFramework::AudioConfig>>& ButtonSfx();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::TemplateAsset> _notificationTemplate;
    std::vector<Engine::Handle<VxFramework::AudioConfig>> _buttonSfx;
};

} // namespace Game
