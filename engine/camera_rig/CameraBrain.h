#pragma once
// Drives the Camera on its object from the virtual cameras: the live one is the enabled virtual camera
// of highest priority (ties: the most recently raised), and on a change the brain blends from what it
// showed to the new camera with DefaultBlend (content, else EaseInOut over 0.5 s; the first live camera
// is cut to). Each late update (see CameraRig) it writes the shown position and rotation into its
// transform and the field of view into its Camera, with the shake of an ImpulseListener beside it added.
// Only the world camera has a brain; a GUI camera (an orthographic Camera) is left alone.
// Content fields: "_defaultBlend" ({"style", "time"}), "_ignoreTimeScale" (false).
#include "engine/camera_rig/CameraBlend.h"
#include "engine/camera_rig/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace Engine {

class VirtualCamera;

class CameraBrain final : public Component {
    ENGINE_OBJECT_TYPE(CameraBrain, "Engine.CameraBrain", Component)
public:
    // The camera shown (or blended to) at the last update; null before the first or with none enabled.
    VirtualCamera* GetLiveCamera() const { return _live.Get(); }
    // True while a blend to the live camera runs.
    bool IsBlending() const { return _blending; }
    // Elapsed over total time of the running blend, in [0, 1]; 1 when none runs.
    float GetBlendProgress() const;
    // What the camera shows: position (shake included), rotation, field of view.
    CameraState GetCurrentState() const;
    // The shake added at the last update.
    const Vector3& GetImpulseOffset() const { return _impulseOffset; }

    const CameraBlend& GetDefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(const CameraBlend& blend) { _defaultBlend = blend; }
    // Blends on real time when set (they go on at time scale 0), else on scaled time.
    bool GetIgnoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class CameraRig;

    // Makes the camera live, starting a blend or cutting.
    void SetLive(VirtualCamera* camera);
    // Advances the blend and writes the result with the shake to the transform and Camera.
    void Output(float deltaTime, const Vector3& impulseOffset);

    CameraBlend _defaultBlend;
    bool _ignoreTimeScale = false;

    Handle<VirtualCamera> _live;
    bool _hasState = false;
    bool _blending = false;
    CameraBlend _activeBlend;
    float _elapsed = 0.0f;
    CameraState _from;
    // Shown without the shake.
    CameraState _state;
    Vector3 _impulseOffset{0.0f};
};

} // namespace Engine
