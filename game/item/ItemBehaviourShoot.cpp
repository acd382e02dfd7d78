/*
 * Use starts a detached coroutine that takes bullets from the pool one by one, places each at the
 * spawn point, waits, launches it and waits again. The aim is fixed at the use, but the spawn
 * point is read from the item's transform for each bullet, so it follows the hand. Every wait
 * carries the token that deactivation cancels, and handles are checked again after waits because
 * objects can vanish meanwhile.
 */
#include "game/item/ItemBehaviourShoot.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tasks/Waits.h"
#include "framework/audio/AudioConfig.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/item/Item.h"
#include "game/item/ItemBullet.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemSound.h"

namespace Game {

void ItemBehaviourShoot::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_bulletTemplate", _bulletTemplate);
    VisitField(visitor, "_bulletTemplateObject", _bulletTemplateObject);
    VisitField(visitor, "_spawnOffset", _spawnOffset);
    VisitField(visitor, "_count", _count);
    VisitField(visitor, "_delayBetween", _delayBetween);
    VisitField(visitor, "_sfxShoot", _sfxShoot);
    VisitField(visitor, "_vfxShoot", _vfxShoot);
}

void ItemBehaviourShoot::OnCreated() {
    _item = GetSceneObject().GetComponent<Item>();
    if (Item* item = _item.Get()) {
        item->EventUse().AddListener(
            Engine::Delegate<Engine::Vector3>::Bind<&ItemBehaviourShoot::Item_EventUse>(this));
    }
}

void ItemBehaviourShoot::OnDeactivate() {
    _cancelToken.Cancel();
}

void ItemBehaviourShoot::Item_EventUse(Engine::Vector3 direction) {
    Fire(direction, _cancelToken.Token()).Forget();
}

// The template asset wins when both fields are set; with neither, the source is null and Fire logs
// an error and stops.
VxFramework::PoolTemplateSource ItemBehaviourShoot::BulletTemplate() const {
    if (_bulletTemplate) {
        return _bulletTemplate;
    }
    return _bulletTemplateObject;
}

Engine::Task<> ItemBehaviourShoot::Fire(Engine::Vector3 direction, Engine::CancellationToken token) {
    const VxFramework::PoolTemplateSource bulletTemplate = BulletTemplate();
    if (bulletTemplate.IsNull()) {
        Engine::Log::Error("ItemBehaviourShoot '" + GetSceneObject().GetName() + "' has no _bulletTemplate");
        co_return;
    }
    for (int i = 0; i < _count; ++i) {
        // Looked up anew for each bullet, since the item may have been destroyed during the
        // previous delay.
        Item* item = _item.Get();
        if (item == nullptr) {
            co_return;
        }
        Engine::SceneObject& bulletObject = VxFramework::PoolTemplateShared::Get(bulletTemplate);
        ItemBullet* bullet = bulletObject.GetComponent<ItemBullet>();
        if (bullet == nullptr) {
            Engine::Log::Error("ItemBehaviourShoot '" + GetSceneObject().GetName() +
                               "': the bullet template has no ItemBullet");
            VxFramework::PoolTemplateShared::Release(&bulletObject);
            co_return;
        }
        Engine::Handle<ItemBullet> bulletHandle(bullet);
        bullet->Contruct(item);
        const Engine::Vector3 spawn = GetTransform().TransformPoint(_spawnOffset);
        if (Engine::Rigidbody* body = bullet->Body()) {
            // Kinematic while it waits, so the bullet does not fall from the spawn point before
            // launch.
            body->SetIsKinematic(true);
            body->SetPosition(spawn);
        } else {
            bulletObject.GetTransform().SetPosition(spawn);
        }
        co_await Engine::NextFrame(token);
        co_await Engine::NextFrame(token);
        // The bullet may be destroyed in the two frames of waiting; then its launch, effect and
        // sound are skipped but the series goes on.
        if (ItemBullet* flying = bulletHandle.Get()) {
            const Engine::Vector3 position = flying->GetTransform().GetPosition();
            if (_vfxShoot) {
                VxFramework::PoolTemplateShared::Get(_vfxShoot, position, GetTransform().GetRotation(),
                                                     &GetTransform());
            }
            if (Engine::Rigidbody* body = flying->Body()) {
                // Made dynamic before the velocity is set, since a kinematic body does not take
                // one.
                body->SetIsKinematic(false);
                const ItemConfig* config = _item ? _item->Config() : nullptr;
                body->SetVelocity(direction * (config != nullptr ? config->ThrowSpeed() : 0.0f));
            }
            ItemSound::PlayAt(_sfxShoot.Get(), position);
        }
        // The delay adds to the two held frames: with a count of 3 and a delay of 0.1, launches
        // are about 0.1 seconds plus two frames apart. It also runs after the last bullet, with
        // nothing left to fire.
        co_await Engine::Delay(_delayBetween, Engine::DelayType::Scaled, token);
    }
}

} // namespace Game
