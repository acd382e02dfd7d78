#pragma once
// A sphere around a local centre; its radius is scaled by the largest axis of its object's world
// scale, so it stays round.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
    ENGINE_OBJECT_TYPE(SphereCollider, "Engine.SphereCollider", Collider)
public:
    // Centre in the object's local space (scaled with it); (0, 0, 0) by default.
    const Vector3& GetCenter() const { return _center; }
    void SetCenter(const Vector3& center);
    // Radius before scaling; 0.5 by default; a negative value counts as its magnitude.
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);

    void VisitFields(FieldVisitor& visitor) override;

private:
    void DescribeShape(PhysicsInternal::ColliderShape& shape) const override;

    Vector3 _center{0.0f};
    float _radius = 0.5f;
};

} // namespace Engine
