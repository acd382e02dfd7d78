/*
 * Builds an ImpulseEvent from the source's current settings and hands it to the world's rig, so
 * later changes to the source do not alter shakes already sent.
 */
#include "engine/camera_rig/ImpulseSource.h"

#include <algorithm>

#include "engine/camera_rig/CameraRig.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

void ImpulseSource::GenerateImpulse(const Vector3& velocity) {
    GenerateImpulseAt(GetTransform().GetPosition(), velocity);
}

void ImpulseSource::GenerateImpulseAt(const Vector3& position, const Vector3& velocity) {
    // A zero duration sends nothing, and returning here also avoids making a rig for it.
    if (!(_duration > 0.0f)) {
        return;
    }
    ImpulseEvent impulse;
    impulse.Shape = _shape;
    impulse.Origin = position;
    impulse.Velocity = velocity * _amplitude;
    impulse.Duration = _duration;
    impulse.DissipationDistance = _dissipationDistance;
    impulse.StartTime = GetWorld().GetTime().TimeSinceStart;
    CameraRig::Of(GetWorld()).AddImpulse(impulse);
}

void ImpulseSource::SetDuration(float seconds) {
    _duration = std::max(seconds, 0.0f);
}

void ImpulseSource::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_shape", _shape);
    VisitField(visitor, "_amplitude", _amplitude);
    VisitField(visitor, "_duration", _duration);
    VisitField(visitor, "_defaultVelocity", _defaultVelocity);
    VisitField(visitor, "_dissipationDistance", _dissipationDistance);
    if (visitor.IsLoading()) {
        // Loading writes _duration directly, so it is passed through the setter to turn a negative
        // value into 0.
        SetDuration(_duration);
    }
}

} // namespace Engine
