/*
 * Binds a pooled item to its user and turns physics callbacks into events for other behaviours.
 * Construct sets the configuration, owner and damage data, Idle resets the item in the hand, and
 * Use announces the throw direction without moving anything itself. Contacts then raise events
 * until the next Idle re-arms the first-contact one. OnCreated has to come first, since the cached
 * collider is needed to ignore the owner's.
 */
#include "game/item/Item.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/Character.h"
#include "game/character/IItemCollidable.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemReturnPool.h"

namespace Game {

void Item::Construct(ItemConfig* config, Character* owner) {
    _config = config;
    // Must run before _characterOwner is overwritten, or the previous owner would keep ignoring
    // this pooled item. Rebinding to the same owner allows the pairs here and ignores them again
    // at the end.
    SetIgnoreOwner(_characterOwner.Get(), false);
    _characterOwner = owner;
    // The whole record is replaced, so changes made during an earlier use are discarded; Owner and
    // Item are filled in afterwards because this assignment overwrites them.
    _damageInfo = config != nullptr ? config->DamageInfo() : DamageInfoItem();
    _damageInfo.Owner =
        owner != nullptr ? Engine::Handle<Engine::SceneObject>(owner->GetSceneObject()) : nullptr;
    _damageInfo.Item = this;
    SetIgnoreOwner(owner, true);
}

void Item::Idle() {
    Engine::Transform& transform = GetTransform();
    // Without a configuration the current pose is kept, but the rest of the reset still happens.
    if (const ItemConfig* config = _config.Get()) {
        transform.SetLocalRotation(Engine::Quat::Euler(config->IdleEulerAngle()));
        transform.SetLocalPosition(config->IdlePosition());
    }
    SetPhysicsEnabled(false);
    // Cleared before the event, so listeners already see an item that has not collided.
    _isCollided = false;
    _eventIdle.Invoke();
}

void Item::Use(const Engine::Vector3& direction) {
    _eventUse.Invoke(direction);
}

void Item::SetPhysicsEnabled(bool enabled) {
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetIsKinematic(!enabled);
    }
    if (Engine::Collider* collider = _collider.Get()) {
        collider->SetEnabled(enabled);
    }
}

void Item::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_eventIdle", _eventIdle);
    VisitField(visitor, "_eventUse", _eventUse);
    VisitField(visitor, "_eventCollide", _eventCollide);
    VisitField(visitor, "_eventImpact", _eventImpact);
}

void Item::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::Collider* other = collision.Collider.Get();
    // Raised ahead of the check below, so repeated bounces still report an impact. The collider
    // may be null if its handle no longer resolves.
    _eventImpact.Invoke(other);
    if (_isCollided) {
        return;
    }
    // Marked before Collide is raised, so a contact triggered from inside a listener cannot raise
    // it twice.
    _isCollided = true;
    Engine::Vector3 point = GetTransform().GetPosition();
    if (!collision.Contacts.empty()) {
        Engine::Vector3 sum{0.0f};
        for (const Engine::ContactPoint& contact : collision.Contacts) {
            sum += contact.Point;
        }
        // Contacts at x = 1 and x = 3 give a point at x = 2; the emptiness check above prevents a
        // division by zero.
        point = sum / static_cast<float>(collision.Contacts.size());
    }
    _eventCollide.Invoke(other, point);
}

void Item::OnTriggerEnter(Engine::Collider& other) {
    if (IItemCollidable* collidable = other.GetSceneObject().GetComponentInParent<IItemCollidable>()) {
        collidable->OnOverlapBegin(*this);
    }
}

void Item::OnCreated() {
    _body = GetSceneObject().GetComponent<Engine::Rigidbody>();
    _collider = GetSceneObject().GetComponentInChildren<Engine::Collider>();
    _returnPool = GetSceneObject().GetComponent<ItemReturnPool>();
}

void Item::SetIgnoreOwner(const Character* owner, bool ignore) const {
    const Engine::Collider* collider = _collider.Get();
    // A missing owner or collider makes this a no-op, which lets Construct call it for a first
    // binding or an unbinding.
    if (owner == nullptr || collider == nullptr) {
        return;
    }
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(GetWorld());
    for (const Engine::Handle<Engine::Collider>& handle : owner->Colliders()) {
        // Owner colliders that have since been destroyed resolve to null and are skipped.
        if (const Engine::Collider* ownerCollider = handle.Get()) {
            physics.IgnoreCollision(*collider, *ownerCollider, ignore);
        }
    }
}

} // namespace Game
