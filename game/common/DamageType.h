#pragma once
// The reaction a hit asks of the teacher boss; designer data inside an item's damage record.
#include "engine/core/Enum.h"

namespace Game {

enum class DamageType {
    Normal = 0,
    Panic = 1,
    Slipping = 2,
    Stun = 3,
    Startle = 4,
    Dance = 5,
};

} // namespace Game

ENGINE_ENUM(Game::DamageType, "DamageType", "Game.DamageType",
            {{"Normal", 0}, {"Panic", 1}, {"Slipping", 2}, {"Stun", 3}, {"Startle", 4}, {"Dance", 5}})
