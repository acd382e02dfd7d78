/*
 * Applies one push to a 2D body along a unit direction, scaled by a linear falloff over the
 * radius.
 */
#include "framework/extensions/ExtensionsBody2D.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/physics2d/Rigidbody2D.h"

namespace VxFramework {

namespace {
constexpr float s_minLength = 0.00001f;
}

void ExtensionsBody2D::AddExplosionForce(Engine::Rigidbody2D& body, float explosionForce,
                                         const Engine::Vector2& explosionPosition, float explosionRadius,
                                         float upwardsModifier, Engine::ForceMode2D mode) {
    Engine::Vector2 d = explosionPosition - body.GetPosition();
    const float distance = glm::length(d);
    // The negated test also rejects a NaN radius, which `<= 0` would let through.
    if (!(explosionRadius > 0.0f)) {
        return;
    }
    Engine::Vector2 direction{0.0f};
    if (upwardsModifier == 0.0f) {
        // A zero distance would give a NaN direction that poisons the body.
        if (distance <= s_minLength) {
            return;
        }
        direction = d / distance;
    } else {
        // The distance is already measured, so this shift tilts the direction without changing the
        // falloff.
        d.y += upwardsModifier;
        const float length = glm::length(d);
        if (length > s_minLength) {
            direction = d / length;
        }
    }
    // At distance 2, radius 8 and force 100, t is 0.25 and the push is 75.
    const float t = std::clamp(distance / explosionRadius, 0.0f, 1.0f);
    body.AddForce(direction * (explosionForce * (1.0f - t)), mode);
}

} // namespace VxFramework
