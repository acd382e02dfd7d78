#pragma once
// Colour-tagged diagnostics for development builds, written to the engine log at the levels log,
// warning and error. Call them through VX_DEBUG so that other builds keep neither the call nor the
// evaluation of its arguments:
//     VX_DEBUG(Log("loaded", Engine::Color::Green));
//     VX_DEBUG(LogWarning("Net", "reconnecting"));
//     VX_DEBUG(LogError<SaveSystem>("write failed"));
// Outside development builds (CLASSROOM_DEVELOPMENT) the members are empty inline functions too,
// so a direct call writes nothing. GetLog, which builds the texts, is there in every build.
//
// Messages and headers are any value the engine formatter prints (text, numbers, booleans). A
// header without a given colour gets an automatic one per header text, kept for the process (a new
// World starts afresh): hues step by 0.075 from 0.5, ping-ponging over [0, 1], full saturation and
// value. Thread-safe.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"

namespace VxFramework {

// A value written through its text form by the engine formatter.
template <class T>
concept LogText = std::is_constructible_v<Engine::FormatArgument, const T&>;

class VxDebug {
public:
    // True in development builds, where the members below write to the log.
    static constexpr bool IsCompiledIn =
#if defined(CLASSROOM_DEVELOPMENT) && CLASSROOM_DEVELOPMENT
        true;
#else
        false;
#endif

    // Writes GetLog(message, color) at the log level.
    template <LogText M>
    static void Log(const M& message, std::optional<Engine::Color> color = std::nullopt) {
        if constexpr (IsCompiledIn) {
            Engine::Log::Message(GetLog(message, color));
        }
    }
    // Writes GetLog(header, message, headerColor) at the log level.
    template <LogText H, LogText M>
    static void Log(const H& header, const M& message,
                    std::optional<Engine::Color> headerColor = std::nullopt) {
        if constexpr (IsCompiledIn) {
            Engine::Log::Message(GetLog(header, message, headerColor));
        }
    }
    // Writes GetLog with T's full name ("Namespace.Name") as the header, at the log level.
    template <class T, LogText M>
    requires(!LogText<T>) static void Log(const M& message,
                                          std::optional<Engine::Color> headerColor = std::nullopt) {
        if constexpr (IsCompiledIn) {
            Engine::Log::Message(GetLog(TypeFullName<T>(), message, headerColor));
        }
    }

    // Writes GetLog(message, color) at the warning level.
    template <LogText M>
    static void LogWarning(const M& message, std::optional<Engine::Color> color = std::nullopt) {
        if constexpr (IsCompiledIn) {
            Engine::Log::Warning(GetLog(message, color));
        }
    }
    // Writes GetLog(header, message, headerColor) at the warning level.
    template <LogText H, LogText M>
    static void LogWarning(const H& header, const M& message,
                           std::optional<Engine::Color> headerColor = std::nullopt) {
        if constexpr (IsCompiledIn) {
            Engine::Log::Warning(GetLog(header, message, headerColor));
        }
    }
    // Writes GetLog with T's full name as the header, at the warning level.
    template <class T, LogText M>
    requires(!LogText<T>) static void LogWarning(const M& message,
                                                 std::optional<Engine::Color> headerColor = std::nullopt) {
        if constexpr (IsCompiledIn) {
            Engine::Log::Warning(GetLog(TypeFullName<T>(), message, headerColor));
        }
    }

    // Writes GetLog(message, color) at the error level.
    template <LogText M>
    static void LogError(const M& message, std::optional<Engine::Color> color = std::nullopt) {
        if constexpr (IsCompiledIn) {
            Engine::Log::Error(GetLog(message, color));
        }
    }
    // Writes GetLog(header, message, headerColor) at the error level.
    template <LogText H, LogText M>
    static void LogError(const H& header, const M& message,
                         std::optional<Engine::Color> headerColor = std::nullopt) {
        if constexpr (IsCompiledIn) {
            Engine::Log::Error(GetLog(header, message, headerColor));
        }
    }
    // Writes GetLog with T's full name as the header, at the error level.
    template <class T, LogText M>
    requires(!LogText<T>) static void LogError(const M& message,
                                               std::optional<Engine::Color> headerColor = std::nullopt) {
        if constexpr (IsCompiledIn) {
            Engine::Log::Error(GetLog(TypeFullName<T>(), message, headerColor));
        }
    }

    // With a colour "<color=#RRGGBB>message</color>" (upper-case hex, alpha left out); without one
    // the message's text.
    template <LogText M>
    static std::string GetLog(const M& message, std::optional<Engine::Color> color = std::nullopt) {
        return color ? Engine::Format("<color=#{0}>{1}</color>", Engine::Color::ToHtmlStringRGB(*color),
                                      message)
                     : Engine::Format("{0}", message);
    }
    // "[<color=#RRGGBB>header</color>] message" in the given colour, else the header text's
    // automatic one.
    template <LogText H, LogText M>
    static std::string GetLog(const H& header, const M& message,
                              std::optional<Engine::Color> headerColor = std::nullopt) {
        const std::string headerText = Engine::Format("{0}", header);
        const Engine::Color color = headerColor ? *headerColor : HeaderColor(headerText);
        return Engine::Format("[<color=#{0}>{1}</color>] {2}", Engine::Color::ToHtmlStringRGB(color),
                              headerText, message);
    }

    // T's registered full name for engine object types, else its C++ name with '.' for "::".
    template <class T>
    static std::string TypeFullName() {
        if constexpr (requires { T::StaticType().FullName; }) {
            return T::StaticType().FullName;
        } else {
            return DottedName(Engine::DemangledTypeName(typeid(T)));
        }
    }

private:
    // The colour kept for the header text, or a new automatic one, kept from now on.
    static Engine::Color HeaderColor(const std::string& header);
    static std::string DottedName(std::string_view name);
    static void ResetHeaderColors();

    static constexpr float s_headerColorStepStart = 0.5f;
    static constexpr float s_headerColorStep = 0.075f;
    static std::int32_t s_headerColorCount;
    static std::unordered_map<std::string, Engine::Color> s_headerColorDict;
    static std::mutex s_headerColorMutex;
    static const bool s_resetRegistered;
};

} // namespace VxFramework

// Runs a VxDebug member in development builds; elsewhere neither the call nor its arguments are
// evaluated (they are still compiled, so a release build checks them).
#if defined(CLASSROOM_DEVELOPMENT) && CLASSROOM_DEVELOPMENT
#define VX_DEBUG(...) ::VxFramework::VxDebug::__VA_ARGS__
#else
#define VX_DEBUG(...) static_cast<void>(sizeof((::VxFramework::VxDebug::__VA_ARGS__), 0))
#endif
