#pragma once
// Plays a click when a pointer goes down on the button: a random one of its own sounds, or, without
// any, a random one of GuiSos's button sounds; nothing when both lists are empty.
// Content field: "_sfxOverride" (list of audio configs, optional).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class GuiButtonSfx final : public Engine::Component, public Engine::IPointerDownHandler {
    ENGINE_OBJECT_TYPE(GuiButtonSfx, "Game.GuiButtonSfx", Engine::Component)
public:
    // Plays the click once.
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    std::vector<Engine::Handle<VxFramework::AudioConfig>> _sfxOverride;
};

} // namespace Game
