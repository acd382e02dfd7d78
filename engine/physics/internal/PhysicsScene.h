#pragma once
// The Bullet side of a PhysicsWorld: the dynamics world, one record per active collider and body, the
// two-way sync with transforms, the pair filter (layers, ignored pairs, which kinds of objects pair)
// and the queries. See PhysicsWorld.h for the rules it implements.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PhysicsRecords.h"
#include "engine/physics/internal/ShapeQueries.h"

namespace Engine {
class World;
} // namespace Engine

namespace Engine::PhysicsInternal {

class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // --- Components entering and leaving ------------------------------------------------------
    void AddCollider(Collider& collider);
    // Pairs of the collider end at once (exits delivered inside this call).
    void RemoveCollider(Collider& collider);
    // The collider is destroyed: its ignored pairs are forgotten.
    void ForgetCollider(ObjectId collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // The body's colliders or kinematic flag changed: it is rebuilt at the next sync.
    void MarkLayoutDirty(BodyRecord& body);
    // A shape parameter of the collider changed.
    void MarkColliderDirty(ColliderRecord& collider);
    // Mass, damping, gravity use and constraints as the component has them now.
    void ApplyBodySettings(BodyRecord& body);
    // Moves the body and its triggers there at once, without velocity.
    void TeleportBody(BodyRecord& body, const Vector3& position, const Quaternion& rotation);

    // --- Settings --------------------------------------------------------------------------------
    Vector3 GetGravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity);
    bool GetQueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hitTriggers) { _queriesHitTriggers = hitTriggers; }
    const LayerCollisionMatrix& GetMatrix() const { return _matrix; }
    void SetMatrix(const LayerCollisionMatrix& matrix);
    void SetIgnored(ObjectId a, ObjectId b, bool ignore);
    bool IsIgnored(ObjectId a, ObjectId b) const;

    // --- Stepping --------------------------------------------------------------------------------
    // Applies moved transforms and changed components to the simulation.
    void Sync();
    // One fixed step: sync, simulate, write transforms back, collect contacts.
    void Simulate();
    void DeliverContacts() { _contacts.Deliver(); }
    // The sync a query needs: a full one when components changed or a frame or step went by since
    // the last, then fresh bounding boxes.
    void SyncForQuery();

    // --- Queries ---------------------------------------------------------------------------------
    std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    std::uint32_t layerMask, QueryTriggerInteraction triggers,
                                    bool firstOnly);
    std::vector<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                       float maxDistance, std::uint32_t layerMask,
                                       QueryTriggerInteraction triggers, bool firstOnly);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                         QueryTriggerInteraction triggers);

    std::size_t GetBodyCount() const { return _bodies.size(); }
    std::size_t GetColliderCount() const { return _colliders.size(); }

    // --- Pair filtering (called by Bullet) -------------------------------------------------------
    // Whether two collision objects may form a pair at all.
    bool ShouldPair(const ObjectRef& a, const ObjectRef& b) const;
    // Whether two colliders' layers meet and the pair is not ignored.
    bool CollidersMeet(const ColliderRecord& a, const ColliderRecord& b) const;

private:
    struct Candidate {
        const ColliderRecord* Collider;
        btTransform Frame;
    };

    // Sync steps.
    void ResolveOwners();
    void DetectChanges(ColliderRecord& collider);
    void BuildShape(ColliderRecord& collider);
    void BuildMesh(ColliderRecord& collider);
    void RebuildBody(BodyRecord& body);
    void RebuildStandalone(ColliderRecord& collider);
    void SyncPoses();
    void WriteBack();

    // Bullet membership.
    void DetachBody(BodyRecord& body);
    void DetachStandalone(ColliderRecord& collider);
    void AddToWorld(btRigidBody& object, std::uint32_t group, std::uint32_t mask);
    void WakeAround(const btCollisionObject& object);
    void ApplyMassAndGravity(BodyRecord& body);
    void UpdateFollowers(BodyRecord& body);

    // The collider's shape frame in its body's frame, from the local transforms between them.
    btTransform LocalInBody(const BodyRecord& body, const ColliderRecord& collider) const;
    // The pose (position, rotation) of a collider's shape frame from its object's transform.
    std::pair<Vector3, Quaternion> ShapePose(const ColliderRecord& collider) const;
    // Where the collider's shape frame is in the world now (from the simulation).
    btTransform ShapeFrame(const ColliderRecord& collider) const;
    PrimitiveGeometry Geometry(const ColliderRecord& collider, const btTransform& frame) const;
    // Mesh triangles (world space) near a segment swept by a box of the given half size (0 for a ray).
    void MeshTriangles(const ColliderRecord& collider, const btTransform& frame, const Vector3& from,
                       const Vector3& to, float radius, std::vector<Triangle>& out) const;
    // Colliders whose object may be hit: from the broadphase, filtered by layer and trigger policy.
    void GatherCandidates(const btCollisionObject& object, std::uint32_t layerMask, bool includeTriggers,
                          std::vector<Candidate>& out) const;
    bool IncludeTriggers(QueryTriggerInteraction triggers) const;

    World* _world;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    btEmptyShape _emptyShape;

    std::vector<std::unique_ptr<ColliderRecord>> _colliders;
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::unordered_map<const SceneObject*, BodyRecord*> _bodyByObject;
    std::uint64_t _nextSerial = 1;

    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    bool _queriesHitTriggers = true;
    LayerCollisionMatrix _matrix;
    std::set<std::pair<ObjectId, ObjectId>> _ignored;
    float _dampingStep = 0.0f;
    // What the last sync saw, so queries sync only when something may have changed.
    bool _structureDirty = true;
    std::uint64_t _syncFrame = 0;
    double _syncFixedTime = -1.0;
    // Bodies moved in the last step; their broadphase boxes are refreshed before the next query.
    bool _aabbsStale = false;
    ContactTracker _contacts;
};

} // namespace Engine::PhysicsInternal
