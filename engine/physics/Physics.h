/*
 * Game code gets the running world's physics through static functions that mirror the signatures
 * of PhysicsWorld. Every call forwards all its arguments explicitly, so the defaults written here
 * are the ones that count for callers of this class. A default changed in PhysicsWorld alone would
 * make the two ways of asking the same question differ, so change both together.
 */
#pragma once
// The physics of the running world (World::Current()) as static calls, for game code; each forwards to
// PhysicsWorld::Of(World::Current()), whose header has the rules. Throws std::logic_error when no
// world is running.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

class Physics {
public:
    // These two constants refer to those of PhysicsWorld instead of repeating the values, so they
    // can't drift apart.
    static constexpr std::uint32_t AllLayers = PhysicsWorld::AllLayers;
    // As a distance this sets no limit of the caller's own; the query is still cut to
    // PhysicsWorld::MaxQueryDistance.
    static constexpr float Infinity = PhysicsWorld::Infinity;

    // (0, -9.81, 0) by default.
    static Vector3 GetGravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries report triggers unless they say otherwise; true by default.
    static bool GetQueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hitTriggers);

    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    // Acts on whole layers, so colliders that join either layer later are affected too, unlike the
    // pairwise call above.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static std::optional<RaycastHit>
    Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
            std::uint32_t layerMask = AllLayers,
            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::optional<RaycastHit>
    Raycast(const Ray& ray, float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
               std::uint32_t layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A negative or NaN radius finds nothing and is not reported as an error.
    static std::optional<RaycastHit>
    SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
               std::uint32_t layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
                  std::uint32_t layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Returns raw pointers, not handles as in RaycastHit, so don't store them beyond the frame.
    static std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static void SyncTransforms();
};

} // namespace Engine
