#pragma once
// The process-wide current launcher of helper programs: the real one (PosixSpawnLauncher) unless
// another was set. Main thread only.
#include "engine/platform/IProcessLauncher.h"

namespace Engine {

class ProcessLauncher {
public:
    ProcessLauncher() = delete;

    // The launcher in use.
    static IProcessLauncher& Current();
    // Makes launcher current (null restores the real one) and returns the one it replaces. The caller
    // keeps ownership and keeps the launcher alive while it is current.
    static IProcessLauncher& SetCurrent(IProcessLauncher* launcher);
};

// Makes a launcher current for its lifetime, then puts back the one it replaced; for tests.
class ScopedProcessLauncher {
public:
    explicit ScopedProcessLauncher(IProcessLauncher& launcher)
        : _previous(&ProcessLauncher::SetCurrent(&launcher)) {}
    ~ScopedProcessLauncher() { ProcessLauncher::SetCurrent(_previous); }
    ScopedProcessLauncher(const ScopedProcessLauncher&) = delete;
    ScopedProcessLauncher& operator=(const ScopedProcessLauncher&) = delete;

private:
    IProcessLauncher* _previous;
};

} // namespace Engine
