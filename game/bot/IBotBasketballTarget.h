#pragma once
// What a bot's basketball throw aims at: the scene's basketball contest, a component that implements
// this. The bot turns toward Position and throws toward Center.
#include "engine/math/Vector.h"

namespace Game {

class IBotBasketballTarget {
public:
    virtual ~IBotBasketballTarget() = default;
    // The contest's own world position, which a bot turns toward before throwing.
    virtual Engine::Vector3 BasketballPosition() const = 0;
    // The world position of the hoop's centre, which a bot throws toward.
    virtual Engine::Vector3 BasketballCenter() const = 0;
};

} // namespace Game
