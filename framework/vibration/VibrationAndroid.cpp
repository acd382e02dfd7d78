/*
 * Drives the phone's vibrator through the platform bridge from one lazily built instance that
 * holds the bridge, the vibrator, the effect class and the API level. The playing methods that
 * take durations, patterns or effect ids call Init first, then ask HasVibrator, and only then
 * touch the platform. From there a request goes either through a created effect object or through
 * the legacy millisecond calls, depending on the API level that Connect read. Bridge calls made
 * while playing run inside Guarded, so a platform error ends in the log and the caller carries on.
 */
#include "framework/vibration/VibrationAndroid.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Handheld.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/ScopedPlatformHandle.h"

namespace VxFramework {

namespace {

// Full strength on the platform's 1..255 scale; also what _defaultAmplitude falls back to while no
// device value has been read.
constexpr int MaxAmplitude = 255;

// A failing platform call must not reach game code that merely asked for a buzz.
template <class TAction>
void Guarded(std::string_view context, TAction&& action) {
    // Only PlatformError is swallowed; other exceptions still reach the caller. An action that
    // fails midway leaves its captured result at the value set before the call, which is how the
    // queries below come to answer false.
    try {
        action();
    } catch (const Engine::PlatformError& error) {
        Engine::Log::Exception(error, context);
    }
}

} // namespace

VibrationAndroid& VibrationAndroid::Instance() {
    static VibrationAndroid s_instance;
    return s_instance;
}

void VibrationAndroid::Init() {
    VibrationAndroid& self = Instance();
    // Nearly every playing call comes through here, so a finished connection has to return at
    // once.
    if (self._isInitialized) {
        return;
    }
    Engine::IPlatformBridge& bridge = Engine::PlatformBridge::Current();
    // _isInitialized stays false here, so later calls repeat this check. _vibrator stays empty as
    // well, which makes HasVibrator answer false and stops the callers.
    if (!bridge.IsAndroid()) {
        return;
    }
    try {
        self.Connect(bridge);
    } catch (const Engine::PlatformError& error) {
        // Connect may have stored some objects before it threw. They are released first so that
        // the next Init starts from an empty state.
        self.Disconnect();
        Engine::Log::Exception(error, "Vibration.Init");
    }
}

void VibrationAndroid::Connect(Engine::IPlatformBridge& bridge) {
    // Stored before anything is acquired, because Disconnect needs it to release whatever was
    // obtained if a later step throws.
    _bridge = &bridge;
    {
        // VERSION is a class nested in Build, hence the $ in its name. The inner scope gives the
        // class handle back as soon as the number is read.
        Engine::ScopedPlatformHandle version(bridge, bridge.FindClass("android.os.Build$VERSION"));
        _apiLevel = bridge.GetStaticInt(version.Get(), "SDK_INT");
    }
    Engine::ScopedPlatformHandle player(bridge, bridge.FindClass(Engine::IPlatformBridge::PlayerClassName));
    Engine::ScopedPlatformHandle activity(bridge, bridge.GetStaticObject(player.Get(), "currentActivity"));
    // Without an activity the effect class stays empty too, even on a new API level; the playing
    // methods ask HasVibrator before they use it.
    if (activity) {
        _vibrator = bridge.CallObject(activity.Get(), "getSystemService", {"vibrator"});
        // Depends on _apiLevel having been read above; at its initial value of 1 this test would
        // be false.
        if (IsSupportVibrationEffect()) {
            _vibrationEffectClass = bridge.FindClass("android.os.VibrationEffect");
            // The platform's "device default strength" marker, kept as it is: clamping it into 1..255
            // would turn the default into the weakest buzz.
            _defaultAmplitude = bridge.GetStaticInt(_vibrationEffectClass, "DEFAULT_AMPLITUDE");
        }
    }
    // Set last, so an exception in any step above leaves the service open to another attempt.
    _isInitialized = true;
}

void VibrationAndroid::Disconnect() {
    // A null bridge means nothing was acquired, so this also works before Init and when called
    // twice. The objects go back through the bridge that supplied them, before the fields are
    // cleared.
    if (_bridge != nullptr) {
        _bridge->Release(_vibrator);
        _bridge->Release(_vibrationEffectClass);
    }
    _vibrator = {};
    _vibrationEffectClass = {};
    _bridge = nullptr;
    // These are the values of a fresh instance; level 1 also turns the effect path off until the
    // level is read again.
    _defaultAmplitude = MaxAmplitude;
    _apiLevel = 1;
    _isInitialized = false;
}

void VibrationAndroid::Shutdown() {
    Instance().Disconnect();
}

bool VibrationAndroid::IsInitialized() {
    return Instance()._isInitialized;
}

int VibrationAndroid::ApiLevel() {
    return Instance()._apiLevel;
}

void VibrationAndroid::Vibrate(VibrationType type) {
    VibrationAndroid& self = Instance();
    switch (type) {
    // Goes straight to the engine's own call, so it needs neither the connection nor a HasVibrator
    // check.
    case VibrationType::Default:
        Engine::Handheld::Vibrate();
        return;
    case VibrationType::ImpactLight:
        Vibrate(self._lightDuration, self._lightAmplitude, false);
        return;
    case VibrationType::ImpactMedium:
        Vibrate(self._mediumDuration, self._mediumAmplitude, false);
        return;
    case VibrationType::ImpactHeavy:
        Vibrate(self._heavyDuration, self._heavyAmplitude, false);
        return;
    // With the preset values this is 0 ms off, 20 ms on at 40, 20 ms off and 80 ms on at 255, 120
    // ms in all.
    case VibrationType::Success:
        Vibrate(self._successPattern, self._successPatternAmplitude, -1, false);
        return;
    case VibrationType::Failure:
        Vibrate(self._failurePattern, self._failurePatternAmplitude, -1, false);
        return;
    case VibrationType::Warning:
        Vibrate(self._warningPattern, self._warningPatternAmplitude, -1, false);
        return;
    }
    // Each case returns, so only a number outside the enum, such as 7 cast to the type, gets here.
    Engine::Log::Error("Vibration: unknown vibration type " + Engine::EnumToString(type));
}

void VibrationAndroid::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
    Init();
    if (!HasVibrator()) {
        return;
    }
    if (cancel) {
        Cancel();
    }
    VibrationAndroid& self = Instance();
    Guarded("Vibration.Vibrate", [&] {
        if (!self.IsSupportVibrationEffect()) {
            self.VibrateLegacy(milliseconds);
            return;
        }
        int used = 0;
        // For example, -1 gives 255, 0 gives the device default, 40 stays 40 and 300 becomes 255.
        // Without amplitude control even 40 becomes 255. A failed capability query counts as no
        // control, so the buzz is still played.
        if (amplitude < 0 || !HasAmplitudeControl()) {
            used = MaxAmplitude;
        } else if (amplitude == 0) {
            used = self._defaultAmplitude;
        } else {
            used = std::min(amplitude, MaxAmplitude);
        }
        self.VibrateEffect(self.CreateEffect_OneShot(milliseconds, used));
    });
}

void VibrationAndroid::Vibrate(std::span<const std::int64_t> pattern, std::span<const int> amplitudes,
                               int repeat, bool cancel) {
    Init();
    if (!HasVibrator()) {
        return;
    }
    // A clamped copy: the caller's arrays (the presets among them) stay as they are, and an off
    // position keeps amplitude 0 instead of buzzing faintly.
    std::vector<int> used;
    // Both arrays must have the same length for the platform's waveform call. On a mismatch the
    // amplitudes are dropped and the timings still play.
    const bool useAmplitudes =
        !amplitudes.empty() && HasAmplitudeControl() && amplitudes.size() == pattern.size();
    if (useAmplitudes) {
        used.reserve(amplitudes.size());
        for (int amplitude : amplitudes) {
            // {-5, 120, 300} becomes {0, 120, 255}. Unlike in the one-shot, a negative value means
            // silence here, not full strength, and 0 is not the device default.
            used.push_back(std::clamp(amplitude, 0, MaxAmplitude));
        }
    }
    if (cancel) {
        Cancel();
    }
    VibrationAndroid& self = Instance();
    Guarded("Vibration.Vibrate", [&] {
        if (!self.IsSupportVibrationEffect()) {
            self.VibrateLegacy(pattern, repeat);
            return;
        }
        self.VibrateEffect(useAmplitudes ? self.CreateEffect_Waveform(pattern, used, repeat)
                                         : self.CreateEffect_Waveform(pattern, repeat));
    });
}

void VibrationAndroid::VibrateEffectPredefined(int effectId) {
    Init();
    VibrationAndroid& self = Instance();
    // The level is tested first, which spares a platform call on old devices.
    if (!self.IsSupportVibrationEffect() || !HasVibrator()) {
        return;
    }
    Guarded("Vibration.VibrateEffectPredefined",
            [&] { self.VibrateEffect(self.CreateEffect_Predefined(effectId)); });
}

bool VibrationAndroid::HasVibrator() {
    VibrationAndroid& self = Instance();
    // _vibrator is only set while _bridge is, so this test also protects the dereference below.
    // The answer is asked afresh on each call and not cached.
    if (!self._vibrator) {
        return false;
    }
    bool result = false;
    Guarded("Vibration.HasVibrator",
            [&] { result = self._bridge->CallBool(self._vibrator, "hasVibrator", {}); });
    return result;
}

bool VibrationAndroid::HasAmplitudeControl() {
    VibrationAndroid& self = Instance();
    // The platform method queried below exists only from API level 26.
    if (!self._vibrator || !self.IsSupportVibrationEffect()) {
        return false;
    }
    bool result = false;
    Guarded("Vibration.HasAmplitudeControl",
            [&] { result = self._bridge->CallBool(self._vibrator, "hasAmplitudeControl", {}); });
    return result;
}

// Does not connect by itself: before a successful Init there is no vibrator, and the call does
// nothing.
void VibrationAndroid::Cancel() {
    VibrationAndroid& self = Instance();
    if (!self._vibrator) {
        return;
    }
    Guarded("Vibration.Cancel", [&] { self._bridge->CallVoid(self._vibrator, "cancel", {}); });
}

Engine::PlatformObject VibrationAndroid::CreateEffect_OneShot(std::int64_t milliseconds, int amplitude) {
    return _bridge->CallStaticObject(_vibrationEffectClass, "createOneShot", {milliseconds, amplitude});
}

Engine::PlatformObject VibrationAndroid::CreateEffect_Waveform(std::span<const std::int64_t> timings,
                                                               int repeat) {
    return _bridge->CallStaticObject(_vibrationEffectClass, "createWaveform",
                                     {std::vector<std::int64_t>(timings.begin(), timings.end()), repeat});
}

// The timings and amplitudes must already be equal in length and clamped, which the waveform
// Vibrate sees to before calling.
Engine::PlatformObject VibrationAndroid::CreateEffect_Waveform(std::span<const std::int64_t> timings,
                                                               std::span<const int> amplitudes, int repeat) {
    return _bridge->CallStaticObject(_vibrationEffectClass, "createWaveform",
                                     {std::vector<std::int64_t>(timings.begin(), timings.end()),
                                      std::vector<std::int32_t>(amplitudes.begin(), amplitudes.end()),
                                      repeat});
}

Engine::PlatformObject VibrationAndroid::CreateEffect_Predefined(int effectId) {
    return _bridge->CallStaticObject(_vibrationEffectClass, "createPredefined", {effectId});
}

void VibrationAndroid::VibrateEffect(Engine::PlatformObject effect) {
    // The scoped handle takes ownership, so callers pass a newly created effect straight in and
    // keep no copy.
    Engine::ScopedPlatformHandle owned(*_bridge, effect);
    _bridge->CallVoid(_vibrator, "vibrate", {owned.Get()});
}

void VibrationAndroid::VibrateLegacy(std::int64_t milliseconds) {
    _bridge->CallVoid(_vibrator, "vibrate", {milliseconds});
}

void VibrationAndroid::VibrateLegacy(std::span<const std::int64_t> pattern, int repeat) {
    _bridge->CallVoid(_vibrator, "vibrate",
                      {std::vector<std::int64_t>(pattern.begin(), pattern.end()), repeat});
}

} // namespace VxFramework
