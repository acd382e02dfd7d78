#pragma once
// The start-up configuration: the template of the object made once per process after the first
// scene loads (it must carry MasterInit). Content field: "_initTemplate" (template asset).
#include "engine/core/Handle.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace Engine {
class TemplateAsset;
}

namespace Game {

class MasterSos final : public VxFramework::ConfigAssetSingleton<MasterSos> {
    ENGINE_OBJECT_TYPE(MasterSos, "Game.MasterSos", VxFramework::ConfigAssetSingleton<MasterSos>)
public:
    // The start-up template; null when unset or when the asset is missing (the miss is logged).
    static Engine::TemplateAsset* InitTemplate();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::TemplateAsset> _initTemplate;
};

} // namespace Game
