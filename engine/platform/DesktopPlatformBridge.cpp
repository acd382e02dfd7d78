/*
 * Answers lookups and calls without reaching any runtime: FindClass returns a default handle, and
 * the value-returning calls ignore owner, name and arguments and build their answer from
 * resultType alone, the type the caller will read.
 */
#include "engine/platform/DesktopPlatformBridge.h"

namespace Engine {

PlatformClass DesktopPlatformBridge::FindClass(std::string_view) {
    return {};
}

PlatformValue DesktopPlatformBridge::GetStatic(PlatformClass, std::string_view, PlatformType resultType) {
    return PlatformValue::DefaultOf(resultType);
}

PlatformValue DesktopPlatformBridge::CallStatic(PlatformClass, std::string_view, PlatformType resultType,
                                                std::span<const PlatformValue>) {
    return PlatformValue::DefaultOf(resultType);
}

PlatformValue DesktopPlatformBridge::Call(PlatformObject, std::string_view, PlatformType resultType,
                                          std::span<const PlatformValue>) {
    return PlatformValue::DefaultOf(resultType);
}

} // namespace Engine
