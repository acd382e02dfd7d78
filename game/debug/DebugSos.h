#pragma once
// The debug tooling catalogue: the templates of the debug console, the debug menu and the
// performance overlay. Content fields "_consoleTemplate", "_sheetTemplate", "_perfscopeTemplate"
// (asset references). The game itself loads none of them.
#include "engine/assets/AssetReference.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace Game {

class DebugSos final : public VxFramework::ConfigAssetSingleton<DebugSos> {
    ENGINE_OBJECT_TYPE(DebugSos, "Game.DebugSos", VxFramework::ConfigAssetSingleton<DebugSos>)
public:
    // The debug console's template; null when the catalogue is missing (logged by the singleton).
    static Engine::AssetReference* ConsoleTemplate();
    // The debug menu's template; null when the catalogue is missing.
    static Engine::AssetReference* SheetTemplate();
    // The performance overlay's template; null when the catalogue is missing.
    static Engine::AssetReference* PerfscopeTemplate();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::AssetReference _consoleTemplate;
    Engine::AssetReference _sheetTemplate;
    Engine::AssetReference _perfscopeTemplate;
};

} // namespace Game
