#pragma once
// A pooled bullet fired by a shooting item. Every solid contact damages what it hit (the
// IDamageable on the hit collider's object or nearest ancestor) with the firing item's record as it
// stood when the bullet was fired, places the hit effect, plays one of the hit sounds, stops the
// bullet and gives it back to the pool (after the delay, in game time, when one is set).
// Content fields: "_vfxCollide" (template, optional), "_sfxCollide" (audio configurations),
// "_returnPoolDelayAfterCollide" (0).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/ScriptBase.h"
#include "game/common/DamageInfoItem.h"

namespace Engine {
class Rigidbody;
class TemplateAsset;
} // namespace Engine

namespace VxFramework {
class AudioConfig;
} // namespace VxFramework

namespace Game {

class Character;
class Item;

class ItemBullet : public VxFramework::ScriptBase, public Engine::ICollisionListener {
    ENGINE_OBJECT_TYPE(ItemBullet, "Game.ItemBullet", VxFramework::ScriptBase)
public:
    // Binds the bullet to the firing item, keeps a copy of its damage record (owner and item
    // included) and makes the body simulated. The bullet never collides with the character holding
    // the item (it leaves the gun inside the shooter's body); a pooled bullet fired again by another
    // character collides with the previous shooter once more.
    virtual void Contruct(Item* item);
    // The item that fired it; null before the first Contruct or once that item is destroyed.
    Item* GetItem() const { return _item.Get(); }
    // The record the bullet delivers.
    const DamageInfoItem& DamageInfo() const { return _damageInfo; }
    // The bullet's physics body, looked up on first need; may be null.
    Engine::Rigidbody* Body();
    // For bullets assembled in code.
    void SetReturnPoolDelayAfterCollide(float delay) { _returnPoolDelayAfterCollide = delay; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

    void OnCollisionEnter(const Engine::Collision& collision) final { OnContactBegin(collision); }

protected:
    void OnDestroyed() override;
    // One solid contact: damage, effect, sound, return, stop.
    virtual void OnContactBegin(const Engine::Collision& collision);

private:
    void IgnoreShooter(const Character* shooter, bool ignore);

    Engine::Handle<Engine::TemplateAsset> _vfxCollide;
    std::vector<Engine::Handle<VxFramework::AudioConfig>> _sfxCollide;
    float _returnPoolDelayAfterCollide = 0.0f;
    Engine::TweenHandle _tween;
    Engine::Handle<Item> _item;
    Engine::Handle<Engine::Rigidbody> _body;
    Engine::Handle<Character> _shooter;
    DamageInfoItem _damageInfo;
};

} // namespace Game
