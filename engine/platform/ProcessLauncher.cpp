/*
 * The current-launcher pointer is never null: it starts at the built-in spawner and a null
 * argument points it back there, so Current dereferences it unchecked.
 */
#include "engine/platform/ProcessLauncher.h"

#include "engine/platform/PosixSpawnLauncher.h"

namespace Engine {

namespace {

PosixSpawnLauncher s_spawner;
IProcessLauncher* s_current = &s_spawner;

} // namespace

IProcessLauncher& ProcessLauncher::Current() {
    return *s_current;
}

IProcessLauncher& ProcessLauncher::SetCurrent(IProcessLauncher* launcher) {
    IProcessLauncher& previous = *s_current;
    s_current = launcher != nullptr ? launcher : &s_spawner;
    return previous;
}

} // namespace Engine
