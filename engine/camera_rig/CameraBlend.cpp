/*
 * Turns elapsed time into a blend weight and mixes two camera states by it.
 */
#include "engine/camera_rig/CameraBlend.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

namespace Engine {

float CameraBlend::Weight(float elapsed) const {
    // Testing for a cut first also keeps a zero Time out of the division below.
    if (IsCut() || elapsed >= Time) {
        return 1.0f;
    }
    const float t = std::clamp(elapsed / Time, 0.0f, 1.0f);
    // Smoothstep has zero slope at both ends: a quarter of the way in it gives 0.0625 * 2.5 =
    // 0.156, halfway 0.5.
    return Style == CameraBlendStyle::Linear ? t : t * t * (3.0f - 2.0f * t);
}

CameraState CameraBlend::Mix(const CameraState& from, const CameraState& to, float weight) {
    // Returns the target itself, so a finished blend carries no rounding error.
    if (weight >= 1.0f) {
        return to;
    }
    CameraState state;
    state.Position = Vec::Lerp(from.Position, to.Position, weight);
    state.Rotation = Quat::Slerp(from.Rotation, to.Rotation, weight);
    state.FieldOfView = Mathf::Lerp(from.FieldOfView, to.FieldOfView, weight);
    return state;
}

void CameraBlend::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "style", Style);
    VisitField(visitor, "time", Time);
}

} // namespace Engine
