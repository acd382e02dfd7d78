#pragma once
// How one basketball turn ended, carried by EventBossBasketballTurnResult.
#include "engine/core/Enum.h"

namespace Game {

enum class BossBasketballResultType {
    TimeUp = 0,
    BallIn = 1,
    BallOut = 2,
};

} // namespace Game

ENGINE_ENUM(Game::BossBasketballResultType, "BossBasketballResultType", "Game.BossBasketballResultType",
            {{"TimeUp", 0}, {"BallIn", 1}, {"BallOut", 2}})
