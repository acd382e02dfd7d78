#pragma once
// A platform bridge for tests: it plays a phone with a scripted vibrator and records every call with
// its arguments ("CallStatic android.os.VibrationEffect.createOneShot(20L, 40)",
// "Call vibrator.vibrate(effect1)", "Release effect1"; objects are named by kind). It knows the
// classes, fields and methods of the build version, the engine's player class, the activity, the
// vibrator service and the vibration-effect class, checks argument types and the platform's amplitude
// rules, and throws PlatformError for anything else or for a name it was told to fail on. Using a
// handle that was released or never handed out is a programming error (std::logic_error).
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/IPlatformBridge.h"

namespace Engine {

// The answers of the recorded phone; they may change between calls.
struct RecordingDevice {
    bool IsAndroid = true;
    // "SDK_INT" of "android.os.Build$VERSION"; "android.os.VibrationEffect" exists from 26.
    std::int32_t ApiLevel = 33;
    // Whether the player class's "currentActivity" holds an activity.
    bool HasActivity = true;
    // Whether the activity's "getSystemService"("vibrator") gives an object.
    bool HasVibratorService = true;
    // The vibrator's "hasVibrator".
    bool HasVibrator = true;
    // The vibrator's "hasAmplitudeControl".
    bool HasAmplitudeControl = true;
    // "DEFAULT_AMPLITUDE" of the effect class: the platform's "device default strength" marker.
    std::int32_t DefaultAmplitude = -1;
};

class RecordingPlatformBridge final : public IPlatformBridge {
public:
    explicit RecordingPlatformBridge(RecordingDevice device = {}) : _device(device) {}

    // The scripted answers, changeable at any time.
    RecordingDevice& Device() { return _device; }
    // Every call so far, in order (IsAndroid is a fact, not a call, and is not recorded).
    const std::vector<std::string>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    // Every later call naming this class, field or method (or "VibrateHandheld") is recorded, then
    // throws PlatformError.
    void FailOn(std::string name) { _failing.insert(std::move(name)); }
    void ClearFailures() { _failing.clear(); }
    // Handles handed out and not yet released.
    std::size_t LiveHandleCount() const { return _live.size(); }
    // Releases of a handle that was not live (double or foreign releases).
    std::size_t InvalidReleaseCount() const { return _invalidReleases; }

    // The bridge's calls, recorded and answered as described above.
    bool IsAndroid() const override { return _device.IsAndroid; }
    PlatformClass FindClass(std::string_view name) override;
    PlatformValue GetStatic(PlatformClass owner, std::string_view field, PlatformType resultType) override;
    PlatformValue CallStatic(PlatformClass owner, std::string_view method, PlatformType resultType,
                             std::span<const PlatformValue> arguments) override;
    PlatformValue Call(PlatformObject target, std::string_view method, PlatformType resultType,
                       std::span<const PlatformValue> arguments) override;
    // Records the release; a handle not live is recorded as "Release ?<id>" and counted.
    void Release(PlatformClass owner) noexcept override;
    void Release(PlatformObject object) noexcept override;
    // Recorded as "VibrateHandheld".
    void VibrateHandheld() override;

private:
    enum class Kind { Class, Activity, Vibrator, Effect };
    struct Entry {
        Kind HandleKind;
        std::string Label;
    };

    std::uint64_t Add(Kind kind, std::string label);
    const Entry& Live(std::uint64_t id, std::string_view use) const;
    std::string Describe(const PlatformValue& value) const;
    std::string DescribeArguments(std::span<const PlatformValue> arguments) const;
    void Record(std::string call);
    void FailIfTold(std::string_view name) const;
    PlatformObject NewObject(Kind kind, std::string label);
    void CheckAmplitude(std::int32_t amplitude, std::int32_t lowest) const;

    PlatformValue AnswerStatic(const std::string& className, std::string_view field, PlatformType resultType);
    PlatformValue AnswerStaticCall(const std::string& className, std::string_view method,
                                   std::span<const PlatformValue> arguments, PlatformType resultType);
    PlatformValue AnswerCall(Kind kind, std::string_view method, std::span<const PlatformValue> arguments,
                             PlatformType resultType);

    RecordingDevice _device;
    std::vector<std::string> _calls;
    std::set<std::string, std::less<>> _failing;
    std::unordered_map<std::uint64_t, Entry> _live;
    std::uint64_t _nextId = 1;
    int _effectsMade = 0;
    std::size_t _invalidReleases = 0;
};

} // namespace Engine
