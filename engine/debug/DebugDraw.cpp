/*
 * Keeps a pointer to the current sink, never null, and registers its reset on the first install.
 */
#include "engine/debug/DebugDraw.h"

#include "engine/core/ProcessStatics.h"
#include "engine/debug/NullDebugDraw.h"

namespace Engine {
namespace {

NullDebugDraw s_nullDraw;
IDebugDraw* s_current = &s_nullDraw;

void EnsureResetRegistered() {
    // A function-local static initializes once, so repeated installs add one reset.
    static const bool s_resetRegistered = [] {
        ProcessStatics::AddReset([] { s_current = &s_nullDraw; });
        return true;
    }();
    (void)s_resetRegistered;
}

} // namespace

IDebugDraw& DebugDraw::Current() {
    return *s_current;
}

void DebugDraw::SetCurrent(IDebugDraw* draw) {
    EnsureResetRegistered();
    s_current = draw != nullptr ? draw : &s_nullDraw;
}

} // namespace Engine
