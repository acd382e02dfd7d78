/*
 * A body lives in two states, told apart by _record. While it is null the component is inactive:
 * poses go to the Transform and velocities wait in fields. Once OnActivate has added it to the
 * scene, pose and velocity are read from and written to the Bullet body, while mass, drag and the
 * other settings stay in the fields and are pushed to the scene after each change. Switching
 * between kinematic and dynamic is the exception: it only marks the record, and the body is
 * rebuilt at the next sync.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace Engine {
namespace {

using PhysicsInternal::ToBullet;
using PhysicsInternal::ToEngine;

// NaN also becomes 0, since it fails the comparison; std::max would depend on the argument order.
float NonNegative(float value) {
    return value > 0.0f ? value : 0.0f;
}

// Too small, negative, NaN and infinite masses all end up as MinMass, so the simulation never gets
// a mass it can't divide by.
float ValidMass(float mass) {
    return mass > Rigidbody::MinMass && std::isfinite(mass) ? mass : Rigidbody::MinMass;
}

// The body as simulated, built first when its settings changed since the last sync (so forces and
// velocities meet its real mass); null while inactive.
btRigidBody* Built(PhysicsInternal::BodyRecord* record) {
    if (record == nullptr) {
        return nullptr;
    }
    // Syncing can replace the Bullet body, so the pointer must be fetched after it, not before.
    if (record->LayoutDirty) {
        record->Scene->Sync();
    }
    return record->Body.get();
}

} // namespace

// An unchanged value returns early and so costs no rebuild.
void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) {
        return;
    }
    _isKinematic = isKinematic;
    if (_record != nullptr) {
        _record->Scene->MarkLayoutDirty(*_record);
    }
}

void Rigidbody::SetMass(float mass) {
    _mass = ValidMass(mass);
    if (_record != nullptr) {
        _record->Scene->ApplyBodySettings(*_record);
    }
}

void Rigidbody::SetDrag(float drag) {
    _drag = NonNegative(drag);
    if (_record != nullptr) {
        _record->Scene->ApplyBodySettings(*_record);
    }
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = NonNegative(drag);
    if (_record != nullptr) {
        _record->Scene->ApplyBodySettings(*_record);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_record != nullptr) {
        _record->Scene->ApplyBodySettings(*_record);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    if (_record != nullptr) {
        // Must come before the velocity is masked, because it brings the body's axis factors up to
        // date.
        _record->Scene->ApplyBodySettings(*_record);
        if (!_isKinematic) {
            // Velocity already along a frozen axis stops too.
            btRigidBody& body = *_record->Body;
            // A frozen axis has factor 0: velocity (3, 4, 0) with factor (1, 0, 1) becomes (3, 0,
            // 0).
            body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
            body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
        }
    }
}

// Reads the simulated pose, which can differ from the Transform when a script has moved that since
// the last sync.
Vector3 Rigidbody::GetPosition() const {
    return _record != nullptr ? ToEngine(_record->Body->getWorldTransform().getOrigin())
                              : GetTransform().GetPosition();
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (_record != nullptr) {
        // Teleporting takes a full pose, so the unchanged half is read back from the body.
        _record->Scene->TeleportBody(*_record, position, GetRotation());
    } else {
        GetTransform().SetPosition(position);
    }
}

Quaternion Rigidbody::GetRotation() const {
    return _record != nullptr ? ToEngine(_record->Body->getWorldTransform().getRotation())
                              : GetTransform().GetRotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (_record != nullptr) {
        _record->Scene->TeleportBody(*_record, GetPosition(), glm::normalize(rotation));
    } else {
        GetTransform().SetRotation(rotation);
    }
}

Vector3 Rigidbody::GetVelocity() const {
    return _record != nullptr ? ToEngine(_record->Body->getLinearVelocity()) : _velocity;
}

// While active, a kinematic body ignores this. The axis factor keeps frozen axes at rest.
void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (_record == nullptr) {
        _velocity = velocity;
        return;
    }
    if (_isKinematic) {
        return;
    }
    btRigidBody& body = *_record->Body;
    body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
    // Setting zero does not wake the body, so one that sleeps can be told to stop without being
    // disturbed.
    if (velocity != Vector3(0.0f)) {
        body.activate(true);
    }
}

Vector3 Rigidbody::GetAngularVelocity() const {
    return _record != nullptr ? ToEngine(_record->Body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (_record == nullptr) {
        _angularVelocity = angularVelocity;
        return;
    }
    if (_isKinematic) {
        return;
    }
    btRigidBody& body = *_record->Body;
    body.setAngularVelocity(ToBullet(angularVelocity) * body.getAngularFactor());
    if (angularVelocity != Vector3(0.0f)) {
        body.activate(true);
    }
}

// Does nothing on an inactive or kinematic body; the force is not stored for later.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (_isKinematic) {
        return;
    }
    btRigidBody* body = Built(_record);
    if (body == nullptr) {
        return;
    }
    const btVector3 value = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        body->applyCentralForce(value);
        break;
    case ForceMode::Acceleration:
        // Bullet divides force by mass, so multiplying first cancels it: acceleration 3 at mass 2
        // applies force 6, which gives 3 again.
        body->applyCentralForce(value * _mass);
        break;
    case ForceMode::Impulse:
        body->applyCentralImpulse(value);
        break;
    case ForceMode::VelocityChange:
        // Writes the velocity directly, so mass plays no part and the axis factor, which Bullet
        // applies itself in the force and impulse calls, has to be applied here.
        body->setLinearVelocity(body->getLinearVelocity() + value * body->getLinearFactor());
        break;
    }
    // A sleeping body would not respond to the push without being woken.
    body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (_isKinematic) {
        return;
    }
    btRigidBody* body = Built(_record);
    if (body == nullptr) {
        return;
    }
    const btVector3 value = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force:
        body->applyTorque(value);
        break;
    case ForceMode::Acceleration:
        // Whatever the inertia: the change the step would make, made now.
        body->setAngularVelocity(body->getAngularVelocity() +
                                 value * body->getAngularFactor() * GetWorld().GetTime().FixedDeltaTime);
        // With a step of 0.02, an angular acceleration of 10 adds 0.2 to the angular velocity.
        break;
    case ForceMode::Impulse:
        body->applyTorqueImpulse(value);
        break;
    case ForceMode::VelocityChange:
        body->setAngularVelocity(body->getAngularVelocity() + value * body->getAngularFactor());
        break;
    }
    body->activate(true);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (_record == nullptr) {
        GetTransform().SetPosition(position);
        return;
    }
    // Only stores a target: GetPosition still gives the old place, and a second call before the
    // target is used replaces the first. The rotation target is separate.
    _record->MovePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (_record == nullptr) {
        GetTransform().SetRotation(rotation);
        return;
    }
    _record->MoveRotation = glm::normalize(rotation);
}

void Rigidbody::Sleep() {
    if (_record == nullptr || _isKinematic) {
        return;
    }
    btRigidBody& body = *_record->Body;
    // Cleared first so that the body does not resume its old motion when it wakes.
    body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (_record != nullptr && !_isKinematic) {
        _record->Body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    return _record != nullptr && _record->Body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // Remembered because loading overwrites the field directly, bypassing SetIsKinematic and its
    // check for a change.
    const bool wasKinematic = _isKinematic;
    VisitField(visitor, "_isKinematic", _isKinematic);
    VisitField(visitor, "_mass", _mass);
    VisitField(visitor, "_drag", _drag);
    VisitField(visitor, "_angularDrag", _angularDrag);
    VisitField(visitor, "_useGravity", _useGravity);
    VisitField(visitor, "_constraints", _constraints);
    if (!visitor.IsLoading()) {
        return;
    }
    // Loaded values also bypass the setters, so the same limits are applied here before the scene
    // sees them.
    _mass = ValidMass(_mass);
    _drag = NonNegative(_drag);
    _angularDrag = NonNegative(_angularDrag);
    if (_record != nullptr) {
        if (wasKinematic != _isKinematic) {
            _record->Scene->MarkLayoutDirty(*_record);
        } else {
            _record->Scene->ApplyBodySettings(*_record);
        }
    }
}

void Rigidbody::OnActivate() {
    PhysicsWorld::Of(GetWorld()).GetScene().AddBody(*this);
}

void Rigidbody::OnDeactivate() {
    // Uses Find, not Of, so that shutting down never creates physics just to remove a body from
    // it.
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) {
        physics->GetScene().RemoveBody(*this);
    }
    // Velocities start from zero on the next activation unless set again while inactive.
    _velocity = Vector3(0.0f);
    _angularVelocity = Vector3(0.0f);
}

} // namespace Engine
