#pragma once
// A box of the given size around a local centre, scaled by its object's world scale.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
    ENGINE_OBJECT_TYPE(BoxCollider, "Engine.BoxCollider", Collider)
public:
    // Centre in the object's local space (scaled with it); (0, 0, 0) by default.
    const Vector3& GetCenter() const { return _center; }
    void SetCenter(const Vector3& center);
    // Full size along the local axes, before scaling; (1, 1, 1) by default; negative components
    // count as their magnitude.
    const Vector3& GetSize() const { return _size; }
    void SetSize(const Vector3& size);

    void VisitFields(FieldVisitor& visitor) override;

private:
    void DescribeShape(PhysicsInternal::ColliderShape& shape) const override;

    Vector3 _center{0.0f};
    Vector3 _size{1.0f};
};

} // namespace Engine
