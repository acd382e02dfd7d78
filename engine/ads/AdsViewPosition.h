#pragma once
// Where the ad-mediation service places a banner or rectangle on the screen. The publisher's
// facade and the game's banner component pass these values on unchanged.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Engine {

enum class AdsViewPosition : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

} // namespace Engine

ENGINE_ENUM(Engine::AdsViewPosition, "AdsViewPosition", "Engine.AdsViewPosition",
            {{"TopLeft", 0},
             {"TopCenter", 1},
             {"TopRight", 2},
             {"Centered", 3},
             {"CenterLeft", 4},
             {"CenterRight", 5},
             {"BottomLeft", 6},
             {"BottomCenter", 7},
             {"BottomRight", 8}});
