#pragma once
// The process-wide current platform bridge: the desktop one (no phone runtime) unless another was
// set. Main thread only.
#include "engine/platform/IPlatformBridge.h"

namespace Engine {

class PlatformBridge {
public:
    PlatformBridge() = delete;

    // The bridge in use.
    static IPlatformBridge& Current();
    // Makes bridge current (null restores the desktop one) and returns the one it replaces. The
    // caller keeps ownership and keeps the bridge alive while it is current.
    static IPlatformBridge& SetCurrent(IPlatformBridge* bridge);
};

// Makes a bridge current for its lifetime, then puts back the one it replaced; for tests.
class ScopedPlatformBridge {
public:
    explicit ScopedPlatformBridge(IPlatformBridge& bridge)
        : _previous(&PlatformBridge::SetCurrent(&bridge)) {}
    ~ScopedPlatformBridge() { PlatformBridge::SetCurrent(_previous); }
    ScopedPlatformBridge(const ScopedPlatformBridge&) = delete;
    ScopedPlatformBridge& operator=(const ScopedPlatformBridge&) = delete;

private:
    IPlatformBridge* _previous;
};

} // namespace Engine
