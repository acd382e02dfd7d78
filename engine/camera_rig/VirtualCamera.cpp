/*
 * Keeps a virtual camera's placement in its own transform and moves it toward its targets on each
 * update. Activation adds the camera to the world's rig and deactivation removes it. UpdateState
 * works out the position first, then the rotation from that new position, and writes both together
 * for GetState to read back. With the Pov aim the rotation is rebuilt from yaw and pitch, so code
 * that turns the camera must set those angles too.
 */
#include "engine/camera_rig/VirtualCamera.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/camera_rig/CameraRig.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace Engine {
namespace {

// An angle in degrees wrapped into (-180, 180].
float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so the result lies between -360 and 360 and one correction
    // is enough: 270 becomes -90, -190 becomes 170, and -180 becomes 180.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) {
        wrapped -= 360.0f;
    } else if (wrapped <= -180.0f) {
        wrapped += 360.0f;
    }
    return wrapped;
}

} // namespace

void VirtualCamera::SetPriority(int priority) {
    // Setting the same priority again must not raise the camera above its equals; Prioritize does
    // that on request.
    if (priority == _priority) {
        return;
    }
    _priority = priority;
    Prioritize();
}

void VirtualCamera::Prioritize() {
    if (IsActiveAndEnabled()) {
        CameraRig::Of(GetWorld()).Raise(*this);
    }
}

bool VirtualCamera::IsLive() const {
    const CameraRig* rig = CameraRig::Find(GetWorld());
    return rig != nullptr && rig->IsLive(*this);
}

void VirtualCamera::SetYawPitch(float yaw, float pitch) {
    _yaw = WrapDegrees(yaw);
    _pitch = Mathf::Clamp(pitch, _pitchMin, _pitchMax);
    if (_aim == VirtualCameraAim::Pov) {
        GetTransform().SetRotation(Quat::Euler(_pitch, _yaw, 0.0f));
    }
}

float VirtualCamera::GetAxisGain(PovAxis axis) const {
    return axis == PovAxis::Horizontal ? _horizontalGain : _verticalGain;
}

void VirtualCamera::SetAxisGain(PovAxis axis, float gain) {
    (axis == PovAxis::Horizontal ? _horizontalGain : _verticalGain) = gain;
}

void VirtualCamera::SetPitchRange(float min, float max) {
    if (!(min <= max)) {
        throw std::invalid_argument("VirtualCamera::SetPitchRange: min must not exceed max");
    }
    _pitchMin = min;
    _pitchMax = max;
    _pitch = Mathf::Clamp(_pitch, _pitchMin, _pitchMax);
}

const InputAction* VirtualCamera::GetLookInput() const {
    if (_lookInput != nullptr) {
        return _lookInput;
    }
    const InputActionAsset* actions = _lookActions.Get();
    return actions != nullptr ? actions->FindAction(_lookActionName) : nullptr;
}

void VirtualCamera::TakeYawPitchFrom(const Quaternion& rotation) {
    const Vector3 euler = Quat::ToEuler(rotation);
    _yaw = WrapDegrees(euler.y);
    // Wrapping has to come before the clamp: an angle of 350 becomes -10, where clamping it
    // directly to the default range would give 70.
    _pitch = Mathf::Clamp(WrapDegrees(euler.x), _pitchMin, _pitchMax);
}

void VirtualCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    Transform& transform = GetTransform();
    if (_aim == VirtualCameraAim::Pov) {
        TakeYawPitchFrom(rotation);
        transform.SetPositionAndRotation(position, Quat::Euler(_pitch, _yaw, 0.0f));
    } else {
        transform.SetPositionAndRotation(position, rotation);
    }
    _snap = true;
}

CameraState VirtualCamera::GetState() const {
    const Transform& transform = GetTransform();
    return CameraState{transform.GetPosition(), transform.GetRotation(), _fieldOfView};
}

void VirtualCamera::UpdateState(float deltaTime, bool live) {
    Transform& transform = GetTransform();
    Vector3 position = transform.GetPosition();
    if (const Transform* follow = _follow.Get()) {
        const Vector3 target = follow->GetPosition() + _followOffset;
        // Damping of 0 or less takes this branch too, which keeps the division below from dividing
        // by zero.
        if (_snap || !(_followDamping > 0.0f)) {
            position = target;
        } else {
            // Exponential approach: frame-rate independent and never overshooting.
            const float keep = std::exp(-std::max(deltaTime, 0.0f) / _followDamping);
            position = target + (position - target) * keep;
        }
    }
    // Cleared even without a follow target, so a target set later is approached with damping
    // rather than jumped to.
    _snap = false;

    Quaternion rotation = transform.GetRotation();
    switch (_aim) {
    case VirtualCameraAim::None:
        break;
    case VirtualCameraAim::LookAt:
        if (const Transform* lookAt = _lookAt.Get()) {
            const Vector3 direction = lookAt->GetPosition() - position;
            // Almost on top of the target there is no usable direction, so the rotation is left as
            // it was.
            if (glm::length(direction) > 1e-5f) {
                rotation = Quat::LookRotation(direction);
            }
        }
        break;
    case VirtualCameraAim::Pov:
        if (live) {
            if (const InputAction* look = GetLookInput()) {
                const Vector2 input = look->ReadVector2();
                _yaw = WrapDegrees(_yaw + input.x * _horizontalGain);
                _pitch = Mathf::Clamp(_pitch - input.y * _verticalGain, _pitchMin, _pitchMax);
            }
        }
        // Rebuilt from the angles even when the camera is not live, so a rotation written straight
        // to the transform is replaced here.
        rotation = Quat::Euler(_pitch, _yaw, 0.0f);
        break;
    }
    transform.SetPositionAndRotation(position, rotation);
}

void VirtualCamera::OnCreated() {
    TakeYawPitchFrom(GetTransform().GetRotation());
}

void VirtualCamera::OnActivate() {
    CameraRig::Of(GetWorld()).AddCamera(*this);
    // An enabled camera jumps to its follow point on the next update instead of gliding in from
    // where it was left.
    _snap = true;
}

void VirtualCamera::OnDeactivate() {
    CameraRig::Of(GetWorld()).RemoveCamera(*this);
}

void VirtualCamera::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_priority", _priority);
    VisitField(visitor, "_follow", _follow);
    VisitField(visitor, "_lookAt", _lookAt);
    VisitField(visitor, "_fieldOfView", _fieldOfView);
    VisitField(visitor, "_followOffset", _followOffset);
    VisitField(visitor, "_followDamping", _followDamping);
    VisitField(visitor, "_aim", _aim);
    VisitField(visitor, "_horizontalGain", _horizontalGain);
    VisitField(visitor, "_verticalGain", _verticalGain);
    VisitField(visitor, "_pitchMin", _pitchMin);
    VisitField(visitor, "_pitchMax", _pitchMax);
    VisitField(visitor, "_lookActions", _lookActions);
    VisitField(visitor, "_lookActionName", _lookActionName);
    // Loading writes the limits without SetPitchRange, so the order is checked again here; both
    // limits are replaced, since either could be the wrong one.
    if (visitor.IsLoading() && !(_pitchMin <= _pitchMax)) {
        visitor.ReportError("_pitchMin", "is above _pitchMax; using [-70, 70]");
        _pitchMin = -70.0f;
        _pitchMax = 70.0f;
    }
}

} // namespace Engine
