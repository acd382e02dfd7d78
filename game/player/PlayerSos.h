#pragma once
// The player's tuning: hearts at the start of a map and after a revive, the coins a won mini-game
// pays, and the reach of the pick-up. The accessors give the defaults when the asset is missing.
// Content fields: "_heartCount" (3), "_rewardCoinAfterWinMiniGame" (10), "_itemPickUpRadius" (2).
#include "framework/core/ConfigAssetSingleton.h"

namespace Game {

class PlayerSos final : public VxFramework::ConfigAssetSingleton<PlayerSos> {
    ENGINE_OBJECT_TYPE(PlayerSos, "Game.PlayerSos", VxFramework::ConfigAssetSingleton<PlayerSos>)
public:
    // Hearts at the start and after a revive.
    static int HeartCount();
    // Coins added for a won mini-game.
    static int RewardCoinAfterWinMiniGame();
    // Scene units within which a level pickup can be taken.
    static float ItemPickUpRadius();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    static constexpr int s_defaultHeartCount = 3;
    static constexpr int s_defaultRewardCoinAfterWinMiniGame = 10;
    static constexpr float s_defaultItemPickUpRadius = 2.0f;

    int _heartCount = s_defaultHeartCount;
    int _rewardCoinAfterWinMiniGame = s_defaultRewardCoinAfterWinMiniGame;
    float _itemPickUpRadius = s_defaultItemPickUpRadius;
};

} // namespace Game
