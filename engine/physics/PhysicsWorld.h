#pragma once
// The 3D physics of one world, simulated with Bullet (single precision, one thread). Made on first use
// for a world (PhysicsWorld::Of, or any Rigidbody or collider becoming active) and dropped when the
// next world is made; on creation it reads the layer settings at LayerSettingsPath if that file exists.
//
// Frame schedule: each fixed step of the world (FramePhase::FixedSimulation) syncs moved transforms
// into the simulation, runs one physics step of FixedDeltaTime, writes dynamic bodies' transforms,
// and collects contacts; FramePhase::FixedContacts then delivers them (ICollisionListener,
// ITriggerListener). No fixed steps run while the time scale is 0, so nothing moves or is reported.
//
// Pairs. Two solid colliders touch (collision events) when at least one belongs to a dynamic body and
// their surfaces are within ContactOffset. A trigger and another collider overlap (trigger events) when
// their shapes intersect and at least one side belongs to a body, kinematic included, or is a static
// collider that has been moved. A body's own colliders never pair, nor colliders on one object, nor
// layers the matrix keeps apart, nor pairs set with IgnoreCollision. Enter comes the first step a pair
// meets (also when a side was enabled while already inside), stay on every later step, exit the first
// step they part; when a side is disabled or destroyed its pairs exit at once, inside that call. Enter
// and stay carry at least one contact point. Each step's events come in a fixed order (exits, then
// enters, then stays; pairs in the order their colliders entered the simulation), to the collider's
// object and to its body's object (once when they are the same). Disabled, inactive and destroyed
// components hear nothing, nor do objects waiting for destruction or unloaded with their scene, nor
// anything during the quit sequence.
//
// Queries (rays, sweeps, overlaps) see colliders and bodies added, removed or changed through their
// components at once, and transforms moved by scripts as they were at the frame's first query (or the
// last step): transforms moved after that show from the next frame, step or SyncTransforms on. They
// include triggers unless GetQueriesHitTriggers is turned off or the query says otherwise. A ray or
// sweep that starts inside a collider does not hit that collider; a sweep also reports every collider
// it overlaps at its start (distance 0, the origin as point, minus the direction as normal).
// Results come nearest first (ties: creation order), one per collider.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;
class World;

namespace PhysicsInternal {
class PhysicsScene;
}

class PhysicsWorld {
public:
    // Every layer bit set.
    static constexpr std::uint32_t AllLayers = 0xffffffffu;
    // Longer rays and sweeps are cut to this length (scene units).
    static constexpr float MaxQueryDistance = 1.0e6f;
    // Solid colliders this close (scene units) count as touching.
    static constexpr float ContactOffset = 0.01f;
    // The content path (without ".json") of the layer settings read on creation.
    static constexpr std::string_view LayerSettingsPath = "physics/layers";
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The physics of this world, made on first use; throws std::logic_error for a world that is not
    // the running one.
    static PhysicsWorld& Of(World& world);
    // The physics of this world if it was made, else null.
    static PhysicsWorld* Find(const World& world);

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Units per second squared; (0, -9.81, 0) by default. Bodies asleep stay asleep.
    Vector3 GetGravity() const;
    void SetGravity(const Vector3& gravity);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers; true by default.
    bool GetQueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hitTriggers);

    // The layer matrix in use; changes apply from the next step or query on.
    const LayerCollisionMatrix& GetLayerCollisionMatrix() const;
    void SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix);
    // Keeps colliders on the two layers apart (or lets them meet again). Throws std::out_of_range
    // for a layer outside [0, 32).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Reads the layer settings at a content path (LayerCollisionMatrix has the format), naming their
    // layers and replacing the matrix. A missing file changes nothing and returns false quietly; a
    // file that is not valid JSON is a content error (false); bad entries are content errors and
    // are skipped.
    bool LoadLayerSettings(std::string_view contentPath = LayerSettingsPath);

    // Keeps the two colliders from colliding or triggering each other (or lets them again), until
    // either is destroyed; a pair touching now exits at the next step.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    // The first collider a ray from origin along direction (any length; zero finds nothing) meets
    // within maxDistance, on the layers of layerMask.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                      std::uint32_t layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray meets, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider a sphere of radius (>= 0) moved from origin along direction touches, a
    // collider overlapping it at the start first of all.
    std::optional<RaycastHit>
    SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
               std::uint32_t layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the swept sphere touches, those it overlaps at the start included (distance 0):
    // everything within radius of the segment from origin to origin + direction x maxDistance.
    std::vector<RaycastHit>
    SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
                  std::uint32_t layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider within radius (>= 0) of center, touching included, in creation order. The
    // pointers stay valid until the frame ends.
    std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Applies moved transforms and changed components to the simulation now, for the queries that
    // follow (each step does it itself).
    void SyncTransforms();
    // Bodies and colliders in the simulation.
    std::size_t GetBodyCount() const;
    std::size_t GetColliderCount() const;

private:
    friend class Collider;
    friend class Rigidbody;

    explicit PhysicsWorld(World& world);
    PhysicsInternal::PhysicsScene& GetScene() { return *_scene; }

    std::unique_ptr<PhysicsInternal::PhysicsScene> _scene;
};

} // namespace Engine
