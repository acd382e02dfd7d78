/*
 * Mirrors the scene's colliders and rigidbodies in a Bullet dynamics world, steps that world and
 * answers ray, sphere cast and overlap queries. Edits mostly just set dirty flags and take the
 * affected objects out of the world; Sync then finds owners, detects changes, builds shapes,
 * bodies and standalone objects and copies poses, in that order, because each stage uses the
 * results of the one before. Simulate syncs, steps, writes poses back to the transforms and then
 * collects contacts. Queries sync when something may have changed, gather rough candidates from
 * the broadphase and settle the answer with exact geometry tests. Records are found again from
 * Bullet through user pointers, so they must not move in memory while their objects are in the
 * world.
 */
#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"

namespace Engine::PhysicsInternal {
namespace {

// The scene whose colliders the compound child filter asks about (one world runs at a time).
PhysicsScene* s_activeScene = nullptr;

// Floor for box half extents and for radii, so a collider scaled to zero still gives Bullet a
// shape with some thickness.
constexpr float MinShapeSize = 1.0e-4f;
// Upper limit of a box's margin. BuildShape takes the smaller of this and half the thinnest half
// extent: a half extent of 0.01 gives 0.005, one of 0.5 gives 0.04.
constexpr float DefaultBoxMargin = 0.04f;
// Floor for mesh scale. BuildShape and MeshTriangles must use the same one, and it keeps the
// divisions by scale in MeshTriangles finite.
constexpr float MinMeshScale = 1.0e-6f;
// Broadphase boxes are rounded (margins are added back in float): queries look a little wider and
// leave the exact answer to the shape tests.
constexpr float QueryPadding = 1.0e-3f;

// Bullet asks this about each pair of shapes inside compound bodies: the layer matrix and the ignored
// pairs apply per collider, not per body.
bool ChildShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    // Bullet's callback is a plain global function pointer without user data, so the scene has to
    // come from a static; without one, nothing is filtered.
    if (s_activeScene == nullptr) {
        return true;
    }
    const auto* colliderA = static_cast<const ColliderRecord*>(a->getUserPointer());
    const auto* colliderB = static_cast<const ColliderRecord*>(b->getUserPointer());
    // BuildShape puts the record on the shapes it makes. A compound carries none, so a pair
    // involving one passes here and its children are judged when their turn comes.
    if (colliderA == nullptr || colliderB == nullptr) {
        return true;
    }
    return s_activeScene->CollidersMeet(*colliderA, *colliderB);
}

// Bullet asks this when two broadphase boxes start to overlap, and the answer holds until the pair
// is dropped. Whoever changes something this depends on must therefore take the object out of the
// world and add it again, or refresh its proxy.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsScene& scene) : _scene(scene) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        // An installed callback replaces Bullet's own group and mask test, so it has to be done
        // here. Both sides must accept each other.
        if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
            (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
            return false;
        }
        const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const auto* ref0 = static_cast<const ObjectRef*>(object0->getUserPointer());
        const auto* ref1 = static_cast<const ObjectRef*>(object1->getUserPointer());
        // Objects without a reference get no rule beyond their group and mask.
        if (ref0 == nullptr || ref1 == nullptr) {
            return true;
        }
        return _scene.ShouldPair(*ref0, *ref1);
    }

private:
    const PhysicsScene& _scene;
};

// Collects the objects whose boxes a ray meets. Bullet's tree walk reads the inverse direction,
// the signs and the length from the base class, so the constructor must fill them in before
// rayTest. For a ray of (0, 0, -5) the direction is (0, 0, -1), the inverse is (large, large, -1),
// the signs are (0, 0, 1) and the length is 5.
struct ObjectCollector final : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*> Objects;

    ObjectCollector(const btVector3& from, const btVector3& to) {
        btVector3 direction = to - from;
        const btScalar length = direction.length();
        // A cast of zero distance has no direction; an arbitrary unit axis avoids dividing by
        // zero, and the length of 0 keeps the ray at its start.
        direction = length > 0.0f ? direction / length : btVector3(1.0f, 0.0f, 0.0f);
        for (int axis = 0; axis < 3; ++axis) {
            // A zero component would divide by zero, so it gets a very large inverse instead,
            // which the slab test can work with.
            m_rayDirectionInverse[axis] =
                direction[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        Objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Keep going: objects arrive in tree order, not by distance, so the first one is not the
        // nearest.
        return true;
    }
};

struct AabbCollector final : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> Objects;
    bool process(const btBroadphaseProxy* proxy) override {
        Objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Receives triangles from the unscaled tree and stores them in world space: scale first, then the
// frame. With scale 2 and a frame at (5, 0, 0) without rotation, corner (1, 0, 0) becomes (7, 0,
// 0). Frame and Out must be set before use.
struct TriangleCollector final : btTriangleCallback {
    const btTransform* Frame = nullptr;
    btVector3 Scale{1.0f, 1.0f, 1.0f};
    std::vector<Triangle>* Out = nullptr;
    void processTriangle(btVector3* corners, int, int) override {
        Out->push_back(Triangle{ToEngine((*Frame)(corners[0] * Scale)),
                                ToEngine((*Frame)(corners[1] * Scale)),
                                ToEngine((*Frame)(corners[2] * Scale))});
    }
};

// Compares exactly. An offset that is merely close to zero counts as an offset and leads to a
// compound, which is correct for it too, just slower.
bool IsIdentity(const btTransform& transform) {
    return transform.getOrigin() == btVector3(0.0f, 0.0f, 0.0f) &&
           transform.getRotation() == btQuaternion::getIdentity();
}

// A layer outside the matrix is treated as layer 0, so that shifts and matrix lookups stay in
// range.
int SafeLayer(int layer) {
    return layer >= 0 && layer < LayerCollisionMatrix::LayerCount ? layer : 0;
}

// Layer 3 gives 8; layer -1 falls back to layer 0 and gives 1.
std::uint32_t LayerBit(int layer) {
    return 1u << static_cast<unsigned>(SafeLayer(layer));
}

// Leaves out scale, because Bullet poses have none: scale is built into the shapes and offsets
// instead.
std::pair<Vector3, Quaternion> TransformPose(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    return {transform.GetPosition(), transform.GetRotation()};
}

// A follower's reference also has Body set, so the pointer alone can't tell it from the body.
// Comparing addresses can: the body's object carries the reference stored in the BodyRecord
// itself.
bool IsBodyObject(const ObjectRef& ref) {
    return ref.Body != nullptr && &ref == &ref.Body->Ref;
}

} // namespace

// --- Life ------------------------------------------------------------------------------------------

PhysicsScene::PhysicsScene(World& world)
    : _world(&world), _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _dynamics(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                          _configuration.get())),
      _filter(std::make_unique<PairFilter>(*this)) {
    _dynamics->setGravity(ToBullet(_gravity));
    // Sleeping and static objects keep their boxes; moved ones are updated where they move.
    _dynamics->setForceUpdateAllAabbs(false);
    // Has to be in place before any object enters the world, since pairs are filtered when they
    // are made.
    _dynamics->getPairCache()->setOverlapFilterCallback(_filter.get());
    // The two child callbacks are global to the process, so the scene constructed last takes them
    // over.
    s_activeScene = this;
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
}

PhysicsScene::~PhysicsScene() {
    // The components may be gone by now (the world is destroyed first): only Bullet is touched.
    for (auto& body : _bodies) {
        DetachBody(*body);
    }
    for (auto& collider : _colliders) {
        DetachStandalone(*collider);
    }
    // If a newer scene has taken over the callbacks, they are left alone.
    if (s_activeScene == this) {
        s_activeScene = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }
}

// --- Components ------------------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider& collider) {
    // Adding twice does nothing, so one component has at most one record.
    if (collider._record != nullptr) {
        return;
    }
    auto record = std::make_unique<ColliderRecord>();
    record->Scene = this;
    record->Component = &collider;
    record->Id = collider.GetId();
    record->Object = &collider.GetSceneObject();
    // Serials grow with each entry and are not handed out again, which makes them a stable
    // tie-breaker for query results.
    record->Serial = _nextSerial++;
    record->Layer = SafeLayer(record->Object->GetLayer());
    record->Trigger = collider.IsTrigger();
    // The record lives on the heap behind a unique_ptr, so this address stays valid when the
    // vector grows or the pointer is moved into it below.
    record->Ref.Collider = record.get();
    collider._record = record.get();
    _colliders.push_back(std::move(record));
    // No Bullet object is made yet. A new record starts with both of its dirty flags set, so the
    // next Sync finds its owner and builds it.
    _structureDirty = true;
}

// Takes the collider out of its body, the world and the list before the contacts are told, so code
// run by them finds a consistent scene.
void PhysicsScene::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider._record;
    if (record == nullptr) {
        return;
    }
    collider._record = nullptr;
    if (BodyRecord* owner = record->Owner) {
        // Its compound may hold this collider's shape.
        DetachBody(*owner);
        owner->LayoutDirty = true;
        // The next RebuildBody calls DetachBody, which walks the old Solids before clearing them;
        // a record left in there would be read after it was freed.
        std::erase(owner->Solids, record);
        std::erase(owner->Triggers, record);
    }
    DetachStandalone(*record);
    auto it = std::find_if(
        _colliders.begin(), _colliders.end(),
        [record](const std::unique_ptr<ColliderRecord>& entry) { return entry.get() == record; });
    // Holds the record past its removal from the list, because the contacts still need it; it is
    // freed when this function returns.
    std::unique_ptr<ColliderRecord> owned = std::move(*it);
    _colliders.erase(it);
    _structureDirty = true;
    // Last: the exits run game code, which may add or remove colliders.
    _contacts.RemoveCollider(*owned);
}

// Drops the ignored pairs that name this id. RemoveCollider does not do it, so a collider that is
// removed and added again under the same id keeps its ignored pairs.
void PhysicsScene::ForgetCollider(ObjectId collider) {
    std::erase_if(_ignored, [collider](const std::pair<ObjectId, ObjectId>& pair) {
        return pair.first == collider || pair.second == collider;
    });
}

void PhysicsScene::AddBody(Rigidbody& body) {
    SceneObject& object = body.GetSceneObject();
    if (body._record != nullptr) {
        return;
    }
    // The simulation moves one body per object. A second one gets no record, so RemoveBody does
    // nothing for it.
    if (_bodyByObject.contains(&object)) {
        Log::Warning("physics: '" + object.GetName() +
                     "' has a second Rigidbody; only the first is simulated");
        return;
    }
    auto record = std::make_unique<BodyRecord>();
    record->Scene = this;
    record->Component = &body;
    record->Id = body.GetId();
    record->Object = &object;
    record->Ref.Body = record.get();
    // The body starts with the shared empty shape and outside the world; RebuildBody gives it its
    // real shape and adds it. There is no motion state, so poses are set and read directly on the
    // body.
    btRigidBody::btRigidBodyConstructionInfo info(body.GetMass(), nullptr, &_emptyShape);
    record->Body = std::make_unique<btRigidBody>(info);
    record->Body->setUserPointer(&record->Ref);
    // Gravity is set per body, so a world gravity change also reaches sleeping bodies.
    record->Body->setFlags(record->Body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const auto [position, rotation] = TransformPose(object);
    const btTransform pose = ToBullet(position, rotation);
    record->Body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation pose and
    // its world pose. Setting both keeps the first placement from looking like motion.
    record->Body->setInterpolationWorldTransform(pose);
    record->LastPosition = position;
    record->LastRotation = rotation;
    record->Kinematic = body.IsKinematic();
    // Velocities stored on the component before it had a Bullet body are carried over. A kinematic
    // body gets its velocity from its poses instead.
    if (!record->Kinematic) {
        record->Body->setLinearVelocity(ToBullet(body._velocity));
        record->Body->setAngularVelocity(ToBullet(body._angularVelocity));
    }
    body._record = record.get();
    _bodyByObject.emplace(&object, record.get());
    _bodies.push_back(std::move(record));
    _structureDirty = true;
}

void PhysicsScene::RemoveBody(Rigidbody& body) {
    BodyRecord* record = body._record;
    if (record == nullptr) {
        return;
    }
    body._record = nullptr;
    DetachBody(*record);
    // Goes through the full list and not Solids and Triggers, because empty and mesh colliders
    // have an Owner but are in neither.
    for (auto& collider : _colliders) {
        if (collider->Owner == record) {
            DetachStandalone(*collider);
            // Clears the pointers before the record is freed below. The next Sync gives the
            // collider to a body further up the hierarchy if there is one, and otherwise makes it
            // static.
            collider->Owner = nullptr;
            collider->Ref.Body = nullptr;
            collider->ChildIndex = -1;
            collider->ObjectDirty = true;
        }
    }
    // Reads the record, so it has to come before the record is erased.
    _bodyByObject.erase(record->Object);
    std::erase_if(_bodies,
                  [record](const std::unique_ptr<BodyRecord>& entry) { return entry.get() == record; });
    _structureDirty = true;
}

// Takes the body out at once instead of waiting for the rebuild, so its colliders' shapes may be
// replaced in the meantime. It stays out of the world until the next Sync.
void PhysicsScene::MarkLayoutDirty(BodyRecord& body) {
    DetachBody(body);
    body.LayoutDirty = true;
    _structureDirty = true;
}

// Sets flags only; DetectChanges sees ShapeDirty and does the detaching before the shape is
// replaced.
void PhysicsScene::MarkColliderDirty(ColliderRecord& collider) {
    collider.ShapeDirty = true;
    _structureDirty = true;
}

// Copies drag, constraints, mass and gravity to Bullet. It relies on the record's Kinematic, which
// RebuildBody updates before calling it.
void PhysicsScene::ApplyBodySettings(BodyRecord& body) {
    const Rigidbody& component = *body.Component;
    const float step = _world->GetTime().FixedDeltaTime;
    // Bullet scales velocity by (1 - d)^step; this d gives 1 / (1 + drag x step) per step.
    auto damping = [step](float drag) {
        // The negated comparison also catches NaN. As an example of the formula, drag 1 and a step
        // of 0.02 give d = 1 - 1.02^-50, about 0.63, and 0.37^0.02 is about 0.98, or 1 / 1.02.
        if (!(step > 0.0f) || drag <= 0.0f) {
            return 0.0f;
        }
        return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
    };
    body.Body->setDamping(damping(component.GetDrag()), damping(component.GetAngularDrag()));
    const RigidbodyConstraints constraints = component.GetConstraints();
    // Bullet multiplies motion by this factor per axis, so FreezePositionY alone gives a linear
    // factor of (1, 0, 1).
    auto factor = [constraints](RigidbodyConstraints flag) {
        return HasConstraint(constraints, flag) ? 0.0f : 1.0f;
    };
    body.Body->setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                         factor(RigidbodyConstraints::FreezePositionY),
                                         factor(RigidbodyConstraints::FreezePositionZ)));
    body.Body->setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                          factor(RigidbodyConstraints::FreezeRotationY),
                                          factor(RigidbodyConstraints::FreezeRotationZ)));
    ApplyMassAndGravity(body);
}

void PhysicsScene::ApplyMassAndGravity(BodyRecord& body) {
    const Rigidbody& component = *body.Component;
    btRigidBody& bullet = *body.Body;
    if (body.Kinematic) {
        // Zero mass means infinite mass to Bullet: nothing can push the body. It also sets
        // Bullet's static flag, which a later non-zero mass clears again.
        bullet.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    } else {
        const float mass = component.GetMass();
        // Inertia for a body without solids: that of a solid unit cube, m x (1 + 1) / 12 = m / 6,
        // so a mass of 3 gives 0.5 per axis. It lets such a body still be turned.
        btVector3 inertia(mass / 6.0f, mass / 6.0f, mass / 6.0f);
        btCollisionShape* shape = bullet.getCollisionShape();
        // Bullet's empty shape can't compute an inertia and asserts when asked.
        if (shape != &_emptyShape) {
            shape->calculateLocalInertia(mass, inertia);
        }
        bullet.setMassProps(mass, inertia);
    }
    // The world-space inertia is derived from the local one and the rotation, so it must be
    // refreshed after either changes.
    bullet.updateInertiaTensor();
    const bool pulled = component.GetUseGravity() && !body.Kinematic;
    // Bullet stores gravity as a force worked out from the current mass, so this follows
    // setMassProps.
    bullet.setGravity(pulled ? ToBullet(_gravity) : btVector3(0.0f, 0.0f, 0.0f));
}

// Moves the transform and the Bullet body together, without waiting for a sync and without giving
// the body any speed from the jump.
void PhysicsScene::TeleportBody(BodyRecord& body, const Vector3& position, const Quaternion& rotation) {
    Transform& transform = body.Object->GetTransform();
    transform.SetPositionAndRotation(position, rotation);
    // Read back instead of copied from the arguments, because the transform may return slightly
    // different values after converting through its parents. SyncPoses compares exactly and would
    // take that difference for a move made by a script.
    body.LastPosition = transform.GetPosition();
    body.LastRotation = transform.GetRotation();
    // A move still waiting would carry the body away from its new place at the next sync.
    body.MovePosition.reset();
    body.MoveRotation.reset();
    const btTransform pose = ToBullet(position, rotation);
    body.Body->setWorldTransform(pose);
    body.Body->setInterpolationWorldTransform(pose);
    if (body.Kinematic) {
        body.Body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body.Body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    } else {
        // A sleeping body might now hang in the air, and Bullet would not move it until something
        // woke it.
        body.Body->activate(true);
    }
    // Outside the world the body has no broadphase entry to update; it gets one at its current
    // pose when it is added.
    if (body.InWorld) {
        _dynamics->updateSingleAabb(body.Body.get());
    }
    UpdateFollowers(body);
}

// --- Settings --------------------------------------------------------------------------------------

void PhysicsScene::SetGravity(const Vector3& gravity) {
    // Stored as well, because ApplyMassAndGravity reads it whenever a body is rebuilt.
    _gravity = gravity;
    _dynamics->setGravity(ToBullet(gravity));
    for (auto& body : _bodies) {
        const bool pulled = body->Component->GetUseGravity() && !body->Kinematic;
        body->Body->setGravity(pulled ? ToBullet(gravity) : btVector3(0.0f, 0.0f, 0.0f));
    }
}

void PhysicsScene::SetMatrix(const LayerCollisionMatrix& matrix) {
    // An equal matrix changes nothing, which spares a rebuild of the whole scene.
    if (matrix == _matrix) {
        return;
    }
    // Groups and masks are fixed when an object enters the world, and existing pairs are not
    // filtered again, so everything has to leave and come back.
    _matrix = matrix;
    for (auto& body : _bodies) {
        MarkLayoutDirty(*body);
    }
    for (auto& collider : _colliders) {
        DetachStandalone(*collider);
        collider->ObjectDirty = true;
    }
    _structureDirty = true;
}

void PhysicsScene::SetIgnored(ObjectId a, ObjectId b, bool ignore) {
    // Sorts the ids so the order of the arguments doesn't matter: (7, 3) and (3, 7) both give the
    // key (3, 7).
    const auto key = std::minmax(a, b);
    if (ignore == _ignored.contains(key)) {
        return;
    }
    if (ignore) {
        _ignored.insert(key);
    } else {
        _ignored.erase(key);
    }
    // Pairs already made were filtered before: make the two colliders' objects again.
    for (auto& collider : _colliders) {
        if (collider->Id != a && collider->Id != b) {
            continue;
        }
        // A solid collider of a body has no object of its own, so the whole body is made again. A
        // static collider or a trigger can be replaced by itself.
        if (collider->Owner != nullptr && collider->Where == Placement::Child) {
            MarkLayoutDirty(*collider->Owner);
        } else {
            DetachStandalone(*collider);
            collider->ObjectDirty = true;
        }
    }
    _structureDirty = true;
}

bool PhysicsScene::IsIgnored(ObjectId a, ObjectId b) const {
    return !_ignored.empty() && _ignored.contains(std::minmax(a, b));
}

// --- Pair filtering --------------------------------------------------------------------------------

bool PhysicsScene::ShouldPair(const ObjectRef& a, const ObjectRef& b) const {
    // A body does not meet its own triggers, nor do two triggers of one body meet.
    if (a.Body != nullptr && a.Body == b.Body) {
        return false;
    }
    const ColliderRecord* colliderA = a.Collider;
    const ColliderRecord* colliderB = b.Collider;
    // Colliders on the same scene object don't meet either, even when no body owns them.
    if (colliderA != nullptr && colliderB != nullptr && colliderA->Object == colliderB->Object) {
        return false;
    }
    // The body's own object is ruled out first: its Collider is a solid one or null, so it does
    // not act as a trigger.
    const bool triggerA = !IsBodyObject(a) && colliderA != nullptr && colliderA->Trigger;
    const bool triggerB = !IsBodyObject(b) && colliderB != nullptr && colliderB->Trigger;
    if (triggerA || triggerB) {
        // Bullet's own filter would drop kinematic-static pairs; triggers must hear them.
        const bool movingA = a.Body == nullptr && colliderA != nullptr && colliderA->Moving;
        const bool movingB = b.Body == nullptr && colliderB != nullptr && colliderB->Moving;
        // A trigger needs a partner that can come and go: one side must have a body, kinematic or
        // not, or be a static collider that has moved. A trigger and a wall that both never moved
        // make no pair.
        if (a.Body == nullptr && b.Body == nullptr && !movingA && !movingB) {
            return false;
        }
    } else {
        // Solid contact needs a dynamic body on at least one side. Two kinematic bodies, or a
        // kinematic one and a wall, could not push each other.
        const bool dynamicA = a.Body != nullptr && !a.Body->Kinematic;
        const bool dynamicB = b.Body != nullptr && !b.Body->Kinematic;
        if (!dynamicA && !dynamicB) {
            return false;
        }
    }
    // A compound body has no single collider here, so the pair passes and ChildShapesMeet applies
    // the ignored pairs to each child later.
    return colliderA == nullptr || colliderB == nullptr || !IsIgnored(colliderA->Id, colliderB->Id);
}

// The layers are checked again although the broadphase did so, because a compound's group and mask
// are the union of its solids' and say nothing about one particular child.
bool PhysicsScene::CollidersMeet(const ColliderRecord& a, const ColliderRecord& b) const {
    return _matrix.Collides(a.Layer, b.Layer) && !IsIgnored(a.Id, b.Id);
}

// --- Sync ------------------------------------------------------------------------------------------

void PhysicsScene::Sync() {
    const float step = _world->GetTime().FixedDeltaTime;
    // Damping is worked out for a given step length, so a new length means setting it again on
    // each body.
    if (step != _dampingStep) {
        _dampingStep = step;
        for (auto& body : _bodies) {
            ApplyBodySettings(*body);
        }
    }
    // Owners come first: DetectChanges marks the owning body dirty and must have the right one.
    ResolveOwners();
    // Changes are found for all colliders before any shape is built, so objects and bodies that
    // use a shape about to be replaced are out of the world by then.
    for (auto& collider : _colliders) {
        DetectChanges(*collider);
    }
    for (auto& collider : _colliders) {
        if (collider->ShapeDirty) {
            BuildShape(*collider);
        }
    }
    // Needs finished shapes, and sets Where, Local and ObjectDirty on the body's triggers for the
    // next loop.
    for (auto& body : _bodies) {
        if (body->LayoutDirty) {
            RebuildBody(*body);
        }
    }
    for (auto& collider : _colliders) {
        if (collider->ObjectDirty) {
            RebuildStandalone(*collider);
        }
    }
    SyncPoses();
    const TimeState& time = _world->GetTime();
    // SyncForQuery compares against these to tell whether the frame or the fixed step has moved
    // on.
    _syncFrame = time.FrameCount;
    _syncFixedTime = time.FixedTime;
    // Cleared at the end, because the stages above set it themselves through MarkLayoutDirty.
    _structureDirty = false;
}

void PhysicsScene::SyncForQuery() {
    const TimeState& time = _world->GetTime();
    // Several queries within one frame and fixed step share a single sync unless something
    // structural changed between them.
    if (_structureDirty || time.FrameCount != _syncFrame || time.FixedTime != _syncFixedTime) {
        Sync();
    }
    // After a step, active bodies have moved but their boxes have not followed. This updates
    // active objects only; the ones that fell asleep in the step had their boxes updated in
    // WriteBack.
    if (_aabbsStale) {
        _dynamics->updateAabbs();
        _aabbsStale = false;
    }
}

void PhysicsScene::ResolveOwners() {
    for (auto& collider : _colliders) {
        BodyRecord* owner = nullptr;
        // Starts at the collider's own object and takes the nearest body upwards. With bodies on A
        // and on its child B, a collider below B belongs to B.
        for (const Transform* t = &collider->Object->GetTransform(); t != nullptr; t = t->GetParent()) {
            auto found = _bodyByObject.find(&t->GetSceneObject());
            if (found != _bodyByObject.end()) {
                owner = found->second;
                break;
            }
        }
        if (owner == collider->Owner) {
            continue;
        }
        if (collider->Owner != nullptr) {
            // Leaves the old body's lists now, so its rebuild does not touch a collider that is no
            // longer its own.
            std::erase(collider->Owner->Solids, collider.get());
            std::erase(collider->Owner->Triggers, collider.get());
            MarkLayoutDirty(*collider->Owner);
        }
        // The object was placed and filtered for the old owner, so it leaves the world before the
        // reference changes.
        DetachStandalone(*collider);
        collider->Owner = owner;
        collider->Ref.Body = owner;
        collider->ChildIndex = -1;
        collider->ObjectDirty = true;
        if (owner != nullptr) {
            MarkLayoutDirty(*owner);
        }
    }
}

void PhysicsScene::DetectChanges(ColliderRecord& collider) {
    BodyRecord* owner = collider.Owner;
    const int layer = SafeLayer(collider.Object->GetLayer());
    const bool trigger = collider.Component->IsTrigger();
    // Both are part of how pairs are filtered, so the collider's object and the body holding it
    // must enter the world again.
    if (layer != collider.Layer || trigger != collider.Trigger) {
        collider.Layer = layer;
        collider.Trigger = trigger;
        DetachStandalone(collider);
        collider.ObjectDirty = true;
        if (owner != nullptr) {
            MarkLayoutDirty(*owner);
        }
    }
    // Scale is built into the shape, so a change of scale means a new shape, not just a new pose.
    if (collider.Object->GetTransform().GetLossyScale() != collider.Scale) {
        collider.ShapeDirty = true;
    }
    if (collider.ShapeDirty) {
        // Nothing may still point at the shape about to be rebuilt.
        DetachStandalone(collider);
        collider.ObjectDirty = true;
        if (owner != nullptr) {
            MarkLayoutDirty(*owner);
        }
        // RebuildBody and RebuildStandalone work out the placement anew, so nothing below is
        // needed.
        return;
    }
    // Static colliders are moved by SyncPoses, a dirty body recomputes Local when rebuilt, and a
    // collider on the body's own object keeps its place as long as its shape and scale stay the
    // same.
    if (owner == nullptr || owner->LayoutDirty || collider.Object == owner->Object) {
        return;
    }
    // A collider on a descendant keeps its place in the body only while its transform does.
    const btTransform local = LocalInBody(*owner, collider);
    if (local == collider.Local) {
        return;
    }
    collider.Local = local;
    if (collider.Where == Placement::Child) {
        // Moving the child inside the compound avoids a full rebuild. The last argument makes
        // Bullet recompute the compound's bounds, which the broadphase box is then taken from.
        if (owner->Compound != nullptr && collider.ChildIndex >= 0) {
            owner->Compound->updateChildTransform(collider.ChildIndex, local, true);
            if (owner->InWorld) {
                _dynamics->updateSingleAabb(owner->Body.get());
            }
        } else {
            // When the body uses the collider's own shape directly, there is nowhere to put an
            // offset; the rebuild wraps the shape in a compound.
            MarkLayoutDirty(*owner);
        }
    }
}

btTransform PhysicsScene::LocalInBody(const BodyRecord& body, const ColliderRecord& collider) const {
    // Composed from local values, so an unchanged hierarchy gives bit-identical results every step.
    Vector3 point = collider.Shape.Kind == ShapeKind::Mesh ? Vector3(0.0f) : collider.Shape.Center;
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    const Transform* bodyTransform = &body.Object->GetTransform();
    // Carries the shape's centre up the hierarchy, stopping below the body. A centre of (0, 1, 0)
    // on a child with local scale 2 at (1, 0, 0), without rotation, becomes (1, 2, 0).
    for (const Transform* t = &collider.Object->GetTransform(); t != nullptr && t != bodyTransform;
         t = t->GetParent()) {
        point = t->GetLocalPosition() + t->GetLocalRotation() * (t->GetLocalScale() * point);
        rotation = t->GetLocalRotation() * rotation;
    }
    // Bullet's body has no scale, so the body's own scale goes into the offset: with scale 3, (1,
    // 2, 0) becomes (3, 6, 0).
    return ToBullet(bodyTransform->GetLossyScale() * point, glm::normalize(rotation));
}

// World pose of a shape without a body: the object's pose, moved by the shape's scaled centre
// turned into world space. LocalInBody is its counterpart for colliders under a body.
std::pair<Vector3, Quaternion> PhysicsScene::ShapePose(const ColliderRecord& collider) const {
    const auto [position, rotation] = TransformPose(*collider.Object);
    return {position + rotation * ShapeOffset(collider.Shape, collider.Scale), rotation};
}

// Replaces the collider's Bullet shape and cached sizes. The owner and the standalone object must
// already be detached, as DetectChanges does, because the old shape and mesh are freed here.
void PhysicsScene::BuildShape(ColliderRecord& collider) {
    collider.ShapeDirty = false;
    collider.Component->DescribeShape(collider.Shape);
    // Kept so that DetectChanges can compare it with the current scale.
    collider.Scale = collider.Object->GetTransform().GetLossyScale();
    const ScaledShape size = ScaleShape(collider.Shape, collider.Scale);
    collider.HalfExtents = size.HalfExtents;
    collider.Radius = size.Radius;
    collider.HalfSegment = size.HalfSegment;
    collider.Empty = false;
    collider.Mesh.reset();
    std::unique_ptr<btCollisionShape> shape;
    switch (collider.Shape.Kind) {
    case ShapeKind::Box: {
        const btVector3 half = ToBullet(glm::max(size.HalfExtents, Vector3(MinShapeSize)));
        auto box = std::make_unique<btBoxShape>(half);
        // The margin lies inside the box; thin boxes need a thinner one.
        box->setMargin(std::min(DefaultBoxMargin, half[half.minAxis()] * 0.5f));
        shape = std::move(box);
        break;
    }
    case ShapeKind::Sphere:
        shape = std::make_unique<btSphereShape>(std::max(size.Radius, MinShapeSize));
        break;
    case ShapeKind::Capsule: {
        const float radius = std::max(size.Radius, MinShapeSize);
        // Bullet measures a capsule's height between the centres of its caps, without the radius,
        // so a HalfSegment of 0.5 gives 1.
        const float height = size.HalfSegment * 2.0f;
        // An axis out of range is clamped: anything below 0 means X, anything above 2 means Z.
        switch (std::clamp(collider.Shape.Axis, 0, 2)) {
        case 0:
            shape = std::make_unique<btCapsuleShapeX>(radius, height);
            break;
        case 1:
            shape = std::make_unique<btCapsuleShape>(radius, height);
            break;
        default:
            shape = std::make_unique<btCapsuleShapeZ>(radius, height);
            break;
        }
        break;
    }
    case ShapeKind::Mesh:
        BuildMesh(collider);
        // BuildMesh leaves Mesh null when it refuses the data. The collider then keeps its record
        // but has no shape, which is why the users of BulletShape check Empty first.
        if (collider.Mesh == nullptr) {
            collider.Empty = true;
            collider.BulletShape.reset();
            return;
        }
        // Wraps the unscaled tree with a scale instead of baking it into the vertices. A negative
        // scale counts as its absolute value, so it does not mirror the mesh.
        shape = std::make_unique<btScaledBvhTriangleMeshShape>(
            collider.Mesh->Bvh.get(), ToBullet(glm::max(glm::abs(collider.Scale), Vector3(MinMeshScale))));
        break;
    }
    // ChildShapesMeet finds the collider through this pointer.
    shape->setUserPointer(&collider);
    collider.BulletShape = std::move(shape);
}

// Copies the mesh into flat arrays and builds a search tree over them. On bad data it returns
// early and Mesh stays null.
void PhysicsScene::BuildMesh(ColliderRecord& collider) {
    const auto* vertices = collider.Shape.Vertices;
    const auto* indices = collider.Shape.Indices;
    // Three indices make a triangle, so the count must be a multiple of 3 and not zero.
    if (vertices == nullptr || indices == nullptr || indices->size() < 3 || indices->size() % 3 != 0) {
        return;
    }
    auto mesh = std::make_unique<MeshData>();
    mesh->Vertices.reserve(vertices->size() * 3);
    for (const Vector3& vertex : *vertices) {
        mesh->Vertices.insert(mesh->Vertices.end(), {vertex.x, vertex.y, vertex.z});
    }
    for (std::int32_t index : *indices) {
        // One index out of range rejects the whole mesh; Bullet does not check them and would read
        // past the vertices.
        if (index < 0 || static_cast<std::size_t>(index) >= vertices->size()) {
            return;
        }
        mesh->Indices.push_back(index);
    }
    // Keeps raw pointers into both vectors, so neither may be changed after this. Handing over the
    // MeshData by pointer leaves them where they are. Six indices make two triangles, with a
    // stride of three values in each array.
    mesh->Array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh->Indices.size() / 3), mesh->Indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices->size()), mesh->Vertices.data(), static_cast<int>(3 * sizeof(float)));
    mesh->Bvh = std::make_unique<btBvhTriangleMeshShape>(mesh->Array.get(), true);
    mesh->Bvh->setUserPointer(&collider);
    collider.Mesh = std::move(mesh);
}

void PhysicsScene::RebuildBody(BodyRecord& body) {
    // Before the lists are cleared, because it resets ChildIndex on the old Solids.
    DetachBody(body);
    body.LayoutDirty = false;
    body.Solids.clear();
    body.Triggers.clear();
    body.Kinematic = body.Component->IsKinematic();
    // Goes in order of entry, so a compound's children get the same order on each rebuild.
    for (auto& collider : _colliders) {
        if (collider->Owner != &body || collider->Empty) {
            continue;
        }
        if (collider->Shape.Kind == ShapeKind::Mesh) {
            // Marking it as a child keeps RebuildStandalone from making an object for it, and
            // staying out of Solids keeps it out of the body's shape.
            collider->Where = Placement::Child;
            collider->ChildIndex = -1;
            if (!collider->MeshWarned) {
                collider->MeshWarned = true;
                Log::Warning(
                    "physics: the MeshCollider on '" + collider->Object->GetName() +
                    "' is under a Rigidbody and takes no part; use box, sphere or capsule colliders");
            }
            continue;
        }
        collider->Local = LocalInBody(body, *collider);
        collider->ChildIndex = -1;
        if (collider->Trigger) {
            collider->Where = Placement::Follower;
            // The trigger's object has to be made or placed again from the new Local; Sync does
            // that after the bodies.
            collider->ObjectDirty = true;
            body.Triggers.push_back(collider.get());
        } else {
            collider->Where = Placement::Child;
            body.Solids.push_back(collider.get());
        }
    }

    btCollisionShape* shape = &_emptyShape;
    body.Compound.reset();
    body.Ref.Collider = nullptr;
    std::uint32_t group = 0;
    std::uint32_t mask = 0;
    // A single solid without an offset can be the body's shape itself, which spares the compound.
    // Ref.Collider then lets pair filtering look at that collider directly.
    if (body.Solids.size() == 1 && IsIdentity(body.Solids.front()->Local)) {
        shape = body.Solids.front()->BulletShape.get();
        body.Ref.Collider = body.Solids.front();
    } else if (!body.Solids.empty()) {
        body.Compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.Solids.size()));
        for (std::size_t i = 0; i < body.Solids.size(); ++i) {
            // The compound holds plain pointers to the children's shapes, so it must be gone
            // before one of them is replaced.
            body.Compound->addChildShape(body.Solids[i]->Local, body.Solids[i]->BulletShape.get());
            body.Solids[i]->ChildIndex = static_cast<int>(i);
        }
        shape = body.Compound.get();
    }
    // The body accepts whatever at least one of its solids accepts: layers 1 and 2 give the group
    // 2 | 4 = 6. Without solids both values stay 0, so the body moves but meets nothing.
    for (const ColliderRecord* solid : body.Solids) {
        group |= LayerBit(solid->Layer);
        mask |= _matrix.CollisionMask(solid->Layer);
    }

    btRigidBody& bullet = *body.Body;
    bullet.setCollisionShape(shape);
    // Cleared first, so a body that stopped being kinematic becomes dynamic again.
    int flags = bullet.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.Kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    bullet.setCollisionFlags(flags);
    // After the shape is set, since the inertia comes from it, and before AddToWorld, since Bullet
    // decides on entry from the static flag whether to simulate the body.
    ApplyBodySettings(body);
    if (body.Kinematic) {
        // Bullet skips sleeping kinematic bodies when it works out their velocity, so they are
        // kept awake.
        bullet.forceActivationState(DISABLE_DEACTIVATION);
    } else if (bullet.getActivationState() == DISABLE_DEACTIVATION) {
        // The ordinary setter refuses to leave DISABLE_DEACTIVATION, so without force a body that
        // was once kinematic could not fall asleep again.
        bullet.forceActivationState(ACTIVE_TAG);
    }
    AddToWorld(bullet, group, mask);
    body.InWorld = true;
    // Pairs were dropped with the old object: wake it so they are found again this step.
    bullet.activate(true);
}

void PhysicsScene::RebuildStandalone(ColliderRecord& collider) {
    DetachStandalone(collider);
    collider.ObjectDirty = false;
    // A collider whose body is gone may still be marked as a child or follower.
    if (collider.Owner == nullptr) {
        collider.Where = Placement::Static;
        collider.ChildIndex = -1;
    }
    // Solids of a body and empty colliders have no object of their own, nor has a collider under a
    // body that RebuildBody has not made a follower.
    if (collider.Empty || collider.Where == Placement::Child ||
        (collider.Owner != nullptr && collider.Where != Placement::Follower)) {
        collider.Standalone.reset();
        return;
    }
    if (collider.Standalone == nullptr) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, collider.BulletShape.get());
        collider.Standalone = std::make_unique<btRigidBody>(info);
    } else {
        // The object is reused; until this line it may still point at a shape that has been freed,
        // which is why it must be out of the world.
        collider.Standalone->setCollisionShape(collider.BulletShape.get());
    }
    btRigidBody& object = *collider.Standalone;
    object.setUserPointer(&collider.Ref);
    collider.Ref.Body = collider.Owner;
    collider.Ref.Collider = &collider;
    const bool kinematic = collider.Where == Placement::Follower || collider.Moving;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.Trigger) {
        // Contacts are still found, but they do not push.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    object.setCollisionFlags(flags);
    object.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    btTransform pose;
    if (collider.Where == Placement::Follower) {
        // Uses the body's pose as it is now; if SyncPoses moves the body afterwards,
        // UpdateFollowers moves the trigger along.
        pose = collider.Owner->Body->getWorldTransform() * collider.Local;
    } else {
        const auto [position, rotation] = TransformPose(*collider.Object);
        // Recorded so that SyncPoses doesn't take this placement for a move and mark the collider
        // as Moving.
        collider.LastPosition = position;
        collider.LastRotation = rotation;
        const auto [shapePosition, shapeRotation] = ShapePose(collider);
        pose = ToBullet(shapePosition, shapeRotation);
    }
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    AddToWorld(object, LayerBit(collider.Layer), _matrix.CollisionMask(collider.Layer));
    collider.InWorld = true;
    // Sleeping bodies close by must wake to notice the new object.
    WakeAround(object);
}

void PhysicsScene::SyncPoses() {
    for (auto& body : _bodies) {
        if (!body->InWorld) {
            continue;
        }
        btRigidBody& bullet = *body->Body;
        // A requested move wins over a changed transform, and a part not requested keeps its
        // current value. The request stays until WriteBack, so another sync before the step
        // arrives at the same target.
        if (body->MovePosition || body->MoveRotation) {
            const btTransform& current = bullet.getWorldTransform();
            const btTransform target(
                body->MoveRotation ? ToBullet(*body->MoveRotation) : current.getRotation(),
                body->MovePosition ? ToBullet(*body->MovePosition) : current.getOrigin());
            // A kinematic body keeps its previous pose as the step's start, so it sweeps and pushes.
            bullet.setWorldTransform(target);
            // A dynamic body jumps to the target: setting both poses leaves no gap between them.
            if (!body->Kinematic) {
                bullet.setInterpolationWorldTransform(target);
                bullet.activate(true);
            }
            _dynamics->updateSingleAabb(&bullet);
            UpdateFollowers(*body);
            continue;
        }
        const auto [position, rotation] = TransformPose(*body->Object);
        // Exact comparison works because WriteBack and TeleportBody store what the transform
        // returned, so the simulation's own writes don't show up as changes.
        if (position == body->LastPosition && rotation == body->LastRotation) {
            continue;
        }
        body->LastPosition = position;
        body->LastRotation = rotation;
        const btTransform pose = ToBullet(position, rotation);
        bullet.setWorldTransform(pose);
        bullet.setInterpolationWorldTransform(pose);
        if (body->Kinematic) {
            // A kinematic body placed through its transform has jumped, not travelled, so it must
            // not keep a speed that would push others.
            bullet.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            bullet.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        } else {
            bullet.activate(true);
        }
        _dynamics->updateSingleAabb(&bullet);
        UpdateFollowers(*body);
    }
    for (auto& collider : _colliders) {
        if (collider->Where != Placement::Static || !collider->InWorld) {
            continue;
        }
        const auto [position, rotation] = TransformPose(*collider->Object);
        if (position == collider->LastPosition && rotation == collider->LastRotation) {
            continue;
        }
        collider->LastPosition = position;
        collider->LastRotation = rotation;
        btRigidBody& object = *collider->Standalone;
        // Bodies resting on it where it was must notice it left.
        WakeAround(object);
        if (!collider->Moving) {
            // From now on it is synced as a kinematic object, which also lets it set off triggers.
            collider->Moving = true;
            object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            object.forceActivationState(DISABLE_DEACTIVATION);
            // Makes the broadphase entry again, so pairs that ShouldPair refused while Moving was
            // false are asked about once more. Moving must be set before this.
            _dynamics->refreshBroadphaseProxy(&object);
        }
        const auto [shapePosition, shapeRotation] = ShapePose(*collider);
        const btTransform pose = ToBullet(shapePosition, shapeRotation);
        object.setWorldTransform(pose);
        object.setInterpolationWorldTransform(pose);
        _dynamics->updateSingleAabb(&object);
        WakeAround(object);
    }
}

// Places the body's triggers from its current pose, so it must run after the body's world
// transform is set.
void PhysicsScene::UpdateFollowers(BodyRecord& body) {
    for (ColliderRecord* trigger : body.Triggers) {
        if (trigger->Standalone == nullptr || !trigger->InWorld) {
            continue;
        }
        const btTransform pose = body.Body->getWorldTransform() * trigger->Local;
        trigger->Standalone->setWorldTransform(pose);
        trigger->Standalone->setInterpolationWorldTransform(pose);
        _dynamics->updateSingleAabb(trigger->Standalone.get());
    }
}

void PhysicsScene::Simulate() {
    Sync();
    const float step = _world->GetTime().FixedDeltaTime;
    for (auto& body : _bodies) {
        const btRigidBody& bullet = *body->Body;
        if (body->Kinematic) {
            // Must be read before the step, which overwrites the interpolation pose. A body moved
            // by 0.1 in a step of 0.02 has a velocity of 5.
            const btVector3 travelled =
                bullet.getWorldTransform().getOrigin() - bullet.getInterpolationWorldTransform().getOrigin();
            body->StepVelocity = step > 0.0f ? ToEngine(travelled) / step : Vector3(0.0f);
        } else {
            // Taken before the solver changes it, so contacts can report the speed at impact.
            body->StepVelocity = ToEngine(bullet.getLinearVelocity());
        }
    }
    // With a maximum of 0 substeps Bullet takes one step of exactly this length and keeps no
    // leftover time of its own.
    _dynamics->stepSimulation(step, 0, step);
    WriteBack();
    // Set before the contacts are collected, so a query made meanwhile would refresh the boxes
    // first.
    _aabbsStale = true;
    _contacts.Collect(*_dispatcher, PhysicsWorld::ContactOffset);
}

void PhysicsScene::WriteBack() {
    for (auto& body : _bodies) {
        if (!body->InWorld) {
            continue;
        }
        btRigidBody& bullet = *body->Body;
        // Read before the requests are cleared, because the test below depends on it.
        const bool moved = body->MovePosition || body->MoveRotation;
        body->MovePosition.reset();
        body->MoveRotation.reset();
        const bool active = bullet.isActive();
        // Skips bodies whose transform is already right: a kinematic one without a requested move,
        // and a dynamic one asleep both now and after the last step. A body that fell asleep in
        // this step is still written once, so its final pose isn't lost.
        if (body->Kinematic ? !moved : !active && !body->WasActive) {
            body->WasActive = active;
            continue;
        }
        if (!active) {
            // Came to rest this step: its box is no longer updated by the world.
            _dynamics->updateSingleAabb(&bullet);
        }
        body->WasActive = active;
        const btTransform& pose = bullet.getWorldTransform();
        Transform& transform = body->Object->GetTransform();
        transform.SetPositionAndRotation(ToEngine(pose.getOrigin()), ToEngine(pose.getRotation()));
        // Stores what the transform returns, as TeleportBody does, so the next sync sees no
        // change.
        body->LastPosition = transform.GetPosition();
        body->LastRotation = transform.GetRotation();
        UpdateFollowers(*body);
    }
}

// --- Bullet membership -----------------------------------------------------------------------------

void PhysicsScene::AddToWorld(btRigidBody& object, std::uint32_t group, std::uint32_t mask) {
    // The casts keep the bits as they are; a set top bit makes the number negative but doesn't
    // affect the & tests.
    _dynamics->addRigidBody(&object, static_cast<int>(group), static_cast<int>(mask));
}

// Takes the body out of the world and lets go of its colliders' shapes. Calling it again is
// harmless, which the several paths that mark a body dirty rely on.
void PhysicsScene::DetachBody(BodyRecord& body) {
    if (body.InWorld) {
        _dynamics->removeRigidBody(body.Body.get());
        body.InWorld = false;
    }
    // The body lets go of the compound before it is freed, and the empty shape makes
    // ApplyMassAndGravity fall back to its default inertia.
    body.Body->setCollisionShape(&_emptyShape);
    body.Compound.reset();
    body.Ref.Collider = nullptr;
    for (ColliderRecord* solid : body.Solids) {
        // The index referred to the compound just freed.
        solid->ChildIndex = -1;
    }
}

// The Bullet object itself is kept, so RebuildStandalone can reuse it.
void PhysicsScene::DetachStandalone(ColliderRecord& collider) {
    if (collider.InWorld) {
        _dynamics->removeRigidBody(collider.Standalone.get());
        collider.InWorld = false;
    }
}

void PhysicsScene::WakeAround(const btCollisionObject& object) {
    btVector3 min;
    btVector3 max;
    // The box comes from the object's current pose, so a caller that moves an object has to call
    // this both before and after to reach both places.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    AabbCollector collector;
    _broadphase->aabbTest(min, max, collector);
    for (const btCollisionObject* found : collector.Objects) {
        // The object itself may be among those found; static and kinematic objects are passed
        // over.
        if (const btRigidBody* body = btRigidBody::upcast(found);
            body != nullptr && !body->isStaticOrKinematicObject()) {
            // The broadphase hands out const pointers, though the body belongs to this world and
            // may be changed.
            const_cast<btRigidBody*>(body)->activate(true);
        }
    }
}

// --- Queries ---------------------------------------------------------------------------------------

bool PhysicsScene::IncludeTriggers(QueryTriggerInteraction triggers) const {
    switch (triggers) {
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::Collide:
        return true;
    case QueryTriggerInteraction::UseGlobal:
        break;
    }
    return _queriesHitTriggers;
}

// World pose of a collider's shape. Other than for a child, the collider must have a standalone
// object, which holds for candidates because they were found through it.
btTransform PhysicsScene::ShapeFrame(const ColliderRecord& collider) const {
    if (collider.Where == Placement::Child && collider.Owner != nullptr) {
        return collider.Owner->Body->getWorldTransform() * collider.Local;
    }
    return collider.Standalone->getWorldTransform();
}

// For primitives only; the cached sizes are already scaled, so the frame adds just position and
// rotation. Meshes go through MeshTriangles.
PrimitiveGeometry PhysicsScene::Geometry(const ColliderRecord& collider, const btTransform& frame) const {
    ScaledShape size;
    size.HalfExtents = collider.HalfExtents;
    size.Radius = collider.Radius;
    size.HalfSegment = collider.HalfSegment;
    return PlacePrimitive(collider.Shape.Kind, size, collider.Shape.Axis, ToEngine(frame.getOrigin()),
                          ToEngine(frame.getRotation()));
}

// Turns a broadphase object into colliders to test. A compound with three solids, one of them on a
// layer outside the mask, gives two candidates, even if the query comes near just one; the exact
// tests sort that out.
void PhysicsScene::GatherCandidates(const btCollisionObject& object, std::uint32_t layerMask,
                                    bool includeTriggers, std::vector<Candidate>& out) const {
    const auto* ref = static_cast<const ObjectRef*>(object.getUserPointer());
    if (ref == nullptr) {
        return;
    }
    auto consider = [&](const ColliderRecord* collider) {
        if (collider->Empty || (layerMask & LayerBit(collider->Layer)) == 0 ||
            (collider->Trigger && !includeTriggers)) {
            return;
        }
        out.push_back({collider, ShapeFrame(*collider)});
    };
    if (IsBodyObject(*ref)) {
        for (const ColliderRecord* solid : ref->Body->Solids) {
            consider(solid);
        }
    } else if (ref->Collider != nullptr) {
        consider(ref->Collider);
    }
}

void PhysicsScene::MeshTriangles(const ColliderRecord& collider, const btTransform& frame,
                                 const Vector3& from, const Vector3& to, float radius,
                                 std::vector<Triangle>& out) const {
    // Callers reuse one buffer for several colliders.
    out.clear();
    if (collider.Mesh == nullptr) {
        return;
    }
    const btVector3 scale = ToBullet(glm::max(glm::abs(collider.Scale), Vector3(MinMeshScale)));
    const btTransform inverse = frame.inverse();
    // The tree is unscaled, so the points go through the inverse of what TriangleCollector does:
    // with a frame at (5, 0, 0) and scale 2, (7, 0, 0) becomes (1, 0, 0).
    const btVector3 localFrom = inverse(ToBullet(from)) / scale;
    const btVector3 localTo = inverse(ToBullet(to)) / scale;
    TriangleCollector collector;
    collector.Frame = &frame;
    collector.Scale = scale;
    collector.Out = &out;
    // The radius differs per axis in mesh space: radius 1 at scale (2, 1, 1) gives (0.5, 1, 1).
    const btVector3 extents = btVector3(radius, radius, radius) / scale;
    // A point takes a box search, a thin line a raycast and anything wider a swept box. The
    // results are triangles whose boxes were met, so callers still have to test them exactly.
    if (from == to) {
        collider.Mesh->Bvh->processAllTriangles(&collector, localFrom - extents, localFrom + extents);
    } else if (radius <= 0.0f) {
        collider.Mesh->Bvh->performRaycast(&collector, localFrom, localTo);
    } else {
        collider.Mesh->Bvh->performConvexcast(&collector, localFrom, localTo, -extents, extents);
    }
}

std::vector<RaycastHit> PhysicsScene::Raycast(const Vector3& origin, const Vector3& direction,
                                              float maxDistance, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers, bool firstOnly) {
    return SphereCast(origin, -1.0f, direction, maxDistance, layerMask, triggers, firstOnly);
}

std::vector<RaycastHit> PhysicsScene::SphereCast(const Vector3& origin, float radius,
                                                 const Vector3& direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggerInteraction triggers,
                                                 bool firstOnly) {
    // A negative radius marks a ray: no start overlaps, entry points only.
    const bool ray = radius < 0.0f;
    const float length = glm::length(direction);
    // Written as negated comparisons so NaN is refused too. A distance of 0 is allowed, and an
    // infinite one is cut down below.
    if (!(maxDistance >= 0.0f) || !(length > 1.0e-12f) || (!ray && !std::isfinite(radius))) {
        return {};
    }
    const Vector3 unit = direction / length;
    const float distance = std::min(maxDistance, PhysicsWorld::MaxQueryDistance);
    const float sweep = ray ? 0.0f : radius;
    SyncForQuery();
    const Vector3 end = origin + unit * distance;
    ObjectCollector objects(ToBullet(origin), ToBullet(end));
    const float reach = sweep + QueryPadding;
    // The ray is tested against boxes widened by the reach, which stands in for the sphere's
    // radius.
    _broadphase->rayTest(ToBullet(origin), ToBullet(end), objects, btVector3(-reach, -reach, -reach),
                         btVector3(reach, reach, reach));
    std::vector<Candidate> candidates;
    const bool includeTriggers = IncludeTriggers(triggers);
    for (const btCollisionObject* object : objects.Objects) {
        GatherCandidates(*object, layerMask, includeTriggers, candidates);
    }

    struct Found {
        RaycastHit Hit;
        // Kept beside the hit to settle ties when sorting.
        std::uint64_t Serial;
    };
    std::vector<Found> found;
    std::vector<Triangle> triangles;
    for (const Candidate& candidate : candidates) {
        const ColliderRecord& collider = *candidate.Collider;
        std::optional<SurfaceHit> hit;
        if (collider.Shape.Kind == ShapeKind::Mesh) {
            bool overlapping = false;
            if (!ray) {
                // Passing the same point twice asks for the triangles around the start.
                MeshTriangles(collider, candidate.Frame, origin, origin, sweep, triangles);
                overlapping = std::any_of(triangles.begin(), triangles.end(), [&](const Triangle& triangle) {
                    const Vector3 gap = origin - ClosestPointOnTriangle(origin, triangle);
                    return glm::dot(gap, gap) <= sweep * sweep;
                });
            }
            if (overlapping) {
                // A sphere that already touches at the start hits at distance 0, with the start as
                // the point and a normal facing back along the cast.
                hit = SurfaceHit{0.0f, origin, -unit};
            } else {
                MeshTriangles(collider, candidate.Frame, origin, end, sweep, triangles);
                for (const Triangle& triangle : triangles) {
                    const auto next = ray ? RayTriangle(origin, unit, distance, triangle)
                                          : SweepSphereTriangle(origin, sweep, unit, distance, triangle);
                    // Triangles come in tree order, so all of them are tested and the nearest hit
                    // kept.
                    if (next && (!hit || next->Distance < hit->Distance)) {
                        hit = next;
                    }
                }
            }
        } else {
            const PrimitiveGeometry geometry = Geometry(collider, candidate.Frame);
            if (ray) {
                hit = RayPrimitive(origin, unit, distance, geometry);
            } else {
                const Vector3 gap = origin - ClosestPointOnPrimitive(origin, geometry);
                // Compares squares to avoid a root: a radius of 0.5 with the surface 0.3 from the
                // start gives 0.09 <= 0.25, an overlap.
                hit = glm::dot(gap, gap) <= sweep * sweep
                          ? SurfaceHit{0.0f, origin, -unit}
                          : SweepSpherePrimitive(origin, sweep, unit, distance, geometry);
            }
        }
        if (!hit) {
            continue;
        }
        RaycastHit result;
        result.Point = hit->Point;
        result.Normal = hit->Normal;
        result.Distance = hit->Distance;
        result.Collider = Handle<Collider>(collider.Component);
        result.Rigidbody = Handle<Rigidbody>(collider.Owner != nullptr ? collider.Owner->Component : nullptr);
        found.push_back({result, collider.Serial});
    }
    // Equal distances fall back to order of entry, so results don't depend on the layout of the
    // broadphase tree.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.Hit.Distance != b.Hit.Distance ? a.Hit.Distance < b.Hit.Distance : a.Serial < b.Serial;
    });
    // Cut only after sorting, because the nearest hit isn't known until every candidate has been
    // tested.
    if (firstOnly && found.size() > 1) {
        found.resize(1);
    }
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (Found& entry : found) {
        hits.push_back(std::move(entry.Hit));
    }
    return hits;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const Vector3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    // Refuses negative, NaN and infinite radii; a radius of 0 asks about a single point.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        return {};
    }
    SyncForQuery();
    AabbCollector objects;
    const float reach = radius + QueryPadding;
    const btVector3 extents(reach, reach, reach);
    _broadphase->aabbTest(ToBullet(center) - extents, ToBullet(center) + extents, objects);
    std::vector<Candidate> candidates;
    const bool includeTriggers = IncludeTriggers(triggers);
    for (const btCollisionObject* object : objects.Objects) {
        GatherCandidates(*object, layerMask, includeTriggers, candidates);
    }
    std::vector<const ColliderRecord*> inside;
    std::vector<Triangle> triangles;
    for (const Candidate& candidate : candidates) {
        const ColliderRecord& collider = *candidate.Collider;
        bool overlapping = false;
        if (collider.Shape.Kind == ShapeKind::Mesh) {
            MeshTriangles(collider, candidate.Frame, center, center, radius, triangles);
            overlapping = std::any_of(triangles.begin(), triangles.end(), [&](const Triangle& triangle) {
                const Vector3 gap = center - ClosestPointOnTriangle(center, triangle);
                return glm::dot(gap, gap) <= radius * radius;
            });
        } else {
            const Vector3 gap = center - ClosestPointOnPrimitive(center, Geometry(collider, candidate.Frame));
            // A surface exactly at the radius counts as overlapping.
            overlapping = glm::dot(gap, gap) <= radius * radius;
        }
        if (overlapping) {
            inside.push_back(&collider);
        }
    }
    // Order of entry, for the same repeatable results as the casts give.
    std::sort(inside.begin(), inside.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->Serial < b->Serial; });
    std::vector<Collider*> result;
    result.reserve(inside.size());
    for (const ColliderRecord* collider : inside) {
        result.push_back(collider->Component);
    }
    return result;
}

} // namespace Engine::PhysicsInternal
