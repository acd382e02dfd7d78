#pragma once
// A pooled item in play: bound to its configuration and to the character whose hand prepared it,
// with its own copy of the damage record. It only carries data and raises its four events; what a
// use does is the work of the behaviour on the same template.
// Content fields: "_eventIdle", "_eventUse", "_eventCollide", "_eventImpact" (UI events).
#include "engine/content/UiEvent.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/ITriggerListener.h"
#include "framework/core/ScriptBase.h"
#include "game/common/DamageInfoItem.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Game {

class Character;
class ItemConfig;
class ItemReturnPool;

class Item final : public VxFramework::ScriptBase,
                   public Engine::ICollisionListener,
                   public Engine::ITriggerListener {
    ENGINE_OBJECT_TYPE(Item, "Game.Item", VxFramework::ScriptBase)
public:
    // Raised when the item is put in a hand.
    using IdleEvent = Engine::UiEvent<>;
    // Raised with the use direction.
    using UseEvent = Engine::UiEvent<Engine::Vector3>;
    // Raised at the first solid contact after Idle, with the other collider and the contact point.
    using CollideEvent = Engine::UiEvent<Engine::Collider*, Engine::Vector3>;
    // Raised at every solid contact, with the other collider.
    using ImpactEvent = Engine::UiEvent<Engine::Collider*>;

    ItemConfig* Config() const { return _config.Get(); }
    // This item's damage copy: Owner is the owner's object, Item this item.
    const DamageInfoItem& DamageInfo() const { return _damageInfo; }
    // Mutable for behaviours that change the hit (an explosion's reach, say).
    DamageInfoItem& DamageInfo() { return _damageInfo; }
    // The body and the first active collider of the item's object, found at creation; may be null.
    Engine::Rigidbody* Body() const { return _body.Get(); }
    Engine::Collider* Collider() const { return _collider.Get(); }
    // The return-to-pool companion on the item's object, found at creation; may be null.
    ItemReturnPool* ReturnPool() const { return _returnPool.Get(); }
    Character* CharacterOwner() const { return _characterOwner.Get(); }
    // True from the first solid contact to the next Idle.
    bool IsCollided() const { return _isCollided; }
    IdleEvent& EventIdle() { return _eventIdle; }
    UseEvent& EventUse() { return _eventUse; }
    CollideEvent& EventCollide() { return _eventCollide; }
    ImpactEvent& EventImpact() { return _eventImpact; }

    // Binds the item to the configuration and owner: collisions with the previous owner's colliders
    // are allowed again, the new owner's are ignored, and the damage record is copied afresh.
    void Construct(ItemConfig* config, Character* owner);
    // The configuration's hold pose, physics off, collision mark cleared, then EventIdle.
    void Idle();
    // Raises EventUse with the direction.
    void Use(const Engine::Vector3& direction);
    // On: the body is simulated and the collider on. Off: the body is kinematic and the collider off.
    void SetPhysicsEnabled(bool enabled);

    void VisitFields(Engine::FieldVisitor& visitor) override;

    // Solid contact: Impact always; Collide once, at the mean of the contact points (the item's
    // position when the record has none).
    void OnCollisionEnter(const Engine::Collision& collision) override;
    // Overlap: the other side's IItemCollidable (on it or its nearest ancestor) hears this item.
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void OnCreated() override;

private:
    void SetIgnoreOwner(const Character* owner, bool ignore) const;

    IdleEvent _eventIdle;
    UseEvent _eventUse;
    CollideEvent _eventCollide;
    ImpactEvent _eventImpact;

    DamageInfoItem _damageInfo;
    Engine::Handle<ItemConfig> _config;
    Engine::Handle<Character> _characterOwner;
    Engine::Handle<Engine::Rigidbody> _body;
    Engine::Handle<Engine::Collider> _collider;
    Engine::Handle<ItemReturnPool> _returnPool;
    bool _isCollided = false;
};

} // namespace Game
