#pragma once
// The player took a rewarded revive from the lose view. Field-less: posted as null on
// StaticBus<EventResultRevive>.
#include "framework/core/IEvent.h"

namespace Game {

class EventResultRevive final : public VxFramework::IEvent {
public:
    // Never made: posters post null and listeners must not read the payload.
    EventResultRevive() = delete;
};

} // namespace Game
