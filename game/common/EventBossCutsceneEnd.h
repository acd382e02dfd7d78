#pragma once
// The teacher's attack on a bot under the attack camera, or its attack cutscene, has
// stopped. Field-less: posted as null on StaticBus<EventBossCutsceneEnd>.
#include "framework/core/IEvent.h"

namespace Game {

class EventBossCutsceneEnd final : public VxFramework::IEvent {
public:
    // Never made: posters post null and listeners must not read the payload.
    EventBossCutsceneEnd() = delete;
};

} // namespace Game
