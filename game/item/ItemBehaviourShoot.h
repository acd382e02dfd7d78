#pragma once
// Fires a series of pooled bullets along the aim while the item stays in the hand. Each bullet is
// placed at the spawn offset (local to the item), held still for two frames, then launched along
// the use direction at the configuration's ThrowSpeed (the extra throw speed is not added), with
// the muzzle effect (optional) and the shot sound; the next follows the delay (game time) later.
// The series belongs to the item's current life: it ends silently when the item is deactivated
// (returned to the pool) or destroyed, so a pooled item never fires for a later holder.
// Content fields: "_bulletTemplate" (template of an ItemBullet; or "_bulletTemplateObject", a scene
// object), "_spawnOffset", "_count",
// "_delayBetween", "_sfxShoot" (optional), "_vfxShoot" (template, optional).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "framework/core/CancelToken.h"
#include "framework/pool/PoolTemplateSource.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
} // namespace Engine

namespace VxFramework {
class AudioConfig;
} // namespace VxFramework

namespace Game {

class Item;

class ItemBehaviourShoot final : public Engine::Component {
    ENGINE_OBJECT_TYPE(ItemBehaviourShoot, "Game.ItemBehaviourShoot", Engine::Component)
public:
    // For templates assembled in code: the bullet template and the series.
    void SetBulletTemplate(Engine::SceneObject* templateObject) { _bulletTemplateObject = templateObject; }
    void SetSeries(const Engine::Vector3& spawnOffset, int count, float delayBetween) {
        _spawnOffset = spawnOffset;
        _count = count;
        _delayBetween = delayBetween;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnDeactivate() override;

private:
    void Item_EventUse(Engine::Vector3 direction);
    Engine::Task<> Fire(Engine::Vector3 direction, Engine::CancellationToken token);
    VxFramework::PoolTemplateSource BulletTemplate() const;

    Engine::Handle<Engine::TemplateAsset> _bulletTemplate;
    Engine::Handle<Engine::SceneObject> _bulletTemplateObject;
    Engine::Vector3 _spawnOffset{0.0f};
    int _count = 1;
    float _delayBetween = 0.1f;
    Engine::Handle<VxFramework::AudioConfig> _sfxShoot;
    Engine::Handle<Engine::TemplateAsset> _vfxShoot;
    Engine::Handle<Item> _item;
    VxFramework::CancelToken _cancelToken;
};

} // namespace Game
