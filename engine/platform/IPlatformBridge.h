#pragma once
// The bridge to the platform's own runtime (the Java side of a phone): classes by name, static fields,
// static and object method calls with typed arguments and results, and the release of the handles it
// hands out. Failures on the platform's side throw PlatformError. Main thread only.
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/platform/PlatformHandle.h"
#include "engine/platform/PlatformValue.h"

namespace Engine {

class IPlatformBridge {
public:
    // The engine's player class on a phone; its static object field "currentActivity" is the running
    // activity.
    static constexpr std::string_view PlayerClassName = "com.classroom.engine.Player";

    virtual ~IPlatformBridge() = default;

    // True when the bridge reaches a phone's Java runtime; the other calls are meaningful only then.
    virtual bool IsAndroid() const = 0;

    // The class of this binary name (e.g. "android.os.Build$VERSION"); release it when done.
    virtual PlatformClass FindClass(std::string_view name) = 0;
    // The static field of the class, read as resultType.
    virtual PlatformValue GetStatic(PlatformClass owner, std::string_view field, PlatformType resultType) = 0;
    // Calls the static method whose parameters match the argument types; the result has resultType
    // (an object result is a new handle to release).
    virtual PlatformValue CallStatic(PlatformClass owner, std::string_view method, PlatformType resultType,
                                     std::span<const PlatformValue> arguments) = 0;
    // Calls the method of the object whose parameters match the argument types, as CallStatic.
    virtual PlatformValue Call(PlatformObject target, std::string_view method, PlatformType resultType,
                               std::span<const PlatformValue> arguments) = 0;
    // Gives a handle back; none is ignored. Never throws.
    virtual void Release(PlatformClass owner) noexcept = 0;
    virtual void Release(PlatformObject object) noexcept = 0;

    // The platform's standard short vibration of a handheld; nothing on a device without a vibrator.
    virtual void VibrateHandheld() = 0;

    // Typed forms of the calls above; each throws PlatformError when the platform answers with
    // another type.
    std::int32_t GetStaticInt(PlatformClass owner, std::string_view field);
    PlatformObject GetStaticObject(PlatformClass owner, std::string_view field);
    PlatformObject CallStaticObject(PlatformClass owner, std::string_view method,
                                    std::initializer_list<PlatformValue> arguments);
    void CallVoid(PlatformObject target, std::string_view method,
                  std::initializer_list<PlatformValue> arguments);
    bool CallBool(PlatformObject target, std::string_view method,
                  std::initializer_list<PlatformValue> arguments);
    PlatformObject CallObject(PlatformObject target, std::string_view method,
                              std::initializer_list<PlatformValue> arguments);
};

} // namespace Engine
