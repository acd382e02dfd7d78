#pragma once
// How a looping tween starts its next loop.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Engine {

enum class LoopType : std::uint8_t {
    // Each loop plays from the start again.
    Restart,
    // Loops alternate forwards and backwards.
    Yoyo,
    // Each loop continues from where the previous one ended, adding the whole change again
    // (sequences loop as Restart).
    Incremental
};

} // namespace Engine

ENGINE_ENUM(Engine::LoopType, "LoopType", "Engine.LoopType",
            {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}})
