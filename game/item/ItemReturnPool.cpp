/*
 * Turns an item's use and collide events into one delayed release to the pool. Both handlers go
 * through ReturnPool, which replaces the pending delay held in _tween, and Release is the single
 * exit to the pool. Deactivation and destruction kill the delay, so it cannot fire into the
 * object's next life.
 */
#include "game/item/ItemReturnPool.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/item/Item.h"

namespace Game {

void ItemReturnPool::ReturnPool(float delay) {
    // The latest call wins: with delays of 3, a use at 0 s is due at 3 s, and a hit at 1 s moves
    // the return to 4 s.
    _tween.Kill();
    _tween = Engine::TweenHandle();
    if (delay <= 0.0f) {
        Release();
        return;
    }
    _tween = Engine::VirtualTweens::DelayedCall(*this, delay, [this] { Release(); });
}

void ItemReturnPool::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_afterUse", _afterUse);
    VisitField(visitor, "_afterUseDelay", _afterUseDelay);
    VisitField(visitor, "_afterCollide", _afterCollide);
    VisitField(visitor, "_afterCollideDelay", _afterCollideDelay);
}

void ItemReturnPool::OnCreated() {
    _item = GetSceneObject().GetComponent<Item>();
    if (Item* item = _item.Get()) {
        item->EventUse().AddListener(Engine::Delegate<Engine::Vector3>::Bind<&ItemReturnPool::OnUse>(this));
        item->EventCollide().AddListener(
            Engine::Delegate<Engine::Collider*, Engine::Vector3>::Bind<&ItemReturnPool::OnCollide>(this));
    }
}

void ItemReturnPool::OnDeactivate() {
    _tween.Kill();
}

void ItemReturnPool::OnDestroyed() {
    _tween.Kill();
}

void ItemReturnPool::OnUse(Engine::Vector3 direction) {
    (void)direction;
    if (_afterUse) {
        ReturnPool(_afterUseDelay);
    }
}

void ItemReturnPool::OnCollide(Engine::Collider* other, Engine::Vector3 point) {
    (void)other;
    (void)point;
    if (_afterCollide) {
        ReturnPool(_afterCollideDelay);
    }
}

void ItemReturnPool::Release() {
    // Forgets the delay before releasing, so a deactivation caused by the release finds no tween
    // to kill while this may still be running in its callback.
    _tween = Engine::TweenHandle();
    VxFramework::PoolTemplateShared::Release(&GetSceneObject());
}

} // namespace Game
