/*
 * Turns a shake's age and a listener's distance into an offset: the age becomes a fraction from 0
 * to 1, the shape's wave gives a signed factor, and distance fades it linearly.
 */
#include "engine/camera_rig/ImpulseEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

namespace Engine {
namespace {

// Oscillations over a whole shake.
constexpr float ExplosionCycles = 4.0f;
constexpr float RumbleCycles = 6.0f;

float Signal(ImpulseShape shape, float u) {
    switch (shape) {
    case ImpulseShape::Bump:
        return std::sin(Mathf::Pi * u);
    case ImpulseShape::Explosion:
        return std::sin(2.0f * Mathf::Pi * ExplosionCycles * u) * (1.0f - u) * (1.0f - u);
    case ImpulseShape::Rumble:
        return std::sin(2.0f * Mathf::Pi * RumbleCycles * u) * std::sin(Mathf::Pi * u);
    }
    return 0.0f;
}

} // namespace

Vector3 ImpulseEvent::Displacement(double now, const Vector3& listener) const {
    const double elapsed = now - StartTime;
    // The negated test also turns away a NaN duration, and keeps the division below from dividing
    // by zero.
    if (!(Duration > 0.0f) || elapsed <= 0.0 || elapsed >= static_cast<double>(Duration)) {
        return Vector3(0.0f);
    }
    float reach = 1.0f;
    if (DissipationDistance > 0.0f) {
        // With a distance of 10, a listener 4 away feels 0.6 of the shake; past 10 the factor
        // stays at 0 instead of turning negative.
        reach = std::max(0.0f, 1.0f - Vec::Distance(listener, Origin) / DissipationDistance);
    }
    const float u = static_cast<float>(elapsed / static_cast<double>(Duration));
    return Velocity * (Signal(Shape, u) * reach);
}

} // namespace Engine
