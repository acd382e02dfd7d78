#pragma once
// The kinds of price an item can have; also the key of a persisted balance.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Game {

enum class PriceType : std::int32_t {
    // No cost.
    Free = 0,
    // Costs coins.
    Coin = 1,
    // Costs a rewarded advertisement; the item panel handles it without touching a balance.
    Ads = 2,
};

} // namespace Game

ENGINE_ENUM(Game::PriceType, "PriceType", "Game.PriceType", {{"Free", 0}, {"Coin", 1}, {"Ads", 2}})
