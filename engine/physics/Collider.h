#pragma once
// The base of every collider: a shape on its object, placed by the object's transform (its world
// scale included). A collider belongs to the nearest active and enabled Rigidbody on its object or
// an ancestor and moves with it; without one it is static, and a static collider whose transform is
// moved is moved in the simulation too (as a kinematic one, so it also sets off triggers).
//
// A trigger pushes nothing and reports overlaps instead (ITriggerListener); other colliders report
// touching contacts (ICollisionListener). Both reach components on the collider's object and on the
// object holding its body. Disabling a collider (or its object) takes it out of the simulation and
// of every query; an ignore set with PhysicsWorld::IgnoreCollision survives that and lasts until one
// of the two colliders is destroyed.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace Engine {

class Rigidbody;

namespace PhysicsInternal {
class PhysicsScene;
struct ColliderRecord;
struct ColliderShape;
} // namespace PhysicsInternal

class Collider : public Component {
    ENGINE_OBJECT_TYPE(Collider, "Engine.Collider", Component)
public:
    ~Collider() override = default;

    // A trigger reports overlaps and is passed through; off by default.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // The body this collider belongs to now, or null when it is static.
    Rigidbody* GetAttachedRigidbody() const;
    // The world box around the shape as its transform places it now.
    Bounds GetBounds() const;
    // The point of the shape nearest to position: position itself when it is inside (meshes: the
    // nearest point of their surface).
    Vector3 ClosestPoint(const Vector3& position) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Collider() = default;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;
    // Called by the shape types after a shape parameter changed, so the simulation follows.
    void ShapeChanged();

private:
    friend class PhysicsInternal::PhysicsScene;

    // The shape in the object's local space, before scaling.
    virtual void DescribeShape(PhysicsInternal::ColliderShape& shape) const = 0;

    // Null while the collider is not in the simulation.
    PhysicsInternal::ColliderRecord* _record = nullptr;
    bool _isTrigger = false;
};

} // namespace Engine
