/*
 * Keeps a sphere's local centre and radius as given, unscaled, and calls ShapeChanged after each
 * write.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/internal/ColliderShape.h"

namespace Engine {

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    VisitField(visitor, "_center", _center);
    VisitField(visitor, "_radius", _radius);
    // Loading fills the fields without going through the setters, so the change is announced here.
    if (visitor.IsLoading()) {
        ShapeChanged();
    }
}

void SphereCollider::DescribeShape(PhysicsInternal::ColliderShape& shape) const {
    // Starting from a default shape clears whatever the caller's struct held before.
    shape = PhysicsInternal::ColliderShape{};
    shape.Kind = PhysicsInternal::ShapeKind::Sphere;
    shape.Center = _center;
    shape.Radius = _radius;
}

} // namespace Engine
