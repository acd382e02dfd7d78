#pragma once
// Opaque handles to a class and to an object living on the platform's side of the bridge (the Java
// runtime of a phone). Id 0 is "none". Whoever receives a handle owns it and gives it back once
// through IPlatformBridge::Release; ScopedPlatformHandle does that at the end of a scope.
#include <cstdint>

namespace Engine {

struct PlatformClass {
    std::uint64_t Id = 0;

    explicit operator bool() const { return Id != 0; }
    friend bool operator==(PlatformClass, PlatformClass) = default;
};

struct PlatformObject {
    std::uint64_t Id = 0;

    explicit operator bool() const { return Id != 0; }
    friend bool operator==(PlatformObject, PlatformObject) = default;
};

} // namespace Engine
