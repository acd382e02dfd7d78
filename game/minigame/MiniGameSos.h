#pragma once
// The mini-game catalogue: the start view every mini-game opens with, the intro view that shows the
// next mini-game's title, and the mini-games themselves. Loading reports an empty catalogue or an
// entry without a view as a content error. The accessors give none (the asset's absence logged by
// the singleton) when the catalogue is missing.
// Content fields: "_viewStart", "_viewIntro" (asset references to view templates), "_configs"
// (list of MiniGameConfig).
#include <vector>

#include "engine/assets/AssetReference.h"
#include "framework/core/ConfigAssetSingleton.h"
#include "game/minigame/MiniGameConfig.h"

namespace Game {

class MiniGameSos final : public VxFramework::ConfigAssetSingleton<MiniGameSos> {
    ENGINE_OBJECT_TYPE(MiniGameSos, "Game.MiniGameSos", VxFramework::ConfigAssetSingleton<MiniGameSos>)
public:
    // The start view of every mini-game; none when unset or missing.
    static Engine::AssetReference ViewStart();
    // The intro view (carrying a MiniGameIntro); none when unset or missing.
    static Engine::AssetReference ViewIntro();
    // The catalogue in order; empty when missing.
    static const std::vector<MiniGameConfig>& Configs();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::AssetReference _viewStart;
    Engine::AssetReference _viewIntro;
    std::vector<MiniGameConfig> _configs;
};

} // namespace Game
