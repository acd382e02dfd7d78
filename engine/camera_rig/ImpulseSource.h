#pragma once
// Sends camera shakes: each GenerateImpulse starts one shake of the source's shape, amplitude and
// duration, from the source's position, felt by every brain with an ImpulseListener (see CameraRig).
// Shakes run on scaled time.
// Content fields: "_shape" (Bump), "_amplitude" (1), "_duration" (0.2), "_defaultVelocity" ((0, -1, 0)),
// "_dissipationDistance" (0: felt everywhere).
#include "engine/camera_rig/ImpulseEvent.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class ImpulseSource final : public Component {
    ENGINE_OBJECT_TYPE(ImpulseSource, "Engine.ImpulseSource", Component)
public:
    // A shake along the default velocity.
    void GenerateImpulse() { GenerateImpulse(_defaultVelocity); }
    // A shake along the velocity (direction and size, scaled by the amplitude).
    void GenerateImpulse(const Vector3& velocity);
    // As GenerateImpulse, from another position.
    void GenerateImpulseAt(const Vector3& position, const Vector3& velocity);

    // The signal of the shakes sent.
    ImpulseShape GetShape() const { return _shape; }
    void SetShape(ImpulseShape shape) { _shape = shape; }
    // Scales the velocity: the largest displacement in scene units per unit of velocity.
    float GetAmplitude() const { return _amplitude; }
    void SetAmplitude(float amplitude) { _amplitude = amplitude; }
    // Seconds a shake lasts (values below 0 are stored as 0, which sends nothing).
    float GetDuration() const { return _duration; }
    void SetDuration(float seconds);
    // The velocity of GenerateImpulse().
    const Vector3& GetDefaultVelocity() const { return _defaultVelocity; }
    void SetDefaultVelocity(const Vector3& velocity) { _defaultVelocity = velocity; }
    // Distance from the source at which a shake is no longer felt; 0 or less: felt everywhere.
    float GetDissipationDistance() const { return _dissipationDistance; }
    void SetDissipationDistance(float distance) { _dissipationDistance = distance; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    ImpulseShape _shape = ImpulseShape::Bump;
    float _amplitude = 1.0f;
    float _duration = 0.2f;
    Vector3 _defaultVelocity{0.0f, -1.0f, 0.0f};
    float _dissipationDistance = 0.0f;
};

} // namespace Engine
