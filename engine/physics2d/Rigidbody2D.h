#pragma once
// A body in the plane (x, y of its object's world position). It holds the pushes given to it: a
// velocity changed at once by impulses and a force accumulated for the next step; no 2D simulation
// integrates them yet, so they are data for whoever steps the plane.
// Content fields: "_mass" (1).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics2d/ForceMode2D.h"

namespace Engine {

class Rigidbody2D final : public Component {
    ENGINE_OBJECT_TYPE(Rigidbody2D, "Engine.Rigidbody2D", Component)
public:
    // The smallest mass a body takes; lower values are raised to it.
    static constexpr float MinMass = 1.0e-4f;

    // The world position of the object, in the plane.
    Vector2 GetPosition() const;
    // Moves the object to the point, keeping its z.
    void SetPosition(const Vector2& position);
    // Kilograms (>= MinMass); 1 by default.
    float GetMass() const { return _mass; }
    void SetMass(float mass);
    // Units per second.
    Vector2 GetVelocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    // The force accumulated since the last ClearForce, in newtons.
    Vector2 GetAccumulatedForce() const { return _force; }
    // Forgets the accumulated force (the stepper calls it after applying it).
    void ClearForce() { _force = Vector2{0.0f}; }
    // Force accumulates; Impulse changes the velocity by force / mass now.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

    void VisitFields(FieldVisitor& visitor) override;

private:
    float _mass = 1.0f;
    Vector2 _velocity{0.0f};
    Vector2 _force{0.0f};
};

} // namespace Engine
