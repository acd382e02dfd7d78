/*
 * Turns two eye transforms by a limited step each frame. OnBegin stores their resting rotations,
 * so the eyes must be set before it runs. Tick then works out one step for both, and UpdateEye
 * turns each eye toward the target in world space, or back to rest in local space without one.
 */
#include "game/boss/BossEyes.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Game {

namespace {

// An aim point this close to the eye gives no direction to look along.
constexpr float MinLookLengthSquared = 1e-12f;

} // namespace

void BossEyes::SetEyes(Engine::Transform* leftEye, Engine::Transform* rightEye) {
    _leftEye = leftEye;
    _rightEye = rightEye;
}

void BossEyes::SetRotation(float speedDegreesPerSecond, float maxAngleDegrees) {
    _rotationSpeed = speedDegreesPerSecond;
    _rotationMaxAngle = maxAngleDegrees;
}

void BossEyes::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_leftEye", _leftEye);
    Engine::VisitField(visitor, "_rightEye", _rightEye);
    Engine::VisitField(visitor, "_leftEyeOffset", _leftEyeOffset);
    Engine::VisitField(visitor, "_rightEyeOffset", _rightEyeOffset);
    Engine::VisitField(visitor, "_rotationSpeed", _rotationSpeed);
    Engine::VisitField(visitor, "_rotationMaxAngle", _rotationMaxAngle);
    Engine::VisitField(visitor, "_targetOffset", _targetOffset);
}

void BossEyes::OnBegin() {
    ScriptBase::OnBegin();
    // An eye that is unset at this point keeps the identity as its resting rotation.
    if (const Engine::Transform* left = _leftEye.Get()) {
        _leftEyeDefaultRotation = left->GetLocalRotation();
    }
    if (const Engine::Transform* right = _rightEye.Get()) {
        _rightEyeDefaultRotation = right->GetLocalRotation();
    }
}

void BossEyes::Tick() {
    Engine::Transform* left = _leftEye.Get();
    Engine::Transform* right = _rightEye.Get();
    if (left == nullptr || right == nullptr) {
        return;
    }
    // Degrees allowed in this frame: a speed of 90 over 0.02 seconds gives 1.8. The default speed
    // of 0 leaves the eyes unmoved.
    const float maxStep = _rotationSpeed * Engine::Time::DeltaTime();
    UpdateEye(*left, _leftEyeOffset, _leftEyeDefaultRotation, maxStep);
    UpdateEye(*right, _rightEyeOffset, _rightEyeDefaultRotation, maxStep);
}

void BossEyes::UpdateEye(Engine::Transform& eye, const Engine::Vector3& offset,
                         const Engine::Quaternion& defaultRotation, float maxStep) const {
    const Engine::Transform* target = _target.Get();
    if (target == nullptr) {
        // Done on the local rotation so that the resting pose follows the eye's parent.
        eye.SetLocalRotation(Engine::Quat::RotateTowards(eye.GetLocalRotation(), defaultRotation, maxStep));
        return;
    }
    // The target offset is added along world axes, whichever way the target faces.
    const Engine::Vector3 look = target->GetPosition() + _targetOffset - eye.GetPosition();
    // The bound is a squared length, so it means closer than 0.000001 units; the eye then holds
    // its rotation.
    if (glm::dot(look, look) < MinLookLengthSquared) {
        return;
    }
    const Engine::Quaternion offsetRotation = Engine::Quat::Euler(offset);
    Engine::Quaternion aim = Engine::Quat::LookRotation(look, Engine::Vec::Up) * offsetRotation;
    // Carries the same offset as the aim, so the offset cancels out of the angle between them and
    // uses up none of the allowed turn.
    const Engine::Quaternion rest = Engine::Quat::LookRotation(GetTransform().Forward()) * offsetRotation;
    const float angle = Engine::Quat::Angle(aim, rest);
    if (angle > _rotationMaxAngle) {
        // Cuts the aim back to the limit: at 60 degrees with a limit of 30 the factor is 0.5,
        // which ends 30 degrees from rest.
        aim = Engine::Quat::Slerp(rest, aim, _rotationMaxAngle / angle);
    }
    eye.SetRotation(Engine::Quat::RotateTowards(eye.GetRotation(), aim, maxStep));
}

} // namespace Game
