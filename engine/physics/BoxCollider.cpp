/*
 * Stores a box's centre and size unscaled and describes them on request; each change is announced
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/internal/ColliderShape.h"

namespace Engine {

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    VisitField(visitor, "_center", _center);
    VisitField(visitor, "_size", _size);
    // Announced once, after both fields are read, so the simulation does not see a half-loaded
    // box; saving changes nothing.
    if (visitor.IsLoading()) {
        ShapeChanged();
    }
}

void BoxCollider::DescribeShape(PhysicsInternal::ColliderShape& shape) const {
    shape = PhysicsInternal::ColliderShape{};
    shape.Kind = PhysicsInternal::ShapeKind::Box;
    shape.Center = _center;
    shape.Size = _size;
}

} // namespace Engine
