#pragma once
// A boss's eyes (the teacher's and the rage boss's): both eye objects follow a target, each turned
// by its own offset after aiming and never more than _rotationMaxAngle from the boss's straight-ahead
// look, or return to their resting local rotations without one, at _rotationSpeed degrees per
// second of game time. With either eye unset the eyes stay still. Needs no Boss.
// Content fields: "_leftEye", "_rightEye" (transforms), "_leftEyeOffset" (33, 15, 0),
// "_rightEyeOffset" (33, -15, 0) (Euler degrees), "_rotationSpeed" (0), "_rotationMaxAngle" (30),
// "_targetOffset" (0, 0.8, 0).
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "framework/core/ScriptBase.h"
#include "game/boss/IBossEyes.h"

namespace Game {

class BossEyes final : public VxFramework::ScriptBase, public IBossEyes {
    ENGINE_OBJECT_TYPE(BossEyes, "Game.BossEyes", VxFramework::ScriptBase)
public:
    // What the eyes follow from the next frame on; null lets them return to rest.
    void SetTarget(Engine::Transform* target) override { _target = target; }
    // The followed transform; null when none or destroyed.
    Engine::Transform* Target() const { return _target.Get(); }

    // For bosses assembled in code, before the object begins.
    void SetEyes(Engine::Transform* leftEye, Engine::Transform* rightEye);
    void SetRotation(float speedDegreesPerSecond, float maxAngleDegrees);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Takes the eyes' resting local rotations.
    void OnBegin() override;
    // Turns the left eye, then the right one.
    void Tick() override;

private:
    void UpdateEye(Engine::Transform& eye, const Engine::Vector3& offset,
                   const Engine::Quaternion& defaultRotation, float maxStep) const;

    Engine::Handle<Engine::Transform> _leftEye;
    Engine::Handle<Engine::Transform> _rightEye;
    Engine::Vector3 _leftEyeOffset{33.0f, 15.0f, 0.0f};
    Engine::Vector3 _rightEyeOffset{33.0f, -15.0f, 0.0f};
    float _rotationSpeed = 0.0f;
    float _rotationMaxAngle = 30.0f;
    Engine::Vector3 _targetOffset{0.0f, 0.8f, 0.0f};
    Engine::Handle<Engine::Transform> _target;
    Engine::Quaternion _leftEyeDefaultRotation = Engine::Quat::Identity();
    Engine::Quaternion _rightEyeDefaultRotation = Engine::Quat::Identity();
};

} // namespace Game
