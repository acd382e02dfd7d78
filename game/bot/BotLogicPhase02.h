#pragma once
// The phase-2 bot director: hides its own object, and the bots under it, while the rage boss
// transforms, and shows it again when the transformation ends. It gives the bots no orders, so they
// stay in the state they start in (Panic or Stun).
#include "game/bot/BotLogic.h"

namespace Game {

class EventBossRageTransformEnd;
class EventBossRageTransformStart;

class BotLogicPhase02 final : public BotLogic {
    ENGINE_OBJECT_TYPE(BotLogicPhase02, "Game.BotLogicPhase02", BotLogic)

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void EventBossRageTransformStart_Posted(const EventBossRageTransformStart* event);
    void EventBossRageTransformEnd_Posted(const EventBossRageTransformEnd* event);
};

} // namespace Game
