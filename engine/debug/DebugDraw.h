#pragma once
// The process-wide debug-draw sink. It is the NullDebugDraw until a front end or a test installs
// another; a new World puts the null one back, so a sink never outlives the run that installed it.
// Main thread only.
#include "engine/debug/IDebugDraw.h"

namespace Engine {

class DebugDraw {
public:
    // The sink to draw into; never null.
    static IDebugDraw& Current();
    // Installs a sink the caller keeps alive while it is current; null reinstalls the null sink.
    static void SetCurrent(IDebugDraw* draw);
};

} // namespace Engine
