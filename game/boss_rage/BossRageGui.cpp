/*
 * Switches its own scene object on and off in answer to four events on the static bus. The two
 * start events hide it; the end of the intro and a revive show it. No count of hides is kept, so
 * the last event decides.
 */
#include "game/boss_rage/BossRageGui.h"

#include "engine/core/SceneObject.h"
#include "framework/core/StaticBus.h"
#include "game/common/EventBossRageTransformEnd.h"
#include "game/common/EventBossRageTransformStart.h"
#include "game/common/EventResultRevive.h"
#include "game/common/EventResultStarted.h"

namespace Game {

using VxFramework::StaticBus;

// Subscribed at creation and not on activation, because the handlers deactivate this very object
// and it must still hear the event that shows it again.
void BossRageGui::OnCreated() {
    Component::OnCreated();
    StaticBus<EventBossRageTransformStart>::Subscribe<&BossRageGui::StaticBus_TransformStart>(this);
    StaticBus<EventBossRageTransformEnd>::Subscribe<&BossRageGui::StaticBus_TransformEnd>(this);
    StaticBus<EventResultStarted>::Subscribe<&BossRageGui::StaticBus_ResultStarted>(this);
    StaticBus<EventResultRevive>::Subscribe<&BossRageGui::StaticBus_ResultRevive>(this);
}

// Mirrors OnCreated pair by pair: the bus was handed this pointer, and a subscription left behind
// would outlive the object.
void BossRageGui::OnDestroyed() {
    StaticBus<EventBossRageTransformStart>::Unsubscribe<&BossRageGui::StaticBus_TransformStart>(this);
    StaticBus<EventBossRageTransformEnd>::Unsubscribe<&BossRageGui::StaticBus_TransformEnd>(this);
    StaticBus<EventResultStarted>::Unsubscribe<&BossRageGui::StaticBus_ResultStarted>(this);
    StaticBus<EventResultRevive>::Unsubscribe<&BossRageGui::StaticBus_ResultRevive>(this);
    Component::OnDestroyed();
}

void BossRageGui::StaticBus_TransformStart(const EventBossRageTransformStart*) {
    GetSceneObject().SetActive(false);
}

void BossRageGui::StaticBus_TransformEnd(const EventBossRageTransformEnd*) {
    GetSceneObject().SetActive(true);
}

void BossRageGui::StaticBus_ResultStarted(const EventResultStarted*) {
    GetSceneObject().SetActive(false);
}

void BossRageGui::StaticBus_ResultRevive(const EventResultRevive*) {
    GetSceneObject().SetActive(true);
}

} // namespace Game
