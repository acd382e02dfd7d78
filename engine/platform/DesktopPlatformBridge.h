#pragma once
// The bridge of a desktop build: there is no phone runtime, so no class exists, every field and call
// answers the empty value of its type (0, false, none) and a vibration does nothing. Never throws.
#include "engine/platform/IPlatformBridge.h"

namespace Engine {

class DesktopPlatformBridge final : public IPlatformBridge {
public:
    // False.
    bool IsAndroid() const override { return false; }
    // None.
    PlatformClass FindClass(std::string_view name) override;
    // The empty value of resultType.
    PlatformValue GetStatic(PlatformClass owner, std::string_view field, PlatformType resultType) override;
    // The empty value of resultType.
    PlatformValue CallStatic(PlatformClass owner, std::string_view method, PlatformType resultType,
                             std::span<const PlatformValue> arguments) override;
    // The empty value of resultType.
    PlatformValue Call(PlatformObject target, std::string_view method, PlatformType resultType,
                       std::span<const PlatformValue> arguments) override;
    // Nothing to give back.
    void Release(PlatformClass) noexcept override {}
    void Release(PlatformObject) noexcept override {}
    // Nothing: a desktop has no vibrator.
    void VibrateHandheld() override {}
};

} // namespace Engine
