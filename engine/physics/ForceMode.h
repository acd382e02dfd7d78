#pragma once
// How Rigidbody::AddForce and AddTorque read their vector. Force and Acceleration act over the next
// fixed step (they accumulate until it runs); Impulse and VelocityChange change the velocity at once.
// Mass-independent modes ignore the body's mass (or inertia, for torques).
#include "engine/core/Enum.h"

namespace Engine {

enum class ForceMode {
    // Newtons (torque: newton-metres), spread over the step: dv = F / m x dt.
    Force = 0,
    // Units per second squared, whatever the mass: dv = a x dt.
    Acceleration = 5,
    // Newton-seconds, at once: dv = J / m.
    Impulse = 1,
    // Units per second, at once, whatever the mass: dv = v.
    VelocityChange = 2,
};

} // namespace Engine

ENGINE_ENUM(Engine::ForceMode, "ForceMode", "Engine.ForceMode",
            {{"Force", 0}, {"Acceleration", 5}, {"Impulse", 1}, {"VelocityChange", 2}})
