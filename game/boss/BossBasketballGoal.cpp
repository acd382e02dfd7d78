/*
 * Decides whether a ball entering the hoop counts as a basket and reports it to the contest. An
 * overlap must pass a chain of checks on the item, its direction, the time since the last basket
 * and the flag kept by the goal top. The turn events switch the object on and off, so overlaps
 * matter while a turn is open.
 */
#include "game/boss/BossBasketballGoal.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/StaticBus.h"
#include "game/boss/BossBasketballGoalTop.h"
#include "game/character/Character.h"
#include "game/common/EventBossBasketballTurnComplete.h"
#include "game/common/EventBossBasketballTurnResult.h"
#include "game/common/EventBossBasketballTurnStart.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"

namespace Game {

bool BossBasketballGoal::IsPlayerBasketball(const Item& item) {
    // Balls thrown by bots, and items without an owner or configuration, are rejected here. The
    // goal top uses the same test, so both volumes agree on which items count.
    const Character* owner = item.CharacterOwner();
    const ItemConfig* config = item.Config();
    return owner != nullptr && owner->IsPlayer() && config != nullptr &&
           config->Type() == ItemType::Basketball;
}

void BossBasketballGoal::OnCreated() {
    // Held until destruction rather than while active, because OnTurnStart has to reach the object
    // while it is hidden.
    VxFramework::StaticBus<EventBossBasketballTurnStart>::Subscribe<&BossBasketballGoal::OnTurnStart>(this);
    VxFramework::StaticBus<EventBossBasketballTurnComplete>::Subscribe<&BossBasketballGoal::OnTurnComplete>(
        this);
}

void BossBasketballGoal::OnDestroyed() {
    VxFramework::StaticBus<EventBossBasketballTurnStart>::Unsubscribe<&BossBasketballGoal::OnTurnStart>(this);
    VxFramework::StaticBus<EventBossBasketballTurnComplete>::Unsubscribe<&BossBasketballGoal::OnTurnComplete>(
        this);
}

void BossBasketballGoal::OnOverlapBegin(Item& item) {
    if (!IsPlayerBasketball(item)) {
        return;
    }
    // A ball rising through the hoop from below does not count.
    const Engine::Rigidbody* body = item.Body();
    // A vertical speed of exactly 0 passes, and so does an item without a body.
    if (body != nullptr && body->GetVelocity().y > 0.0f) {
        return;
    }
    const float now = Engine::Time::TimeSinceStart();
    // After a basket at 12.0, an overlap at 12.3 is rejected and one at 12.5 can count.
    if (now - _lastTimeGoal < GoalInterval) {
        return;
    }
    const BossBasketballGoalTop* top = _top.Get();
    // Without a top no ball can score.
    if (top == nullptr || !top->IsPassed()) {
        return;
    }
    VxFramework::StaticBus<EventBossBasketballTurnResult>::Post(
        EventBossBasketballTurnResult(BossBasketballResultType::BallIn));
    _lastTimeGoal = now;
    if (VxFramework::AudioConfig* sfx = _sfxGoal.Get()) {
        VxFramework::AudioManager::Play(sfx).SetPosition(GetTransform().GetPosition());
    }
}

void BossBasketballGoal::OnTurnStart(const EventBossBasketballTurnStart* event) {
    (void)event;
    GetSceneObject().SetActive(true);
}

void BossBasketballGoal::OnTurnComplete(const EventBossBasketballTurnComplete* event) {
    (void)event;
    GetSceneObject().SetActive(false);
}

void BossBasketballGoal::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_top", _top);
    Engine::VisitField(visitor, "_sfxGoal", _sfxGoal);
}

} // namespace Game
