/*
 * Turns a collider's local shape into world sizes and an offset. Sizes use magnitudes, so mirrored
 * scales and negative dimensions work, while the offset keeps the scale's sign.
 */
#include "engine/physics/internal/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace Engine::PhysicsInternal {

ScaledShape ScaleShape(const ColliderShape& shape, const Vector3& scale) {
    const Vector3 s = glm::abs(scale);
    ScaledShape scaled;
    switch (shape.Kind) {
    case ShapeKind::Box:
        scaled.HalfExtents = glm::abs(shape.Size) * s * 0.5f;
        break;
    case ShapeKind::Sphere:
        scaled.Radius = std::abs(shape.Radius) * std::max({s.x, s.y, s.z});
        break;
    case ShapeKind::Capsule: {
        const int axis = std::clamp(shape.Axis, 0, 2);
        const float along = s[axis];
        const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        scaled.Radius = std::abs(shape.Radius) * across;
        // At scale 1, height 2 and radius 0.5 give a half segment of 0.5; height 0.6 is raised to
        // the caps and gives 0.
        const float halfHeight = std::max(std::abs(shape.Height) * along * 0.5f, scaled.Radius);
        scaled.HalfSegment = halfHeight - scaled.Radius;
        break;
    }
    case ShapeKind::Mesh:
        break;
    }
    return scaled;
}

Vector3 ShapeOffset(const ColliderShape& shape, const Vector3& scale) {
    return shape.Kind == ShapeKind::Mesh ? Vector3(0.0f) : shape.Center * scale;
}

} // namespace Engine::PhysicsInternal
