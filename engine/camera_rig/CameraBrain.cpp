/*
 * Shows the live virtual camera through the object's transform and Camera, blending when the live
 * one changes. SetLive picks the target and starts a blend or cuts; Output then advances time,
 * computes the state and writes it out, so SetLive has to come first in a frame. The state is kept
 * without shake throughout.
 */
#include "engine/camera_rig/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera_rig/CameraRig.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

float CameraBrain::GetBlendProgress() const {
    if (!_blending) {
        return 1.0f;
    }
    // The division is sound because SetLive starts a blend just when its Time is above zero.
    return std::clamp(_elapsed / _activeBlend.Time, 0.0f, 1.0f);
}

CameraState CameraBrain::GetCurrentState() const {
    CameraState shown = _state;
    shown.Position += _impulseOffset;
    return shown;
}

void CameraBrain::SetLive(VirtualCamera* camera) {
    if (camera == _live.Get()) {
        return;
    }
    _live = camera;
    if (camera == nullptr) {
        // Nothing to show: the last picture stays.
        _blending = false;
        return;
    }
    // With no picture shown yet there is nothing to blend from, so the first camera is cut to.
    if (!_hasState || _defaultBlend.IsCut()) {
        _blending = false;
        return;
    }
    _blending = true;
    // A copy, so changing the default blend does not disturb the one already running.
    _activeBlend = _defaultBlend;
    _elapsed = 0.0f;
    // Starts from the picture last shown, even halfway through another blend, so an interrupted
    // blend does not jump.
    _from = _state;
}

void CameraBrain::Output(float deltaTime, const Vector3& impulseOffset) {
    if (const VirtualCamera* live = _live.Get()) {
        // Read anew on each update, so a blend homes in on a camera that is itself moving.
        const CameraState target = live->GetState();
        if (_blending) {
            _elapsed += std::max(deltaTime, 0.0f);
            _state = CameraBlend::Mix(_from, target, _activeBlend.Weight(_elapsed));
            if (_elapsed >= _activeBlend.Time) {
                _blending = false;
            }
        } else {
            _state = target;
        }
        _hasState = true;
    } else if (!_hasState) {
        // No camera has been live yet: the object's own pose is adopted once, so the write below
        // leaves it where it stands.
        _state.Position = GetTransform().GetPosition();
        _state.Rotation = GetTransform().GetRotation();
        if (const Camera* camera = GetSceneObject().GetComponent<Camera>()) {
            _state.FieldOfView = camera->GetFieldOfView();
        }
        _hasState = true;
    }
    _impulseOffset = impulseOffset;
    // Shake goes into the output but not into _state; otherwise it would pile up from frame to
    // frame and leak into the next blend's start.
    GetTransform().SetPositionAndRotation(_state.Position + _impulseOffset, _state.Rotation);
    if (Camera* camera = GetSceneObject().GetComponent<Camera>()) {
        camera->SetFieldOfView(_state.FieldOfView);
    }
}

void CameraBrain::OnActivate() {
    CameraRig::Of(GetWorld()).AddBrain(*this);
}

void CameraBrain::OnDeactivate() {
    CameraRig::Of(GetWorld()).RemoveBrain(*this);
}

void CameraBrain::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_defaultBlend", _defaultBlend);
    VisitField(visitor, "_ignoreTimeScale", _ignoreTimeScale);
}

} // namespace Engine
