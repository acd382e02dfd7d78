#pragma once
// How a map ended, carried by EventResult.
#include "engine/core/Enum.h"

namespace Game {

enum class ResultType {
    PlayerOutOfHeart = 0,
    BossDefeated = 1,
    BossRageDefeated = 2,
};

} // namespace Game

ENGINE_ENUM(Game::ResultType, "ResultType", "Game.ResultType",
            {{"PlayerOutOfHeart", 0}, {"BossDefeated", 1}, {"BossRageDefeated", 2}})
