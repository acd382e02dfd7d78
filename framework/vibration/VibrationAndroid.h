#pragma once
// The haptics backend of a phone, over the current platform bridge: one-shots and waveforms with
// amplitudes through the platform's vibration effects from API level 26 on, plain millisecond calls
// below it. On any other platform it connects to nothing and every vibration does nothing.
// Platform failures are logged and never thrown: a failed Init leaves the service unconnected and is
// tried again by the next call. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/IPlatformBridge.h"
#include "framework/vibration/VibrationType.h"

namespace VxFramework {

class VibrationAndroid {
public:
    VibrationAndroid(const VibrationAndroid&) = delete;
    VibrationAndroid& operator=(const VibrationAndroid&) = delete;

    // Reads the API level and gets the vibrator service of the current activity, once per run; nothing
    // off a phone. Without an activity it still counts as initialised, with no vibrator.
    static void Init();
    // Plays the preset: Default is the platform's standard buzz, the impacts are one-shots, Success,
    // Failure and Warning play their waveform once. Never cancels a running vibration.
    static void Vibrate(VibrationType type);
    // One vibration of milliseconds at amplitude (1..255; above is 255, negative is full strength,
    // 0 is the device's default strength; ignored below API level 26); cancel stops the running
    // vibration first.
    static void Vibrate(std::int64_t milliseconds, int amplitude, bool cancel);
    // A waveform of alternating off and on times in milliseconds, starting with an off time; repeat is
    // the index to loop from, -1 plays it once. The amplitudes (clamped into 0..255) are used only
    // when there is one per time and the device controls amplitude (so never below API level 26); the
    // caller's arrays are unchanged.
    static void Vibrate(std::span<const std::int64_t> pattern, std::span<const int> amplitudes, int repeat,
                        bool cancel);
    // Plays the platform's predefined effect of this id; nothing below API level 26.
    static void VibrateEffectPredefined(int effectId);
    // True when a vibrator service was found and reports a vibrator.
    static bool HasVibrator();
    // True when a vibrator service was found, the API level is 26 or more and it controls amplitude.
    static bool HasAmplitudeControl();
    // Stops the running vibration, if there is a vibrator.
    static void Cancel();

    // True once Init has connected (or found no activity).
    static bool IsInitialized();
    // The platform's API level read by Init; 1 before.
    static int ApiLevel();
    // Gives the platform objects back and forgets the initialisation, so the next Init starts over;
    // for a bridge change (tests) and shutdown.
    static void Shutdown();

private:
    VibrationAndroid() = default;
    static VibrationAndroid& Instance();

    void Connect(Engine::IPlatformBridge& bridge);
    void Disconnect();
    // The vibration-effect class exists from API level 26.
    bool IsSupportVibrationEffect() const { return _apiLevel > 25; }

    Engine::PlatformObject CreateEffect_OneShot(std::int64_t milliseconds, int amplitude);
    Engine::PlatformObject CreateEffect_Waveform(std::span<const std::int64_t> timings, int repeat);
    Engine::PlatformObject CreateEffect_Waveform(std::span<const std::int64_t> timings,
                                                 std::span<const int> amplitudes, int repeat);
    Engine::PlatformObject CreateEffect_Predefined(int effectId);
    // Plays the effect and releases it, also when the call fails.
    void VibrateEffect(Engine::PlatformObject effect);
    void VibrateLegacy(std::int64_t milliseconds);
    void VibrateLegacy(std::span<const std::int64_t> pattern, int repeat);

    std::int64_t _lightDuration = 20;
    std::int64_t _mediumDuration = 40;
    std::int64_t _heavyDuration = 80;
    int _lightAmplitude = 40;
    int _mediumAmplitude = 120;
    int _heavyAmplitude = 255;
    // Off and on times alternate from an off time of 0; the amplitudes are 0 at the off positions.
    std::vector<std::int64_t> _successPattern{0, _lightDuration, _lightDuration, _heavyDuration};
    std::vector<int> _successPatternAmplitude{0, _lightAmplitude, 0, _heavyAmplitude};
    std::vector<std::int64_t> _warningPattern{0, _heavyDuration, _lightDuration, _mediumDuration};
    std::vector<int> _warningPatternAmplitude{0, _heavyAmplitude, 0, _mediumAmplitude};
    std::vector<std::int64_t> _failurePattern{0,
                                              _mediumDuration,
                                              _lightDuration,
                                              _mediumDuration,
                                              _lightDuration,
                                              _heavyDuration,
                                              _lightDuration,
                                              _lightDuration};
    std::vector<int> _failurePatternAmplitude{0, _mediumAmplitude, 0, _mediumAmplitude,
                                              0, _heavyAmplitude,  0, _lightAmplitude};

    bool _isInitialized = false;
    // The bridge that handed out _vibrator and _vibrationEffectClass.
    Engine::IPlatformBridge* _bridge = nullptr;
    Engine::PlatformObject _vibrator;
    Engine::PlatformClass _vibrationEffectClass;
    int _defaultAmplitude = 255;
    int _apiLevel = 1;
};

} // namespace VxFramework
