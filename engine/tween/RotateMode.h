#pragma once
// How a rotation tween reads its Euler end value (degrees).
#include "engine/core/Enum.h"

namespace Engine {

enum class RotateMode {
    // The end is an orientation, reached along the shortest arc (never a full turn or more).
    Fast,
    // The end is an angle triple reached angle by angle, so 720 on y turns twice.
    FastBeyond360,
    // The end is a turn added about the axes of the space the tween writes in (world, or the
    // parent's for a local tween).
    WorldAxisAdd,
    // The end is a turn added about the target's own axes.
    LocalAxisAdd
};

} // namespace Engine

ENGINE_ENUM(Engine::RotateMode, "RotateMode", "Engine.RotateMode",
            {{"Fast", 0}, {"FastBeyond360", 1}, {"WorldAxisAdd", 2}, {"LocalAxisAdd", 3}})
