/*
 * Stores a capsule's parameters unscaled and hands them over through DescribeShape; setters and
 * loading announce changes through ShapeChanged. Values are kept as given, with no range check
 * here.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/internal/ColliderShape.h"

namespace Engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    VisitField(visitor, "_center", _center);
    VisitField(visitor, "_radius", _radius);
    VisitField(visitor, "_height", _height);
    VisitField(visitor, "_direction", _direction);
    // Only loading can change the fields, and one call after the last of them covers all four.
    if (visitor.IsLoading()) {
        ShapeChanged();
    }
}

void CapsuleCollider::DescribeShape(PhysicsInternal::ColliderShape& shape) const {
    shape = PhysicsInternal::ColliderShape{};
    shape.Kind = PhysicsInternal::ShapeKind::Capsule;
    shape.Center = _center;
    shape.Radius = _radius;
    shape.Height = _height;
    // The enum's values double as axis indices, X = 0, Y = 1 and Z = 2, so renumbering it would
    // turn the capsule.
    shape.Axis = static_cast<int>(_direction);
}

} // namespace Engine
