#pragma once
// The rage boss's GUI root: hidden while the intro plays and once a result is shown, shown again
// when the intro ends and after a revive. It hears these from its creation to its destruction.
#include "engine/core/Component.h"

namespace Game {

class EventBossRageTransformEnd;
class EventBossRageTransformStart;
class EventResultRevive;
class EventResultStarted;

class BossRageGui final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossRageGui, "Game.BossRageGui", Engine::Component)
protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void StaticBus_TransformStart(const EventBossRageTransformStart*);
    void StaticBus_TransformEnd(const EventBossRageTransformEnd*);
    void StaticBus_ResultStarted(const EventResultStarted*);
    void StaticBus_ResultRevive(const EventResultRevive*);
};

} // namespace Game
