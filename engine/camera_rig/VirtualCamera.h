#pragma once
// A camera placement the CameraBrain can show: the enabled virtual camera with the highest priority is
// live; among equal priorities the one most recently raised (enabled, given a new priority, or
// Prioritize) wins. Virtual cameras update late in the frame (see CameraRig), after every late
// callback, so they see the frame's final positions.
//
// The camera's own transform carries its state. Body: with a follow target it moves to the target's
// position plus FollowOffset (world axes), approaching it with FollowDamping (seconds, 0 = at once);
// without one it stays where its transform is. Aim: None keeps the transform's rotation; LookAt faces
// the look-at target; Pov turns by a look input, yaw += x * horizontal gain and pitch -= y * vertical
// gain (degrees per unit of input, per frame: the input is a per-frame delta such as a drag or mouse
// movement), with pitch clamped to [PitchMin, PitchMax] (positive pitch looks down). The look input
// only turns the camera while it is live.
//
// Content fields: "_priority" (10), "_follow", "_lookAt" (transforms), "_fieldOfView" (60),
// "_followOffset", "_followDamping" (0), "_aim" (None), "_horizontalGain", "_verticalGain" (1),
// "_pitchMin" (-70), "_pitchMax" (70), "_lookActions" (an InputActionAsset), "_lookActionName" ("Look").
#include <cstdint>
#include <string>

#include "engine/camera_rig/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/input/InputActionAsset.h"
#include "engine/math/Vector.h"

namespace Engine {

class InputAction;
class Transform;

enum class VirtualCameraAim { None, LookAt, Pov };
enum class PovAxis { Horizontal, Vertical };

class VirtualCamera final : public Component {
    ENGINE_OBJECT_TYPE(VirtualCamera, "Engine.VirtualCamera", Component)
public:
    static constexpr int DefaultPriority = 10;

    // Higher shows first (the game uses 1 for on and -1 for off).
    int GetPriority() const { return _priority; }
    // A changed priority also raises the camera among its equals.
    void SetPriority(int priority);
    // Raises the camera among those of equal priority.
    void Prioritize();
    // True while some brain shows this camera (or blends to it).
    bool IsLive() const;

    // The target followed; null (or destroyed) leaves the camera where it is.
    Transform* GetFollow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }
    // The target faced with the LookAt aim.
    Transform* GetLookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }

    // Vertical field of view, degrees.
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Added to the follow target's position, world axes.
    const Vector3& GetFollowOffset() const { return _followOffset; }
    void SetFollowOffset(const Vector3& offset) { _followOffset = offset; }
    // Seconds to close most of the distance to the follow point; 0 or less follows at once.
    float GetFollowDamping() const { return _followDamping; }
    void SetFollowDamping(float seconds) { _followDamping = seconds; }
    // How the camera turns (see the header comment).
    VirtualCameraAim GetAim() const { return _aim; }
    void SetAim(VirtualCameraAim aim) { _aim = aim; }

    // Pov: current yaw (-180, 180] and pitch, degrees.
    float GetYaw() const { return _yaw; }
    float GetPitch() const { return _pitch; }
    // Pov: sets yaw and pitch (pitch clamped), turning the camera at once.
    void SetYawPitch(float yaw, float pitch);
    // Pov: degrees per unit of look input on the axis; readable and writable (look sensitivity).
    float GetAxisGain(PovAxis axis) const;
    void SetAxisGain(PovAxis axis, float gain);
    // Pov: the pitch limits, degrees.
    float GetPitchMin() const { return _pitchMin; }
    float GetPitchMax() const { return _pitchMax; }
    // Limits of the pitch; min above max throws std::invalid_argument.
    void SetPitchRange(float min, float max);
    // Pov: the action read as the look input (a Vector2 per-frame delta); overrides the content's.
    // The action must outlive its use (an asset's actions live with the asset).
    void SetLookInput(const InputAction* action) { _lookInput = action; }
    // The look input in use: the one set, else the content's named action, else null.
    const InputAction* GetLookInput() const;

    // Puts the camera at the position and rotation at once (no damping). With the Pov aim its yaw and
    // pitch are taken from the rotation (pitch clamped, roll dropped), so later input turns from there.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);
    // The placement proposed to the brain: the transform's world position and rotation, and the field
    // of view.
    CameraState GetState() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class CameraRig;

    // Moves and turns the camera for the frame; live cameras also take the look input.
    void UpdateState(float deltaTime, bool live);
    void TakeYawPitchFrom(const Quaternion& rotation);

    int _priority = DefaultPriority;
    Handle<Transform> _follow;
    Handle<Transform> _lookAt;
    float _fieldOfView = 60.0f;
    Vector3 _followOffset{0.0f};
    float _followDamping = 0.0f;
    VirtualCameraAim _aim = VirtualCameraAim::None;
    float _horizontalGain = 1.0f;
    float _verticalGain = 1.0f;
    float _pitchMin = -70.0f;
    float _pitchMax = 70.0f;
    Handle<InputActionAsset> _lookActions;
    std::string _lookActionName = "Look";

    const InputAction* _lookInput = nullptr;
    float _yaw = 0.0f;
    float _pitch = 0.0f;
    // Raise order among equal priorities; higher is more recent.
    std::uint64_t _raisedStamp = 0;
    // The next update places the camera without damping.
    bool _snap = true;
};

} // namespace Engine

ENGINE_ENUM(Engine::VirtualCameraAim, "VirtualCameraAim", "Engine.VirtualCameraAim",
            {{"None", 0}, {"LookAt", 1}, {"Pov", 2}})
ENGINE_ENUM(Engine::PovAxis, "PovAxis", "Engine.PovAxis", {{"Horizontal", 0}, {"Vertical", 1}})
