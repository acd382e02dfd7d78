/*
 * The current-bridge pointer is never null: it starts at the built-in desktop bridge and a null
 * argument points it back there, so Current dereferences it unchecked.
 */
#include "engine/platform/PlatformBridge.h"

#include "engine/platform/DesktopPlatformBridge.h"

namespace Engine {

namespace {

DesktopPlatformBridge s_desktop;
IPlatformBridge* s_current = &s_desktop;

} // namespace

IPlatformBridge& PlatformBridge::Current() {
    return *s_current;
}

IPlatformBridge& PlatformBridge::SetCurrent(IPlatformBridge* bridge) {
    IPlatformBridge& previous = *s_current;
    s_current = bridge != nullptr ? bridge : &s_desktop;
    return previous;
}

} // namespace Engine
