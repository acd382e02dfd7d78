#pragma once
// How the rage boss's hazards hurt: a hit without a record (TakeDamage(null)) on the IDamageable
// of a collider's object or its nearest ancestor. Colliders without one (walls, floor, props) are
// passed over, so a hazard that stops at a wall hurts nothing there.
#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {
class Collider;
}

namespace Game {

class BossRageBlast {
public:
    BossRageBlast() = delete;

    // Hurts the collider's damageable; false when the collider is null or has none.
    static bool Harm(const Engine::Collider* collider);
    // Hurts every collider on layerMask within radius of the segment from position to radius above
    // it, once per collider (a character with several colliders is asked several times and keeps
    // one hit through its own window). Returns the number of damageables asked.
    static int Explode(const Engine::Vector3& position, float radius, std::uint32_t layerMask);
};

} // namespace Game
