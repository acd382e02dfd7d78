#pragma once
// The rage boss's transform intro has started. Field-less: posted as null on
// StaticBus<EventBossRageTransformStart>.
#include "framework/core/IEvent.h"

namespace Game {

class EventBossRageTransformStart final : public VxFramework::IEvent {
public:
    // Never made: posters post null and listeners must not read the payload.
    EventBossRageTransformStart() = delete;
};

} // namespace Game
