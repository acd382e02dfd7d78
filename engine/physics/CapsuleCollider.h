#pragma once
// A capsule (a cylinder with hemispherical caps) around a local centre, its height along one local
// axis. Scaling: the height by the world scale of that axis, the radius by the larger of the other
// two. A height below twice the radius gives a sphere.
#include "engine/physics/CapsuleDirection.h"
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider final : public Collider {
    ENGINE_OBJECT_TYPE(CapsuleCollider, "Engine.CapsuleCollider", Collider)
public:
    // Centre in the object's local space (scaled with it); (0, 0, 0) by default.
    const Vector3& GetCenter() const { return _center; }
    void SetCenter(const Vector3& center);
    // Radius of the caps and the cylinder before scaling; 0.5 by default.
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);
    // Full height, caps included, before scaling; 2 by default.
    float GetHeight() const { return _height; }
    void SetHeight(float height);
    // The local axis of the height; Y by default.
    CapsuleDirection GetDirection() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

    void VisitFields(FieldVisitor& visitor) override;

private:
    void DescribeShape(PhysicsInternal::ColliderShape& shape) const override;

    Vector3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

} // namespace Engine
