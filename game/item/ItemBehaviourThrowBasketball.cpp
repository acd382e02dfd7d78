/*
 * Follows the contest's turns through one flag, which use raises and which the idle event, the end
 * of a turn and deactivation lower. Turn messages arrive over a static bus subscribed from
 * creation to destruction, so a ball resting in the pool hears them too and has to filter them by
 * its active state. Deactivation with the flag still up is what reports a player's miss.
 */
#include "game/item/ItemBehaviourThrowBasketball.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/StaticBus.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/character/Character.h"
#include "game/common/EventBossBasketballTurnComplete.h"
#include "game/common/EventBossBasketballTurnResult.h"
#include "game/common/EventBossBasketballTurnStart.h"
#include "game/common/GameConstant.h"
#include "game/item/Item.h"
#include "game/item/ItemReturnPool.h"
#include "game/item/ItemSound.h"

namespace Game {

void ItemBehaviourThrowBasketball::VisitFields(Engine::FieldVisitor& visitor) {
    ItemBehaviourThrow::VisitFields(visitor);
    VisitField(visitor, "_sfxIdle", _sfxIdle);
    VisitField(visitor, "_sfxImpact", _sfxImpact);
    VisitField(visitor, "_sfxImpactBoard", _sfxImpactBoard);
}

void ItemBehaviourThrowBasketball::OnCreated() {
    ItemBehaviourThrow::OnCreated();
    VxFramework::StaticBus<EventBossBasketballTurnStart>::Subscribe<
        &ItemBehaviourThrowBasketball::OnTurnStart>(this);
    VxFramework::StaticBus<EventBossBasketballTurnComplete>::Subscribe<
        &ItemBehaviourThrowBasketball::OnTurnComplete>(this);
}

void ItemBehaviourThrowBasketball::OnBegin() {
    ItemBehaviourThrow::OnBegin();
    if (Game::Item* item = GetItem()) {
        item->EventImpact().AddListener(
            Engine::Delegate<Engine::Collider*>::Bind<&ItemBehaviourThrowBasketball::Item_EventImpact>(this));
    }
}

void ItemBehaviourThrowBasketball::OnActivate() {
    ItemBehaviourThrow::OnActivate();
    _isThrowing = true;
}

void ItemBehaviourThrowBasketball::OnDeactivate() {
    ItemBehaviourThrow::OnDeactivate();
    // Copied and cleared first, so that the flag is down whichever way the method leaves, and
    // before the message reaches a listener.
    const bool thrown = _isThrowing;
    _isThrowing = false;
    if (!thrown || _isQuitting || GetSceneObject().GetScene().IsUnloading()) {
        return;
    }
    const Game::Item* item = GetItem();
    const Character* owner = item != nullptr ? item->CharacterOwner() : nullptr;
    if (owner != nullptr && owner->IsPlayer()) {
        VxFramework::StaticBus<EventBossBasketballTurnResult>::Post(
            EventBossBasketballTurnResult(BossBasketballResultType::BallOut));
    }
}

void ItemBehaviourThrowBasketball::OnDestroyed() {
    // The bus calls back into this object, so both subscriptions must end before it is gone.
    VxFramework::StaticBus<EventBossBasketballTurnStart>::Unsubscribe<
        &ItemBehaviourThrowBasketball::OnTurnStart>(this);
    VxFramework::StaticBus<EventBossBasketballTurnComplete>::Unsubscribe<
        &ItemBehaviourThrowBasketball::OnTurnComplete>(this);
    ItemBehaviourThrow::OnDestroyed();
}

void ItemBehaviourThrowBasketball::OnAppQuit() {
    // Set before the base call, so that a deactivation that follows during shutdown already sees
    // it and posts no result.
    _isQuitting = true;
    ItemBehaviourThrow::OnAppQuit();
}

void ItemBehaviourThrowBasketball::Item_EventUse(Engine::Vector3 direction) {
    ItemBehaviourThrow::Item_EventUse(direction);
    _isThrowing = true;
}

void ItemBehaviourThrowBasketball::Item_EventIdle() {
    _isThrowing = false;
    ItemSound::PlayAt(_sfxIdle.Get(), GetTransform().GetPosition());
}

void ItemBehaviourThrowBasketball::Item_EventImpact(Engine::Collider* collider) {
    // A null collider counts as an ordinary impact, and is tested first because the tag is read
    // through it.
    const bool board =
        collider != nullptr && collider->GetSceneObject().CompareTag(GameConstant::TagBasketballBoard);
    ItemSound::PlayAt(board ? _sfxImpactBoard.Get() : _sfxImpact.Get(), GetTransform().GetPosition());
}

void ItemBehaviourThrowBasketball::OnTurnStart(const EventBossBasketballTurnStart* payload) {
    (void)payload;
    // A ball held in a hand has had its flag lowered by the idle event, so it stays there when the
    // turn starts.
    if (!GetSceneObject().IsActiveInHierarchy() || !_isThrowing) {
        return;
    }
    if (Game::Item* item = GetItem(); item != nullptr && item->ReturnPool() != nullptr) {
        // The flag is left up here, so when the return deactivates a player's ball, OnDeactivate
        // reports it as out.
        item->ReturnPool()->ReturnPool(0.0f);
    } else {
        VxFramework::PoolTemplateShared::Release(&GetSceneObject());
    }
}

void ItemBehaviourThrowBasketball::OnTurnComplete(const EventBossBasketballTurnComplete* payload) {
    (void)payload;
    if (GetSceneObject().IsActiveInHierarchy()) {
        // With the turn settled, a later return posts nothing: the flag is down, so OnDeactivate
        // stops at its check.
        _isThrowing = false;
    }
}

} // namespace Game
