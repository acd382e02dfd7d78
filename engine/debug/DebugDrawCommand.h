#pragma once
// One recorded debug-draw call (RecordingDebugDraw). Fields a shape does not use keep their defaults.
#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class DebugShape { Line, Box, Sphere, Capsule, Arrow, Text };

struct DebugDrawCommand {
    DebugShape Shape = DebugShape::Line;
    // Line and arrow: from; box and sphere: centre; capsule: first end; text: anchor.
    Vector3 A{0.0f};
    // Line and arrow: to; capsule: second end.
    Vector3 B{0.0f};
    // Box: half-size along each local axis.
    Vector3 HalfExtents{0.0f};
    // Box: rotation of its axes.
    Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Sphere and capsule.
    float Radius = 0.0f;
    // Text.
    std::string Text;
    Engine::Color Color;
    float Duration = 0.0f;
    // The current world's frame count when recorded (0 without a world).
    std::uint64_t Frame = 0;
};

} // namespace Engine

ENGINE_ENUM(Engine::DebugShape, "DebugShape", "Engine.DebugShape",
            {{"Line", 0}, {"Box", 1}, {"Sphere", 2}, {"Capsule", 3}, {"Arrow", 4}, {"Text", 5}})
