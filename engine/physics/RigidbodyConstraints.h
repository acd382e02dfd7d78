#pragma once
// Axes a Rigidbody may not move along or turn about, in world space; flags to combine with |.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Engine {

enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// Both sets of flags.
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// The flags set in both.
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

// True when every flag of part is set in value.
constexpr bool HasConstraint(RigidbodyConstraints value, RigidbodyConstraints part) {
    return (value & part) == part;
}

} // namespace Engine

// Combinations other than the named ones print as their number.
ENGINE_ENUM(Engine::RigidbodyConstraints, "RigidbodyConstraints", "Engine.RigidbodyConstraints",
            {{"None", 0},
             {"FreezePositionX", 2},
             {"FreezePositionY", 4},
             {"FreezePositionZ", 8},
             {"FreezeRotationX", 16},
             {"FreezeRotationY", 32},
             {"FreezeRotationZ", 64},
             {"FreezePosition", 14},
             {"FreezeRotation", 112},
             {"FreezeAll", 126}})
