#pragma once
// A basketball contest has begun. Field-less: posted as null on StaticBus<EventBossBasketballStart>.
#include "framework/core/IEvent.h"

namespace Game {

class EventBossBasketballStart final : public VxFramework::IEvent {
public:
    // Never made: posters post null and listeners must not read the payload.
    EventBossBasketballStart() = delete;
};

} // namespace Game
