#include "framework/extensions/ExtensionsBounds.h"

#include "engine/random/Random.h"

namespace VxFramework {

Engine::Vector3 ExtensionsBounds::GetRandomPointInside(const Engine::Bounds& box) {
    const Engine::Vector3 min = box.Min();
    const Engine::Vector3 max = box.Max();
    // Separate statements: the draw order is part of the contract (seeded runs reproduce).
    const float x = Engine::Random::Range(min.x, max.x);
    const float y = Engine::Random::Range(min.y, max.y);
    const float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

} // namespace VxFramework
