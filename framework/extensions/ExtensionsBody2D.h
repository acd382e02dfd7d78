#pragma once
// Pushes on 2D bodies.
#include "engine/math/Vector.h"
#include "engine/physics2d/ForceMode2D.h"

namespace Engine {
class Rigidbody2D;
}

namespace VxFramework {

class ExtensionsBody2D {
public:
    // Pushes the body toward the explosion position with explosionForce x (1 - distance / radius),
    // nothing at or beyond the radius. A non-zero upwardsModifier is added to the direction's y
    // before it is normalised. A body at the explosion position (or a radius of 0) gets no push,
    // since it has no direction.
    static void AddExplosionForce(Engine::Rigidbody2D& body, float explosionForce,
                                  const Engine::Vector2& explosionPosition, float explosionRadius,
                                  float upwardsModifier = 0.0f,
                                  Engine::ForceMode2D mode = Engine::ForceMode2D::Force);
};

} // namespace VxFramework
