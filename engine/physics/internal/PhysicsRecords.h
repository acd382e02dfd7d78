#pragma once
// The simulation's bookkeeping for each active collider and body: the Bullet objects made for it and
// the state last synced, so that changes made by scripts can be found and applied at the next sync.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/ObjectRegistry.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/physics/internal/ColliderShape.h"

namespace Engine {
class Collider;
class Rigidbody;
class SceneObject;
} // namespace Engine

namespace Engine::PhysicsInternal {

class PhysicsScene;
struct BodyRecord;
struct ColliderRecord;

// What a Bullet collision object stands for (its user pointer): a body (with its one collider when its
// shape is that collider's, else a compound of them), a static collider, or a trigger that follows
// its body.
struct ObjectRef {
    BodyRecord* Body = nullptr;
    ColliderRecord* Collider = nullptr;
};

// A triangle mesh in the collider's local space, unscaled; Bullet reads the arrays in place.
struct MeshData {
    std::vector<float> Vertices;
    std::vector<int> Indices;
    std::unique_ptr<btTriangleIndexVertexArray> Array;
    std::unique_ptr<btBvhTriangleMeshShape> Bvh;
};

// Where a collider lives in the simulation.
enum class Placement {
    // No body: its own object, moved from its transform.
    Static,
    // A solid collider of a body: part of the body's shape.
    Child,
    // A trigger of a body: its own object, placed with the body every step.
    Follower,
};

struct ColliderRecord {
    PhysicsScene* Scene = nullptr;
    Engine::Collider* Component = nullptr;
    ObjectId Id = 0;
    SceneObject* Object = nullptr;
    // Order of entry into the simulation: fixes the order of pairs and results.
    std::uint64_t Serial = 0;

    // The shape as last built (scale applied); Size, Radius and Height are world values here.
    ColliderShape Shape;
    Vector3 HalfExtents{0.5f};
    float Radius = 0.5f;
    // Capsule: half the distance between the caps' centres.
    float HalfSegment = 0.0f;
    Vector3 Scale{1.0f};
    std::unique_ptr<btCollisionShape> BulletShape;
    std::unique_ptr<MeshData> Mesh;
    // No usable shape (an empty or broken mesh): takes no part.
    bool Empty = false;
    // A mesh under a body was reported once.
    bool MeshWarned = false;

    int Layer = 0;
    bool Trigger = false;
    BodyRecord* Owner = nullptr;
    Placement Where = Placement::Static;
    // Child: index in the owner's compound (-1 when the owner's shape is this collider's own).
    int ChildIndex = -1;
    // Child and follower: the shape's frame in the owner's frame.
    btTransform Local = btTransform::getIdentity();
    // Static and follower.
    std::unique_ptr<btRigidBody> Standalone;
    bool InWorld = false;
    ObjectRef Ref;

    // Static: the transform's pose when last synced, and whether it ever moved since.
    Vector3 LastPosition{0.0f};
    Quaternion LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool Moving = false;

    // The shape must be rebuilt (parameters, scale or trigger flag changed, or new).
    bool ShapeDirty = true;
    // The standalone object must be made again (placement, filter or shape changed).
    bool ObjectDirty = true;
};

struct BodyRecord {
    PhysicsScene* Scene = nullptr;
    Engine::Rigidbody* Component = nullptr;
    ObjectId Id = 0;
    SceneObject* Object = nullptr;

    std::unique_ptr<btRigidBody> Body;
    std::unique_ptr<btCompoundShape> Compound;
    std::vector<ColliderRecord*> Solids;
    std::vector<ColliderRecord*> Triggers;
    ObjectRef Ref;
    bool InWorld = false;
    bool Kinematic = false;
    // Colliders, kinematic flag or filters changed: the body is rebuilt at the next sync.
    bool LayoutDirty = true;

    // The transform's pose when last synced or written.
    Vector3 LastPosition{0.0f};
    Quaternion LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<Vector3> MovePosition;
    std::optional<Quaternion> MoveRotation;
    // Linear velocity going into the current step (for contacts' relative velocity).
    Vector3 StepVelocity{0.0f};
    bool WasActive = true;
};

} // namespace Engine::PhysicsInternal
