#pragma once
// One result of a ray or sphere query. The handles read as absent once the collider or body is
// destroyed, so a hit may be kept across frames.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    // World point where the ray (or the swept sphere) touches the collider's surface; for a sweep
    // that overlaps the collider at its start, the query's origin.
    Vector3 Point{0.0f};
    // Unit surface normal at Point, facing the query; for a start overlap, minus the sweep direction.
    Vector3 Normal{0.0f};
    // Scene units from the origin along the direction; 0 for a start overlap.
    float Distance = 0.0f;
    // The collider hit.
    Handle<Engine::Collider> Collider;
    // The body the collider belongs to; absent for a static collider.
    Handle<Engine::Rigidbody> Rigidbody;
};

} // namespace Engine
