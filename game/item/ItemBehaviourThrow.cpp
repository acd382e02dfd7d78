/*
 * Use releases the item from the hand and sets it flying; while the facing flag is up, each tick
 * turns it along the body's current velocity, so it follows the arc. The first collision deals the
 * damage and lowers the flag, and activation lowers it for a reused item.
 */
#include "game/item/ItemBehaviourThrow.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemHit.h"

namespace Game {

void ItemBehaviourThrow::OnActivate() {
    ItemBehaviour::OnActivate();
    _lookAtDirection = false;
}

void ItemBehaviourThrow::Tick() {
    if (!_lookAtDirection) {
        return;
    }
    const Game::Item* item = GetItem();
    const Engine::Rigidbody* body = item != nullptr ? item->Body() : nullptr;
    if (body == nullptr) {
        return;
    }
    const Engine::Vector3 velocity = body->GetVelocity();
    const float speed = glm::length(velocity);
    // Near-zero speed gives no usable direction, and dividing by it would feed invalid numbers to
    // the rotation.
    if (speed > s_minFacingSpeed) {
        GetTransform().SetRotation(Engine::Quat::LookRotation(velocity / speed));
    }
}

void ItemBehaviourThrow::Item_EventUse(Engine::Vector3 direction) {
    Game::Item* item = GetItem();
    if (item == nullptr) {
        return;
    }
    _lookAtDirection = true;
    Engine::Transform& transform = GetTransform();
    if (glm::length(direction) > s_minFacingSpeed) {
        transform.SetRotation(Engine::Quat::LookRotation(glm::normalize(direction)));
    }
    transform.SetParent(nullptr, true);
    // Comes before the velocities, which a body that is not yet simulated would not keep.
    item->SetPhysicsEnabled(true);
    if (Engine::Rigidbody* body = item->Body()) {
        const ItemConfig* config = item->Config();
        const float speed = config != nullptr ? config->ThrowSpeed() + config->ThrowSpeedExtra() : 0.0f;
        // Taken from the transform, not from direction, so a zero aim still throws the item along
        // its present facing.
        body->SetVelocity(transform.Forward() * speed);
        body->SetAngularVelocity(Engine::Vector3{0.0f});
    }
}

void ItemBehaviourThrow::Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) {
    (void)point;
    if (const Game::Item* item = GetItem()) {
        ItemHit::Damage(collider, item->DamageInfo());
    }
    _lookAtDirection = false;
}

} // namespace Game
