/*
 * Makes a thrown item land upright, pause and then steer along the ground towards the boss. A
 * collision freezes the body and starts ChaseAfterDelay, which unfreezes it and raises _chaseBoss;
 * FixedTick does nothing until that flag is set. The cancel token ties the pending wait to the
 * current activation, so deactivation has to cancel it as well as clear the flag.
 */
#include "game/item/ItemBehaviourThrowMouse.h"

#include <glm/geometric.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tasks/Waits.h"
#include "game/boss/Boss.h"
#include "game/item/Item.h"

namespace Game {

void ItemBehaviourThrowMouse::VisitFields(Engine::FieldVisitor& visitor) {
    ItemBehaviourThrow::VisitFields(visitor);
    VisitField(visitor, "_speed", _speed);
    VisitField(visitor, "_turnSpeed", _turnSpeed);
    VisitField(visitor, "_scareDistance", _scareDistance);
}

void ItemBehaviourThrowMouse::OnActivate() {
    ItemBehaviourThrow::OnActivate();
    _chaseBoss = false;
}

void ItemBehaviourThrowMouse::OnDeactivate() {
    ItemBehaviourThrow::OnDeactivate();
    // Without this, a wait begun in this life could raise _chaseBoss after the item has been
    // activated again.
    _cancelToken.Cancel();
    _chaseBoss = false;
}

void ItemBehaviourThrowMouse::Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) {
    ItemBehaviourThrow::Item_EventCollide(collider, point);
    Game::Item* item = GetItem();
    Engine::Rigidbody* body = item != nullptr ? item->Body() : nullptr;
    Engine::Transform& transform = GetTransform();
    // Only the heading is kept: a rotation of (40, 90, 10) degrees lands as (0, 90, 0).
    const float yaw = Engine::Quat::ToEuler(transform.GetRotation()).y;
    const Engine::Vector3 position = point + Engine::Vector3{0.0f, s_landHeight, 0.0f};
    const Engine::Quaternion rotation = Engine::Quat::Euler(0.0f, yaw, 0.0f);
    if (body != nullptr) {
        // Kinematic during the pause, so gravity and contacts do not move the mouse from its
        // landing pose.
        body->SetIsKinematic(true);
        body->SetPosition(position);
        body->SetRotation(rotation);
    } else {
        transform.SetPositionAndRotation(position, rotation);
    }
    // Drops a wait still pending, so at most one is alive. A second call 0.3 s after the first
    // would move the start of the chase from 0.5 s to 0.8 s.
    _cancelToken.Cancel();
    ChaseAfterDelay(_cancelToken.Token()).Forget();
}

Engine::Task<> ItemBehaviourThrowMouse::ChaseAfterDelay(Engine::CancellationToken token) {
    // When the token is cancelled the lines below do not run, so the flag stays down.
    co_await Engine::Delay(s_chaseDelay, Engine::DelayType::Scaled, token);
    if (Game::Item* item = GetItem()) {
        if (Engine::Rigidbody* body = item->Body()) {
            // The chase moves the body by setting its velocity, which needs a non-kinematic body.
            body->SetIsKinematic(false);
        }
    }
    _chaseBoss = true;
}

void ItemBehaviourThrowMouse::FixedTick() {
    if (!_chaseBoss) {
        return;
    }
    Boss* boss = Boss::Instance();
    Game::Item* item = GetItem();
    if (boss == nullptr || item == nullptr) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 bossPosition = boss->GetTransform().GetPosition();
    const Engine::Vector3 position = transform.GetPosition();
    // This distance includes height, unlike the steering below. For an offset of (3, 4, 4) it is
    // about 6.4, while the flattened direction has length 5 and becomes (0.6, 0, 0.8).
    if (Engine::Vec::Distance(position, bossPosition) < _scareDistance) {
        boss->TakeDamage(&item->DamageInfo());
    }
    Engine::Vector3 direction = bossPosition - position;
    direction.y = 0.0f;
    const float length = glm::length(direction);
    // Almost directly above or below the boss the flat offset has no usable direction, so a zero
    // vector replaces a division by nearly zero.
    direction = length > ItemBehaviourThrow::s_minFacingSpeed ? direction / length : Engine::Vector3{0.0f};
    const float step = GetWorld().GetTime().FixedDeltaTime;
    // Turns by a fraction of the remaining angle, so the turn slows as it lines up: _turnSpeed 2
    // with a step of 0.02 s covers 4% of it per step.
    const Engine::Quaternion rotation = Engine::Quat::Slerp(
        transform.GetRotation(), Engine::Quat::LookRotation(direction), _turnSpeed * step);
    Engine::Rigidbody* body = item->Body();
    // Without a body the mouse turns towards the boss but does not travel.
    if (body == nullptr) {
        transform.SetRotation(rotation);
        return;
    }
    body->SetRotation(rotation);
    const Engine::Vector3 forward = transform.Forward();
    // Speed follows the current facing, not the boss's direction, so the mouse runs in curves. The
    // vertical velocity is kept so that falling continues.
    body->SetVelocity({forward.x * _speed, body->GetVelocity().y, forward.z * _speed});
    body->SetAngularVelocity(direction);
}

} // namespace Game
