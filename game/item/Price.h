#pragma once
// What an item costs the player: nothing, coins per purchase, or watching an advertisement.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Engine {
class FieldVisitor;
}

namespace Game {

enum class PriceType : std::int32_t {
    Free = 0,
    Coin = 1,
    Ads = 2,
};

struct Price {
    // How the item is paid for.
    PriceType Type = PriceType::Free;
    // Coins per purchase for PriceType::Coin; unused otherwise.
    int Count = 0;

    // Content fields "type" and "count".
    void VisitFields(Engine::FieldVisitor& visitor);
};

} // namespace Game

ENGINE_ENUM(Game::PriceType, "PriceType", "Game.PriceType", {{"Free", 0}, {"Coin", 1}, {"Ads", 2}})
