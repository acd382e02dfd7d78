/*
 * Position lives in the object's Transform, not in the body; mass, velocity and force are the
 * body's own, and of these only the mass is visited as a field.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace Engine {

Vector2 Rigidbody2D::GetPosition() const {
    const Vector3 position = GetTransform().GetPosition();
    return {position.x, position.y};
}

void Rigidbody2D::SetPosition(const Vector2& position) {
    Transform& transform = GetTransform();
    transform.SetPosition({position.x, position.y, transform.GetPosition().z});
}

void Rigidbody2D::SetMass(float mass) {
    _mass = std::max(mass, MinMass);
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        _velocity += force / _mass;
    } else {
        _force += force;
    }
}

void Rigidbody2D::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_mass", _mass);
    // A visitor can write _mass directly, bypassing SetMass, so the minimum is applied again: a
    // loaded 0 becomes 0.0001, keeping zero out of AddForce's division.
    _mass = std::max(_mass, MinMass);
}

} // namespace Engine
