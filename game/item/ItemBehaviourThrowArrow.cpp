/*
 * Adds sticking to the throw: each tick in flight remembers the forward direction, the collision
 * turns it and the contact point into an anchor under the target, and later ticks copy the
 * anchor's pose to the item.
 */
#include "game/item/ItemBehaviourThrowArrow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "game/item/Item.h"

namespace Game {

void ItemBehaviourThrowArrow::Tick() {
    ItemBehaviourThrow::Tick();
    const Game::Item* item = GetItem();
    Engine::Transform& transform = GetTransform();
    if (item != nullptr && item->IsCollided() && _anchorTransform) {
        transform.SetPositionAndRotation(_anchorTransform->GetPosition(), _anchorTransform->GetRotation());
        return;
    }
    // Reached in flight, and also once the anchor is gone with its target, when the item is no
    // longer moved from here.
    _cachedDirection = transform.Forward();
}

void ItemBehaviourThrowArrow::Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) {
    ItemBehaviourThrow::Item_EventCollide(collider, point);
    if (Game::Item* item = GetItem()) {
        item->SetPhysicsEnabled(false);
    }
    if (!_anchorTransform) {
        _anchorTransform = GetWorld().CreateObject("Anchor").GetTransform();
    }
    Engine::Transform& anchor = *_anchorTransform;
    anchor.SetParent(nullptr, true);
    // Uses the direction from the last flying tick, as the impact may already have turned the
    // item.
    anchor.SetPositionAndRotation(point, Engine::Quat::LookRotation(_cachedDirection));
    if (collider != nullptr) {
        anchor.SetParent(&collider->GetTransform(), true);
    }
}

} // namespace Game
