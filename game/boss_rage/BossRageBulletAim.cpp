/*
 * Slides a mark over the ground toward a followed transform and signals while it is near.
 * SetTarget chooses what Tick chases each frame, and Tick idles while the handle is empty. One
 * delayed-call tween holds the pending hide, so a new target or a new delay cancels the earlier
 * one, and destruction cancels it too.
 */
#include "game/boss_rage/BossRageBulletAim.h"

#include <glm/geometric.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/time/Time.h"
#include "engine/tween/VirtualTweens.h"

namespace Game {

void BossRageBulletAim::SetTarget(Engine::Transform* target) {
    _target = target;
    _tween.Kill();
}

void BossRageBulletAim::DeactiveWithDelay(float delay) {
    _tween.Kill();
    _tween =
        Engine::VirtualTweens::DelayedCall(*this, delay, [this] { SceneObjectCached().SetActive(false); });
}

void BossRageBulletAim::SetMotion(float moveSpeed, float reachThreshold) {
    _moveSpeed = moveSpeed;
    _reachThreshold = reachThreshold;
}

void BossRageBulletAim::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_moveSpeed", _moveSpeed);
    VisitField(visitor, "_reachThreshold", _reachThreshold);
}

void BossRageBulletAim::Tick() {
    ScriptBase::Tick();
    const Engine::Transform* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    Engine::Transform& self = TransformCached();
    const Engine::Vector3 toTarget = target->GetPosition() - self.GetPosition();
    // Normalizing a zero vector gives NaN, so a mark exactly on its target stays put.
    if (glm::length(toTarget) > 0.0f) {
        const Engine::Vector3 direction = glm::normalize(toTarget);
        // Height is dropped after normalizing, so a height gap slows the slide: offset (3, 4, 0)
        // becomes (0.6, 0.8, 0), which at speed 5 moves 3 units/s.
        self.Translate(Engine::Vector3(direction.x, 0.0f, direction.z) *
                           (_moveSpeed * Engine::Time::DeltaTime()),
                       false);
    }
    // Measured after the move and with height included, so a height gap above the threshold keeps
    // the event silent.
    if (glm::distance(target->GetPosition(), self.GetPosition()) <= _reachThreshold) {
        EventTargetReached.Raise();
    }
}

void BossRageBulletAim::OnDestroyed() {
    _tween.Kill();
    ScriptBase::OnDestroyed();
}

} // namespace Game
