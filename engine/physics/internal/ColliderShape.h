#pragma once
// The shape a collider component describes, in its object's local space before scaling; the physics
// scene builds the simulated shape and the query geometry from it.
#include <cstdint>
#include <vector>

#include <glm/common.hpp>

#include "engine/math/Vector.h"

namespace Engine::PhysicsInternal {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

struct ColliderShape {
    ShapeKind Kind = ShapeKind::Box;
    Vector3 Center{0.0f};
    // Box: full size.
    Vector3 Size{1.0f};
    // Sphere and capsule.
    float Radius = 0.5f;
    // Capsule: full height, caps included, along Axis (0 = x, 1 = y, 2 = z).
    float Height = 2.0f;
    int Axis = 1;
    // Mesh: vertices and three indices per triangle, owned by the collider.
    const std::vector<Vector3>* Vertices = nullptr;
    const std::vector<std::int32_t>* Indices = nullptr;
};

// A shape's size in the world, for an object of the given world scale.
struct ScaledShape {
    // Box.
    Vector3 HalfExtents{0.0f};
    // Sphere and capsule: the radius grows with the largest scale across the shape.
    float Radius = 0.0f;
    // Capsule: half the distance between the caps' centres (0 when the height does not exceed the
    // caps).
    float HalfSegment = 0.0f;
};

ScaledShape ScaleShape(const ColliderShape& shape, const Vector3& scale);
// Where the shape's frame sits in its object's frame (the scaled centre; 0 for a mesh).
Vector3 ShapeOffset(const ColliderShape& shape, const Vector3& scale);

} // namespace Engine::PhysicsInternal
