#pragma once
// What an animation sequence does when its object is activated or deactivated. Flag values are
// stored in content; combinations are stored as numbers.
#include <cstdint>

#include "engine/core/Enum.h"

namespace VxFramework {

enum class ActionOnEnable : std::int32_t {
    None = 0,
    Restart = 2,
    Complete = 4,
    PlayFoward = 8,
    PlayBackwards = 16
};

enum class ActionOnDisable : std::int32_t { None = 0, Kill = 2, Pause = 4 };

// True when every bit of flag is set in flags.
constexpr bool HasAction(ActionOnEnable flags, ActionOnEnable flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr bool HasAction(ActionOnDisable flags, ActionOnDisable flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr ActionOnEnable operator|(ActionOnEnable a, ActionOnEnable b) {
    return static_cast<ActionOnEnable>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ActionOnDisable operator|(ActionOnDisable a, ActionOnDisable b) {
    return static_cast<ActionOnDisable>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace VxFramework

ENGINE_ENUM(VxFramework::ActionOnEnable, "ActionOnEnable", "VxFramework.ActionOnEnable",
            {{"None", 0}, {"Restart", 2}, {"Complete", 4}, {"PlayFoward", 8}, {"PlayBackwards", 16}})
ENGINE_ENUM(VxFramework::ActionOnDisable, "ActionOnDisable", "VxFramework.ActionOnDisable",
            {{"None", 0}, {"Kill", 2}, {"Pause", 4}})
