#pragma once
// A simulated body: its object's transform follows it, and the colliders on its object and its
// descendants (down to the next Rigidbody) make its shape. Dynamic bodies move under gravity, forces
// and contacts; kinematic ones move only where they are put (MovePosition/MoveRotation sweep and push
// dynamic bodies; setting the transform or Position teleports) and still set off triggers.
//
// Simulation runs in the world's fixed steps, one physics step of FixedDeltaTime each. Before each
// step a transform moved from outside moves its body (a kinematic one is teleported, a dynamic one
// keeps its velocity from its new place); after it, dynamic bodies write their transforms. Settings
// apply at once; while the component is inactive they are only stored. Deactivating it clears its
// velocities and pending forces. Angles are in radians (angular velocity in radians per second).
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace Engine {

namespace PhysicsInternal {
class PhysicsScene;
struct BodyRecord;
} // namespace PhysicsInternal

class Rigidbody final : public Component {
    ENGINE_OBJECT_TYPE(Rigidbody, "Engine.Rigidbody", Component)
public:
    // The smallest mass a body takes; lower values are raised to it.
    static constexpr float MinMass = 1.0e-7f;

    // Kinematic bodies are moved by code only; off by default.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    // Kilograms (> 0); 1 by default.
    float GetMass() const { return _mass; }
    void SetMass(float mass);
    // Linear damping (>= 0): each step the velocity is scaled by 1 / (1 + drag x step); 0 by default.
    float GetDrag() const { return _drag; }
    void SetDrag(float drag);
    // Angular damping (>= 0), applied as Drag is; 0.05 by default.
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    // Whether the world's gravity pulls this body; on by default.
    bool GetUseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // World axes the body may not move along or turn about; none by default.
    RigidbodyConstraints GetConstraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // The body's world position (its transform's while inactive).
    Vector3 GetPosition() const;
    // Teleports the body and its transform now.
    void SetPosition(const Vector3& position);
    Quaternion GetRotation() const;
    // Teleports the body's rotation and its transform's now.
    void SetRotation(const Quaternion& rotation);

    // Units per second. A kinematic body reads the velocity of its last MovePosition; setting it
    // changes nothing while kinematic.
    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // Pushes a dynamic body (ForceMode explains the units); nothing for kinematic or inactive ones.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Turns a dynamic body about its centre, in world space; as AddForce otherwise.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A kinematic body travels to the position during the next step (pushing what is in the way);
    // a dynamic one is teleported there at that step. The transform follows after the step; while
    // the component is inactive it is set at once.
    void MovePosition(const Vector3& position);
    // As MovePosition, for the rotation.
    void MoveRotation(const Quaternion& rotation);

    // Puts a dynamic body to sleep (it stays still until touched, pushed or woken).
    void Sleep();
    void WakeUp();
    // True while the simulation skips the body because it came to rest (or Sleep was called).
    bool IsSleeping() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class PhysicsInternal::PhysicsScene;

    // Null while the component is not in the simulation.
    PhysicsInternal::BodyRecord* _record = nullptr;
    bool _isKinematic = false;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    // Applied when the body enters the simulation.
    Vector3 _velocity{0.0f};
    Vector3 _angularVelocity{0.0f};
};

} // namespace Engine
