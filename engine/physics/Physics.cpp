/*
 * Each static call looks up the running world's PhysicsWorld and passes its arguments on
 * unchanged, so this layer keeps no state and does no checks of its own. The lookup is repeated on
 * every call, and must be: the physics belongs to one world, and a reference kept from an earlier
 * call would dangle once that world's physics is dropped. Errors thrown below pass straight
 * through to the caller.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"

namespace Engine {
namespace {

// The lookup creates the physics when the world has none yet, so even a plain getter can be the
// call that builds the scene and reads the layer settings. Use the reference within the call only.
PhysicsWorld& Current() {
    return PhysicsWorld::Of(World::Current());
}

} // namespace

Vector3 Physics::GetGravity() {
    return Current().GetGravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    Current().SetGravity(gravity);
}

bool Physics::GetQueriesHitTriggers() {
    return Current().GetQueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hitTriggers) {
    Current().SetQueriesHitTriggers(hitTriggers);
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    Current().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return Current().GetIgnoreCollision(a, b);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Current().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return Current().GetIgnoreLayerCollision(layerA, layerB);
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Current().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

// Overload resolution picks the Ray version of PhysicsWorld, which splits the ray and joins the
// same path as the call above.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    return Current().Raycast(ray, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return Current().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, std::uint32_t layerMask,
                                               QueryTriggerInteraction triggers) {
    return Current().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return Current().OverlapSphere(center, radius, layerMask, triggers);
}

// Example: a script raycasts, moves a wall, then raycasts again in the same frame; the second ray
// meets the wall at its old place unless this is called in between.
void Physics::SyncTransforms() {
    Current().SyncTransforms();
}

} // namespace Engine
