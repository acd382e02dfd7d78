/*
 * Numbers the presets explicitly and registers the same name and number pairs with the engine's
 * enum support, so both lists have to change together.
 */
#pragma once
// The vibration presets of the haptics service.
#include "engine/core/Enum.h"

namespace VxFramework {

// VibrationAndroid::Vibrate needs a case for each value; one without a case is only logged.
enum class VibrationType : int {
    Default = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Failure = 5,
    Warning = 6,
};

} // namespace VxFramework

ENGINE_ENUM(VxFramework::VibrationType, "VibrationType", "VxFramework.VibrationType",
            {{"Default", 0},
             {"ImpactLight", 1},
             {"ImpactMedium", 2},
             {"ImpactHeavy", 3},
             {"Success", 4},
             {"Failure", 5},
             {"Warning", 6}})
