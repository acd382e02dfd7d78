/*
 * Plays a phone's platform from a scripted device and a table of live handles. A call through a
 * handle first looks the handle up, then records its text, then fails if its name was marked for
 * failure, and last computes the answer from the device's present settings. Because of that order
 * a refused or failing call still shows in the record, while one made through a dead handle throws
 * before it is recorded. Answers that give objects add new entries to the table, and Release takes
 * them out again.
 */
#include "engine/platform/RecordingPlatformBridge.h"

#include <stdexcept>

#include "engine/platform/PlatformError.h"

namespace Engine {

namespace {

constexpr std::string_view BuildVersionClass = "android.os.Build$VERSION";
constexpr std::string_view VibrationEffectClass = "android.os.VibrationEffect";
constexpr std::int32_t FirstEffectApiLevel = 26;
constexpr std::int32_t MaxAmplitude = 255;

// Needs the same count and the same types in order, with no widening: (20L, 40) matches {Long,
// Int}, but (20, 40) does not.
bool Matches(std::span<const PlatformValue> arguments, std::initializer_list<PlatformType> types) {
    if (arguments.size() != types.size()) {
        return false;
    }
    std::size_t i = 0;
    for (PlatformType type : types) {
        if (arguments[i++].Type() != type) {
            return false;
        }
    }
    return true;
}

// Passes value through once its type equals the one the caller asked for. Some callers drop the
// result and use it purely as a check before creating an object, so that a wrong result type
// leaves no live handle behind.
PlatformValue Returning(PlatformValue value, PlatformType resultType, std::string_view member) {
    if (value.Type() != resultType) {
        throw PlatformError(std::string(member) + " gives " + std::string(PlatformTypeName(value.Type())) +
                            ", not " + std::string(PlatformTypeName(resultType)));
    }
    return value;
}

// Being noreturn, it can end the Answer methods, which have no value to return at that point.
[[noreturn]] void NoSuch(std::string_view what, std::string_view owner, std::string_view member,
                         std::string_view arguments) {
    throw PlatformError("no " + std::string(what) + " " + std::string(owner) + "." + std::string(member) +
                        std::string(arguments));
}

} // namespace

// Ids count up from 1 and are not reused, so 0 stays "none" and a released id can't come alive
// again as another object.
std::uint64_t RecordingPlatformBridge::Add(Kind kind, std::string label) {
    const std::uint64_t id = _nextId++;
    _live.emplace(id, Entry{kind, std::move(label)});
    return id;
}

PlatformObject RecordingPlatformBridge::NewObject(Kind kind, std::string label) {
    return PlatformObject{Add(kind, std::move(label))};
}

// Throws std::logic_error, which is not a PlatformError, so code that handles platform failures
// does not swallow a misused handle. The reference is good until that entry is released; adding
// other entries does not move it.
const RecordingPlatformBridge::Entry& RecordingPlatformBridge::Live(std::uint64_t id,
                                                                    std::string_view use) const {
    const auto found = _live.find(id);
    if (found == _live.end()) {
        throw std::logic_error(std::string(use) + " through a handle that is not live (" +
                               std::to_string(id) + ")");
    }
    return found->second;
}

// A live object is written by its label, one that is not live as "?" and its id, and none as null.
// It does not throw for a dead handle, so a call with a bad argument can still be recorded.
std::string RecordingPlatformBridge::Describe(const PlatformValue& value) const {
    if (value.Type() == PlatformType::Object && value.AsObject()) {
        const auto found = _live.find(value.AsObject().Id);
        return found != _live.end() ? found->second.Label : "?" + std::to_string(value.AsObject().Id);
    }
    return value.ToString();
}

std::string RecordingPlatformBridge::DescribeArguments(std::span<const PlatformValue> arguments) const {
    std::string text = "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += Describe(arguments[i]);
    }
    return text + ")";
}

void RecordingPlatformBridge::Record(std::string call) {
    _calls.push_back(std::move(call));
}

// Compares the whole name, without its class: marking "vibrate" fails that method but not
// "hasVibrator". Callers record first, so the failed call remains visible.
void RecordingPlatformBridge::FailIfTold(std::string_view name) const {
    if (_failing.contains(name)) {
        throw PlatformError(std::string(name) + " failed on the platform");
    }
}

// The device's default marker passes whatever lowest is. With the marker at -1 and lowest at 1,
// the values -1 and 1 to 255 pass, while 0 and 256 throw.
void RecordingPlatformBridge::CheckAmplitude(std::int32_t amplitude, std::int32_t lowest) const {
    if (amplitude != _device.DefaultAmplitude && (amplitude < lowest || amplitude > MaxAmplitude)) {
        throw PlatformError("amplitude " + std::to_string(amplitude) + " is out of range");
    }
}

// Two lookups of the same name give two handles, and each needs its own release. The effect class
// depends on the API level at the time of the call: at 25 it is not found, at 26 it is.
PlatformClass RecordingPlatformBridge::FindClass(std::string_view name) {
    Record("FindClass " + std::string(name));
    FailIfTold(name);
    const bool known = name == BuildVersionClass || name == PlayerClassName ||
                       (name == VibrationEffectClass && _device.ApiLevel >= FirstEffectApiLevel);
    if (!known) {
        throw PlatformError("class not found: " + std::string(name));
    }
    return PlatformClass{Add(Kind::Class, std::string(name))};
}

PlatformValue RecordingPlatformBridge::GetStatic(PlatformClass owner, std::string_view field,
                                                 PlatformType resultType) {
    const Entry& entry = Live(owner.Id, "GetStatic");
    const std::string className = entry.Label;
    Record("GetStatic " + className + "." + std::string(field));
    FailIfTold(field);
    return AnswerStatic(className, field, resultType);
}

PlatformValue RecordingPlatformBridge::CallStatic(PlatformClass owner, std::string_view method,
                                                  PlatformType resultType,
                                                  std::span<const PlatformValue> arguments) {
    const Entry& entry = Live(owner.Id, "CallStatic");
    const std::string className = entry.Label;
    Record("CallStatic " + className + "." + std::string(method) + DescribeArguments(arguments));
    FailIfTold(method);
    return AnswerStaticCall(className, method, arguments, resultType);
}

// The answer is chosen by the kind of the target, not by its label, which serves the recorded
// text.
PlatformValue RecordingPlatformBridge::Call(PlatformObject target, std::string_view method,
                                            PlatformType resultType,
                                            std::span<const PlatformValue> arguments) {
    const Entry& entry = Live(target.Id, "Call");
    const Kind kind = entry.HandleKind;
    Record("Call " + entry.Label + "." + std::string(method) + DescribeArguments(arguments));
    FailIfTold(method);
    return AnswerCall(kind, method, arguments, resultType);
}

void RecordingPlatformBridge::Release(PlatformClass owner) noexcept {
    // Classes and objects share one id sequence and one table, so the object path handles both.
    Release(PlatformObject{owner.Id});
}

void RecordingPlatformBridge::Release(PlatformObject object) noexcept {
    // Releasing none is neither recorded nor counted, which lets a ScopedPlatformHandle that was
    // emptied by Take end without a trace.
    if (!object) {
        return;
    }
    const auto found = _live.find(object.Id);
    if (found == _live.end()) {
        // This method is noexcept, so a bad release is counted for the test to inspect rather than
        // thrown.
        ++_invalidReleases;
        Record("Release ?" + std::to_string(object.Id));
        return;
    }
    // Must come before the erase, which destroys the label.
    Record("Release " + found->second.Label);
    _live.erase(found);
}

void RecordingPlatformBridge::VibrateHandheld() {
    Record("VibrateHandheld");
    FailIfTold("VibrateHandheld");
}

PlatformValue RecordingPlatformBridge::AnswerStatic(const std::string& className, std::string_view field,
                                                    PlatformType resultType) {
    if (className == BuildVersionClass && field == "SDK_INT") {
        return Returning(_device.ApiLevel, resultType, field);
    }
    if (className == PlayerClassName && field == "currentActivity") {
        // Only the type check matters here; the value is dropped. Each successful read then makes
        // a new activity handle for the caller to release.
        Returning(PlatformObject{}, resultType, field);
        return _device.HasActivity ? NewObject(Kind::Activity, "activity") : PlatformObject{};
    }
    if (className == VibrationEffectClass && field == "DEFAULT_AMPLITUDE") {
        return Returning(_device.DefaultAmplitude, resultType, field);
    }
    NoSuch("field", className, field, "");
}

PlatformValue RecordingPlatformBridge::AnswerStaticCall(const std::string& className, std::string_view method,
                                                        std::span<const PlatformValue> arguments,
                                                        PlatformType resultType) {
    using enum PlatformType;
    if (className == VibrationEffectClass) {
        bool made = false;
        if (method == "createOneShot" && Matches(arguments, {Long, Int})) {
            if (arguments[0].AsLong() <= 0) {
                throw PlatformError("a one-shot needs a positive duration");
            }
            // A one-shot must have some strength, so 0 is refused here, while a waveform accepts 0
            // for its silent steps.
            CheckAmplitude(arguments[1].AsInt(), 1);
            made = true;
        } else if (method == "createWaveform" &&
                   (Matches(arguments, {LongArray, Int}) || Matches(arguments, {LongArray, IntArray, Int}))) {
            const std::vector<std::int64_t>& timings = arguments[0].AsLongArray();
            // Matches let through only the two-argument and three-argument forms, so three
            // arguments mean that amplitudes are present and the repeat index is last in both.
            if (arguments.size() == 3) {
                const std::vector<std::int32_t>& amplitudes = arguments[1].AsIntArray();
                if (amplitudes.size() != timings.size()) {
                    throw PlatformError("timing and amplitude arrays differ in length");
                }
                for (std::int32_t amplitude : amplitudes) {
                    CheckAmplitude(amplitude, 0);
                }
            }
            const std::int32_t repeat = arguments.back().AsInt();
            // -1 means no repeat; otherwise the index must point into timings. With two timings,
            // -1, 0 and 1 pass and 2 throws; with none, only -1 passes. The cast to a signed type
            // matters, because compared with an unsigned size -1 would become huge and be refused.
            if (repeat < -1 || repeat >= static_cast<std::int32_t>(timings.size())) {
                throw PlatformError("repeat index out of range");
            }
            made = true;
        } else if (method == "createPredefined" && Matches(arguments, {Int})) {
            made = true;
        }
        // The number goes up only after the arguments and the result type were accepted, so
        // refused calls leave no gaps: the first effect made is effect1, the next effect2.
        if (made) {
            Returning(PlatformObject{}, resultType, method);
            return NewObject(Kind::Effect, "effect" + std::to_string(++_effectsMade));
        }
    }
    // Also reached when the method name is known but the argument types fit none of its forms,
    // hence the arguments in the message.
    NoSuch("method", className, method, DescribeArguments(arguments));
}

PlatformValue RecordingPlatformBridge::AnswerCall(Kind kind, std::string_view method,
                                                  std::span<const PlatformValue> arguments,
                                                  PlatformType resultType) {
    using enum PlatformType;
    if (kind == Kind::Activity && method == "getSystemService" && Matches(arguments, {String})) {
        Returning(PlatformObject{}, resultType, method);
        if (arguments[0].AsString() == "vibrator" && _device.HasVibratorService) {
            return NewObject(Kind::Vibrator, "vibrator");
        }
        // An unknown service name, or a device without the vibrator service, gives none instead of
        // an error, so callers have to test the result.
        return PlatformObject{};
    }
    if (kind == Kind::Vibrator) {
        if (method == "hasVibrator" && arguments.empty()) {
            return Returning(_device.HasVibrator, resultType, method);
        }
        if (method == "hasAmplitudeControl" && arguments.empty()) {
            return Returning(_device.HasAmplitudeControl, resultType, method);
        }
        if (method == "cancel" && arguments.empty()) {
            // The empty braces make a void value, so asking for any other result type throws.
            return Returning({}, resultType, method);
        }
        if (method == "vibrate" && Matches(arguments, {Object})) {
            // A released effect, or none, throws std::logic_error from Live; a live handle of
            // another kind throws PlatformError.
            if (Live(arguments[0].AsObject().Id, "vibrate").HandleKind != Kind::Effect) {
                throw PlatformError("vibrate needs a vibration effect");
            }
            return Returning({}, resultType, method);
        }
        // The forms that take plain timings are accepted at any API level, and their values are
        // not checked.
        if (method == "vibrate" && (Matches(arguments, {Long}) || Matches(arguments, {LongArray, Int}))) {
            return Returning({}, resultType, method);
        }
    }
    // A handle that is not an activity is named "object" here, even the vibrator.
    NoSuch("method", kind == Kind::Activity ? "activity" : "object", method, DescribeArguments(arguments));
}

} // namespace Engine
