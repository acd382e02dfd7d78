#pragma once
// The haptics service: plays the vibration presets on a phone and holds the player's vibration
// switch. Nothing vibrates while the switch is off. Main thread only.
#include "framework/vibration/VibrationType.h"

namespace VxFramework {

class Vibration {
public:
    Vibration() = delete;

    // Connects to the phone's vibrator once per run; nothing elsewhere. Never throws.
    static void Init();
    // Plays the preset; nothing while Enabled is false or where there is no vibrator.
    static void Vibrate(VibrationType type);
    // True when the phone's vibrator is connected and reports a vibrator.
    static bool HasVibrator();

    // The player's vibration switch; true from the start.
    static bool Enabled() { return s_enabled; }
    static void SetEnabled(bool enabled) { s_enabled = enabled; }

private:
    static inline bool s_enabled = true;
};

} // namespace VxFramework
