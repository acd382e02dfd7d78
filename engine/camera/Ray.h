#pragma once
// A half-line in world space: an origin and a unit direction.
#include <glm/geometric.hpp>

#include "engine/math/Vector.h"

namespace Engine {

struct Ray {
    Vector3 Origin{0.0f};
    // Unit length (or zero when built from a zero direction).
    Vector3 Direction{0.0f, 0.0f, 1.0f};

    // Along +Z from the origin.
    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const Vector3& origin, const Vector3& direction)
        : Origin(origin),
          Direction(glm::dot(direction, direction) > 0.0f ? glm::normalize(direction) : direction) {}

    // The point distance units along the ray.
    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace Engine
