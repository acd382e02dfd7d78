#pragma once
// The phase-1 map, its teacher and its music are set up. Field-less: posted as null on
// StaticBus<EventMapConstructed>.
#include "framework/core/IEvent.h"

namespace Game {

class EventMapConstructed final : public VxFramework::IEvent {
public:
    // Never made: posters post null and listeners must not read the payload.
    EventMapConstructed() = delete;
};

} // namespace Game
