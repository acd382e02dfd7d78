#pragma once
// Exact ray, sphere-sweep and distance tests against world-space primitives and triangles, used by
// the physics queries after the broadphase has picked candidates. Rays report entry points only: a
// ray whose origin is inside a shape does not hit it. Sweeps expect the caller to have tested the
// start overlap first (the sphere is assumed clear of the shape at the origin). Directions are unit.
#include <optional>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/physics/internal/ColliderShape.h"

namespace Engine::PhysicsInternal {

struct Triangle {
    Vector3 A{0.0f};
    Vector3 B{0.0f};
    Vector3 C{0.0f};
};

// A box, sphere or capsule placed in the world (scale already applied).
struct PrimitiveGeometry {
    ShapeKind Kind = ShapeKind::Box;
    // Box and sphere centre; the capsule's middle.
    Vector3 Center{0.0f};
    Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Box.
    Vector3 HalfExtents{0.5f};
    // Sphere and capsule.
    float Radius = 0.5f;
    // Capsule: the ends of the segment the caps are centred on.
    Vector3 SegmentA{0.0f};
    Vector3 SegmentB{0.0f};
};

// The primitive of a shape whose frame is at position and rotation (axis: the capsule's, 0 to 2).
PrimitiveGeometry PlacePrimitive(ShapeKind kind, const ScaledShape& size, int axis, const Vector3& position,
                                 const Quaternion& rotation);

struct SurfaceHit {
    float Distance = 0.0f;
    // The touched point of the shape's surface.
    Vector3 Point{0.0f};
    // Unit, facing the query.
    Vector3 Normal{0.0f};
};

// Front faces only: the normal is (b - a) x (c - a).
std::optional<SurfaceHit> RayTriangle(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      const Triangle& triangle);
std::optional<SurfaceHit> RayPrimitive(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       const PrimitiveGeometry& shape);

// A sphere of radius moved from origin; triangles facing away from the motion are not hit.
std::optional<SurfaceHit> SweepSphereTriangle(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, const Triangle& triangle);
std::optional<SurfaceHit> SweepSpherePrimitive(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, const PrimitiveGeometry& shape);

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& a, const Vector3& b);
Vector3 ClosestPointOnTriangle(const Vector3& point, const Triangle& triangle);
// The point itself when it is inside the solid shape.
Vector3 ClosestPointOnPrimitive(const Vector3& point, const PrimitiveGeometry& shape);

} // namespace Engine::PhysicsInternal
