#include "framework/vibration/Vibration.h"

#include "framework/vibration/VibrationAndroid.h"

namespace VxFramework {

void Vibration::Init() {
    VibrationAndroid::Init();
}

void Vibration::Vibrate(VibrationType type) {
    // The player's "vibration off" must hold for every preset, the platform's default buzz included.
    if (!s_enabled) {
        return;
    }
    VibrationAndroid::Vibrate(type);
}

bool Vibration::HasVibrator() {
    return VibrationAndroid::HasVibrator();
}

} // namespace VxFramework
