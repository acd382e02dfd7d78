#pragma once
// How Rigidbody2D::AddForce reads its vector: Force accumulates until the next fixed step, Impulse
// changes the velocity at once.
#include "engine/core/Enum.h"

namespace Engine {

enum class ForceMode2D {
    // Newtons, spread over the next step.
    Force = 0,
    // Newton-seconds, at once: dv = J / m.
    Impulse = 1,
};

} // namespace Engine

ENGINE_ENUM(Engine::ForceMode2D, "ForceMode2D", "Engine.ForceMode2D", {{"Force", 0}, {"Impulse", 1}})
