/*
 * Builds the typed helpers on top of the virtual GetStatic, CallStatic and Call, so a bridge
 * implements only those three. Each helper passes the PlatformType it expects and then unwraps the
 * answer with the matching accessor; the two must be changed together.
 */
#include "engine/platform/IPlatformBridge.h"

namespace Engine {

namespace {

// The span only views the list's backing array, which lives until the caller's full expression
// ends, so an implementation must copy any argument it wants to keep after the call.
std::span<const PlatformValue> AsSpan(std::initializer_list<PlatformValue> arguments) {
    return {arguments.begin(), arguments.size()};
}

} // namespace

std::int32_t IPlatformBridge::GetStaticInt(PlatformClass owner, std::string_view field) {
    return GetStatic(owner, field, PlatformType::Int).AsInt();
}

PlatformObject IPlatformBridge::GetStaticObject(PlatformClass owner, std::string_view field) {
    return GetStatic(owner, field, PlatformType::Object).AsObject();
}

PlatformObject IPlatformBridge::CallStaticObject(PlatformClass owner, std::string_view method,
                                                 std::initializer_list<PlatformValue> arguments) {
    return CallStatic(owner, method, PlatformType::Object, AsSpan(arguments)).AsObject();
}

void IPlatformBridge::CallVoid(PlatformObject target, std::string_view method,
                               std::initializer_list<PlatformValue> arguments) {
    // Void carries nothing to unwrap, so the result is dropped.
    Call(target, method, PlatformType::Void, AsSpan(arguments));
}

bool IPlatformBridge::CallBool(PlatformObject target, std::string_view method,
                               std::initializer_list<PlatformValue> arguments) {
    return Call(target, method, PlatformType::Bool, AsSpan(arguments)).AsBool();
}

PlatformObject IPlatformBridge::CallObject(PlatformObject target, std::string_view method,
                                           std::initializer_list<PlatformValue> arguments) {
    return Call(target, method, PlatformType::Object, AsSpan(arguments)).AsObject();
}

} // namespace Engine
