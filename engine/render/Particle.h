#pragma once
// One live particle of a ParticleSystem, simulated as a point: a front end draws it as a billboard of
// the system's start size and colour.
#include "engine/math/Vector.h"

namespace Engine {

struct Particle {
    // World position.
    Vector3 Position{0.0f};
    // World velocity, scene units per second.
    Vector3 Velocity{0.0f};
    // Seconds lived so far; the particle dies once Age reaches Lifetime.
    float Age = 0.0f;
    float Lifetime = 0.0f;
};

} // namespace Engine
