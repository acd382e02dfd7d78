/*
 * Horizontal travel and jumping run separately here. Move turns the stick into a velocity for the
 * navigation agent, while Jump and Tick integrate a vertical speed that shifts only the model's
 * local position. _isGrounded links the last two: Jump clears it, which lets Tick work, and Tick
 * sets it again on landing.
 */
#include "game/player/PlayerMovement.h"

#include <cmath>

#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "game/player/PlayerCamera.h"

namespace Game {

namespace {

constexpr float kMinLength = 0.00001f;

template <class V>
V NormalizedOrZero(const V& value) {
    // Dividing by a length at or near zero would give infinite or undefined components, so such
    // vectors become zero.
    const float length = glm::length(value);
    return length > kMinLength ? value / length : V(0.0f);
}

} // namespace

void PlayerMovement::Move(const Engine::Vector2& input) {
    Engine::NavMeshAgent* agent = _navAgent.Get();
    if (agent == nullptr) {
        return;
    }
    const Engine::Vector2 stick = NormalizedOrZero(input);
    // Without a camera the stick is read along the world axes.
    Engine::Quaternion heading = Engine::Quat::Identity();
    if (PlayerCamera* camera = _camera.Get(); camera != nullptr && camera->FirstPersonCam() != nullptr) {
        heading = camera->FirstPersonCam()->GetTransform().GetRotation();
    }
    Engine::Vector3 direction = heading * Engine::Vector3(stick.x, 0.0f, stick.y);
    // Flattening a pitched heading shortens the vector, so it is normalised again below. Looking
    // 60 degrees down with the stick forward leaves a length of 0.5, which would otherwise halve
    // the speed.
    direction.y = 0.0f;
    agent->SetVelocity(NormalizedOrZero(direction) * agent->GetSpeed());
}

void PlayerMovement::Jump() {
    if (!_isGrounded) {
        return;
    }
    _isGrounded = false;
    // Solves v * v = 2 * g * h for the launch speed; gravity's y must be negative for the root to
    // exist. A height of 3 under -9.81 gives about 7.67.
    _verticalVelocity.y = std::sqrt(_jumpHeight * -2.0f * GravityY());
}

void PlayerMovement::Setup(Engine::Transform* modelTransform, float jumpHeight) {
    _modelTransform = modelTransform;
    _jumpHeight = jumpHeight;
}

void PlayerMovement::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_modelTransform", _modelTransform);
    Engine::VisitField(visitor, "_jumpHeight", _jumpHeight);
}

void PlayerMovement::OnCreated() {
    ScriptBase::OnCreated();
    _camera = GetSceneObject().GetComponent<PlayerCamera>();
    _navAgent = GetSceneObject().GetComponent<Engine::NavMeshAgent>();
    _verticalVelocity = Engine::Vector3(0.0f);
}

void PlayerMovement::Tick() {
    ScriptBase::Tick();
    if (_isGrounded) {
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    _verticalVelocity.y += GravityY() * deltaTime;
    Engine::Transform* model = _modelTransform.Get();
    if (model == nullptr) {
        return;
    }
    model->SetLocalPosition(model->GetLocalPosition() + _verticalVelocity * deltaTime);
    // Before the first jump the speed starts at 0, so one step of gravity takes a model resting at
    // local 0 just below it, and this check then settles it as grounded.
    if (model->GetLocalPosition().y <= 0.0f) {
        _isGrounded = true;
        // Removes the overshoot of the last step. The speed is left as it was, since Tick ignores
        // it on the ground and Jump overwrites its y.
        model->SetLocalPosition(Engine::Vector3(0.0f));
    }
}

float PlayerMovement::GravityY() {
    return Engine::PhysicsWorld::Of(GetWorld()).GetGravity().y;
}

} // namespace Game
