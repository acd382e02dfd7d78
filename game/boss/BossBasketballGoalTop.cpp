/*
 * Remembers that the player's ball has entered the volume above the hoop, which the goal requires
 * before it counts a basket. The flag is set on overlap and holds until the next turn starts,
 * whatever path the ball takes in between.
 */
#include "game/boss/BossBasketballGoalTop.h"

#include "engine/core/SceneObject.h"
#include "framework/core/StaticBus.h"
#include "game/boss/BossBasketballGoal.h"
#include "game/common/EventBossBasketballTurnComplete.h"
#include "game/common/EventBossBasketballTurnStart.h"

namespace Game {

void BossBasketballGoalTop::OnCreated() {
    VxFramework::StaticBus<EventBossBasketballTurnStart>::Subscribe<&BossBasketballGoalTop::OnTurnStart>(
        this);
    VxFramework::StaticBus<EventBossBasketballTurnComplete>::Subscribe<
        &BossBasketballGoalTop::OnTurnComplete>(this);
}

void BossBasketballGoalTop::OnDestroyed() {
    VxFramework::StaticBus<EventBossBasketballTurnStart>::Unsubscribe<&BossBasketballGoalTop::OnTurnStart>(
        this);
    VxFramework::StaticBus<EventBossBasketballTurnComplete>::Unsubscribe<
        &BossBasketballGoalTop::OnTurnComplete>(this);
}

void BossBasketballGoalTop::OnOverlapBegin(Item& item) {
    if (BossBasketballGoal::IsPlayerBasketball(item)) {
        _isPassed = true;
    }
}

void BossBasketballGoalTop::OnTurnStart(const EventBossBasketballTurnStart* event) {
    (void)event;
    // Cleared before the object is activated, so an overlap reported on activation is not wiped
    // out, and a pass from the previous turn cannot help the new one.
    _isPassed = false;
    GetSceneObject().SetActive(true);
}

void BossBasketballGoalTop::OnTurnComplete(const EventBossBasketballTurnComplete* event) {
    (void)event;
    GetSceneObject().SetActive(false);
}

} // namespace Game
