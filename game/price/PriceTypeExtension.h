#pragma once
// Changes a balance from gameplay: plain additions, and rewards that fly coins to the coin counter.
#include <glm/vec3.hpp>

#include "game/price/PriceType.h"

namespace Game {

class PriceTypeExtension {
public:
    PriceTypeExtension() = delete;

    // Sets the balance of the type to balance + value (any value, negative included).
    static void Add(PriceType type, int value);
    // Adds the value as Add does (the change event fires now), then flies value's worth of coins
    // from the world position to the coin counter. The coin flight is used whatever the type; without
    // a coin config (logged) or a live counter nothing flies.
    static void AddAndSpawnCollect(PriceType type, int value, const glm::vec3& position);
};

} // namespace Game
