#pragma once
// One camera shake in flight: the displacement it adds to a listening brain's camera over its duration.
// The signal is a fixed function of time (no randomness), zero at the start and at the end, so a shake
// always settles exactly: Bump one push out and back; Explosion a fast oscillation dying away; Rumble a
// steady oscillation that fades in and out.
#include "engine/core/Enum.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class ImpulseShape { Bump, Explosion, Rumble };

struct ImpulseEvent {
    ImpulseShape Shape = ImpulseShape::Bump;
    // Where the impulse came from, world space.
    Vector3 Origin{0.0f};
    // Direction and size of the largest displacement (the source's amplitude applied), scene units.
    Vector3 Velocity{0.0f};
    // Seconds the shake lasts.
    float Duration = 0.2f;
    // Listeners this far from the origin feel nothing, nearer ones proportionally more; 0 reaches all.
    float DissipationDistance = 0.0f;
    // Scaled seconds since start of the process when it began.
    double StartTime = 0.0;

    // The displacement felt at the listener's position at the given time; zero outside the duration.
    Vector3 Displacement(double now, const Vector3& listener) const;
    // True once the shake is over.
    bool IsOver(double now) const { return now - StartTime >= static_cast<double>(Duration); }
};

} // namespace Engine

ENGINE_ENUM(Engine::ImpulseShape, "ImpulseShape", "Engine.ImpulseShape",
            {{"Bump", 0}, {"Explosion", 1}, {"Rumble", 2}})
