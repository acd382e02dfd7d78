#pragma once
// The rage boss's transform intro has ended. Field-less: posted as null on
// StaticBus<EventBossRageTransformEnd>.
#include "framework/core/IEvent.h"

namespace Game {

class EventBossRageTransformEnd final : public VxFramework::IEvent {
public:
    // Never made: posters post null and listeners must not read the payload.
    EventBossRageTransformEnd() = delete;
};

} // namespace Game
