/*
 * Carries a damage record from a firing item to whatever the bullet touches, then returns the
 * bullet to the shared pool. Contruct must run for each shot: it renews the record, swaps the
 * ignored shooter and undoes the kinematic state left by the last contact. OnContactBegin delivers
 * the damage and effects, and either releases the bullet at once or leaves a delayed call in
 * _tween to do so.
 */
#include "game/item/ItemBullet.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/audio/AudioConfig.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/character/Character.h"
#include "game/item/Item.h"
#include "game/item/ItemHit.h"
#include "game/item/ItemSound.h"

namespace Game {

void ItemBullet::Contruct(Item* item) {
    _item = item;
    // A copy now: the firing item may go back to the pool and serve another hand while this bullet
    // is still in the air.
    _damageInfo = item != nullptr ? item->DamageInfo() : DamageInfoItem();
    if (item != nullptr) {
        _damageInfo.Owner = item->DamageInfo().Owner;
        _damageInfo.Item = item;
    }
    // _shooter still holds the previous shooter here, so that pairing is lifted before the new one
    // is set. If the same character fires again, the ignore is simply removed and restored.
    IgnoreShooter(_shooter.Get(), false);
    _shooter = item != nullptr ? item->CharacterOwner() : nullptr;
    IgnoreShooter(_shooter.Get(), true);
    if (Engine::Rigidbody* body = Body()) {
        body->SetIsKinematic(false);
    }
}

Engine::Rigidbody* ItemBullet::Body() {
    // While no body has been found, each call searches again.
    if (!_body) {
        _body = GetSceneObject().GetComponent<Engine::Rigidbody>();
    }
    return _body.Get();
}

// Ignoring works on pairs of colliders, so each bullet collider is matched with each shooter
// collider: 2 against 3 makes 6 pairs. Lifting the ignore walks the shooter's colliders as they
// are at that time.
void ItemBullet::IgnoreShooter(const Character* shooter, bool ignore) {
    if (shooter == nullptr) {
        return;
    }
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(GetWorld());
    for (const Engine::Collider* collider :
         GetSceneObject().GetComponentsInChildren<Engine::Collider>(true)) {
        for (const Engine::Handle<Engine::Collider>& handle : shooter->Colliders()) {
            if (const Engine::Collider* shooterCollider = handle.Get()) {
                physics.IgnoreCollision(*collider, *shooterCollider, ignore);
            }
        }
    }
}

void ItemBullet::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_vfxCollide", _vfxCollide);
    VisitField(visitor, "_sfxCollide", _sfxCollide);
    VisitField(visitor, "_returnPoolDelayAfterCollide", _returnPoolDelayAfterCollide);
}

void ItemBullet::OnDestroyed() {
    // The pending delayed call captures this object, so it must not outlive it.
    _tween.Kill();
    ScriptBase::OnDestroyed();
}

void ItemBullet::OnContactBegin(const Engine::Collision& collision) {
    ItemHit::Damage(collision.Collider.Get(), _damageInfo);
    // Read before the bullet can be released, so the effect and the sound share the contact
    // position.
    const Engine::Vector3 position = GetTransform().GetPosition();
    if (_vfxCollide) {
        VxFramework::PoolTemplateShared::Get(_vfxCollide).GetTransform().SetPosition(position);
    }
    ItemSound::PlayRandomAt(_sfxCollide, position);
    // Another contact during the delay restarts the countdown instead of adding a second release:
    // with a delay of 0.5 s, contacts at 0 s and 0.2 s give one release at 0.7 s.
    _tween.Kill();
    _tween = Engine::TweenHandle();
    if (_returnPoolDelayAfterCollide > 0.0f) {
        _tween = Engine::VirtualTweens::DelayedCall(*this, _returnPoolDelayAfterCollide, [this] {
            _tween = Engine::TweenHandle();
            VxFramework::PoolTemplateShared::Release(&GetSceneObject());
        });
    } else {
        VxFramework::PoolTemplateShared::Release(&GetSceneObject());
    }
    // With no delay set, the bullet has already been released when this runs; the next Contruct
    // makes the body dynamic again.
    if (Engine::Rigidbody* body = Body()) {
        body->SetIsKinematic(true);
    }
}

} // namespace Game
