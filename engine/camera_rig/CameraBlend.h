#pragma once
// How a brain goes over to a newly live virtual camera: at once (Cut), or over Time seconds, linearly or
// easing in and out (smoothstep). Content: {"style": "EaseInOut", "time": 0.5}; the default is
// EaseInOut over 0.5 s.
#include "engine/camera_rig/CameraState.h"
#include "engine/core/Enum.h"

namespace Engine {

class FieldVisitor;

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

struct CameraBlend {
    static constexpr float DefaultTime = 0.5f;

    CameraBlendStyle Style = CameraBlendStyle::EaseInOut;
    // Seconds; 0 or less cuts.
    float Time = DefaultTime;

    // True when the blend switches at once.
    bool IsCut() const { return Style == CameraBlendStyle::Cut || !(Time > 0.0f); }
    // The weight of the new camera after elapsed seconds: 0 at the start, exactly 1 from Time on.
    float Weight(float elapsed) const;
    // The state between from (weight 0) and to (weight 1).
    static CameraState Mix(const CameraState& from, const CameraState& to, float weight);

    void VisitFields(FieldVisitor& visitor);
};

} // namespace Engine

ENGINE_ENUM(Engine::CameraBlendStyle, "CameraBlendStyle", "Engine.CameraBlendStyle",
            {{"Cut", 0}, {"EaseInOut", 1}, {"Linear", 2}})
