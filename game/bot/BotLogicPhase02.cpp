/*
 * Switches the director's whole object off when the rage transformation starts and on again when
 * it ends. Both subscriptions last from creation to destruction, not from enable to disable: the
 * end event has to arrive while the object is inactive, or nothing here would bring it back.
 */
#include "game/bot/BotLogicPhase02.h"

#include "framework/core/StaticBus.h"
#include "game/common/EventBossRageTransformEnd.h"
#include "game/common/EventBossRageTransformStart.h"

namespace Game {

void BotLogicPhase02::OnCreated() {
    BotLogic::OnCreated();
    VxFramework::StaticBus<EventBossRageTransformEnd>::Subscribe<
        &BotLogicPhase02::EventBossRageTransformEnd_Posted>(this);
    VxFramework::StaticBus<EventBossRageTransformStart>::Subscribe<
        &BotLogicPhase02::EventBossRageTransformStart_Posted>(this);
}

void BotLogicPhase02::OnDestroyed() {
    BotLogic::OnDestroyed();
    // Each subscription made in OnCreated needs its match here, since it was registered with this
    // object's own pointer.
    VxFramework::StaticBus<EventBossRageTransformEnd>::Unsubscribe<
        &BotLogicPhase02::EventBossRageTransformEnd_Posted>(this);
    VxFramework::StaticBus<EventBossRageTransformStart>::Unsubscribe<
        &BotLogicPhase02::EventBossRageTransformStart_Posted>(this);
}

void BotLogicPhase02::EventBossRageTransformStart_Posted(const EventBossRageTransformStart* /*event*/) {
    SceneObjectCached().SetActive(false);
}

void BotLogicPhase02::EventBossRageTransformEnd_Posted(const EventBossRageTransformEnd* /*event*/) {
    SceneObjectCached().SetActive(true);
}

} // namespace Game
