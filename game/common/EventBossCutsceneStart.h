#pragma once
// The teacher's attack on a bot under the attack camera, or its attack cutscene, has
// started. Field-less: posted as null on StaticBus<EventBossCutsceneStart>.
#include "framework/core/IEvent.h"

namespace Game {

class EventBossCutsceneStart final : public VxFramework::IEvent {
public:
    // Never made: posters post null and listeners must not read the payload.
    EventBossCutsceneStart() = delete;
};

} // namespace Game
