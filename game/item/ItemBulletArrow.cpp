/*
 * Points a bullet along its velocity in flight and pins it to an anchor after contact. Tick
 * switches between the two modes on _isCollided, which the contact handler sets and Contruct
 * clears. While flying, Tick also stores the facing that the contact handler later gives to the
 * anchor.
 */
#include "game/item/ItemBulletArrow.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Game {

namespace {
// Speeds at or below this leave the facing alone.
constexpr float s_minFacingSpeed = 0.00001f;
} // namespace

void ItemBulletArrow::Contruct(Item* item) {
    ItemBullet::Contruct(item);
    _isCollided = false;
}

void ItemBulletArrow::Tick() {
    Engine::Transform& transform = GetTransform();
    if (_isCollided) {
        // If the anchor has been destroyed, for instance along with the object it was parented to,
        // the arrow keeps its last pose.
        if (_anchorTransform) {
            transform.SetPositionAndRotation(_anchorTransform->GetPosition(),
                                             _anchorTransform->GetRotation());
        }
        return;
    }
    if (const Engine::Rigidbody* body = Body()) {
        const Engine::Vector3 velocity = body->GetVelocity();
        const float speed = glm::length(velocity);
        if (speed > s_minFacingSpeed) {
            transform.SetRotation(Engine::Quat::LookRotation(velocity / speed));
        }
    }
    // Kept for OnContactBegin, which runs after the base handler has made the body kinematic and
    // so does not rely on its velocity.
    _cachedDirection = transform.Forward();
}

void ItemBulletArrow::OnContactBegin(const Engine::Collision& collision) {
    ItemBullet::OnContactBegin(collision);
    _isCollided = true;
    // Also makes a new anchor when the earlier one was destroyed with its parent.
    if (!_anchorTransform) {
        _anchorTransform = GetWorld().CreateObject("Anchor").GetTransform();
    }
    // Only the first contact point counts; a collision reporting none falls back to the bullet's
    // own position.
    const Engine::Vector3 point =
        collision.Contacts.empty() ? GetTransform().GetPosition() : collision.Contacts.front().Point;
    Engine::Transform& anchor = *_anchorTransform;
    anchor.SetPositionAndRotation(point, Engine::Quat::LookRotation(_cachedDirection));
    if (const Engine::Collider* hit = collision.Collider.Get()) {
        anchor.SetParent(&hit->GetTransform(), true);
    }
}

} // namespace Game
