#pragma once
// Owns one class or object handle of a bridge and releases it at the end of its scope, also when a
// platform call in between throws.
#include <utility>

#include "engine/platform/IPlatformBridge.h"

namespace Engine {

template <class THandle>
class ScopedPlatformHandle {
public:
    // Takes ownership of handle (none is allowed); the bridge must outlive the scope.
    ScopedPlatformHandle(IPlatformBridge& bridge, THandle handle) : _bridge(&bridge), _handle(handle) {}
    ~ScopedPlatformHandle() { _bridge->Release(_handle); }
    ScopedPlatformHandle(const ScopedPlatformHandle&) = delete;
    ScopedPlatformHandle& operator=(const ScopedPlatformHandle&) = delete;

    // The handle, still owned by the scope.
    THandle Get() const { return _handle; }
    explicit operator bool() const { return static_cast<bool>(_handle); }
    // Hands the handle over to the caller; the scope then releases nothing.
    THandle Take() { return std::exchange(_handle, THandle{}); }

private:
    IPlatformBridge* _bridge;
    THandle _handle;
};

} // namespace Engine
