/*
 * Sends a pooled bullet forward after a delay and releases it at the end of its path. Fire reads
 * the motion values and the current pose, so both must be set before it is called. Overlaps hurt
 * characters along the way without touching the tween.
 */
#include "game/boss_rage/BossRageBulletZoravel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/TransformTweens.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/character/Character.h"

namespace Game {

void BossRageBulletZoravel::Fire() {
    _tween.Kill();
    Engine::Transform& self = GetTransform();
    // The end point is fixed now, before the delay runs, so turning the bullet while it waits
    // doesn't change its path.
    const Engine::Vector3 destination = self.GetPosition() + self.Forward() * _moveDistance;
    _tween = Engine::TransformTweens::Move(self, destination, _moveDuration)
                 .SetEase(_moveEase)
                 .SetDelay(_moveDelay)
                 .OnComplete([this] { VxFramework::PoolTemplateShared::Release(&GetSceneObject()); });
}

void BossRageBulletZoravel::SetMotion(float delay, float duration, float distance) {
    _moveDelay = delay;
    _moveDuration = duration;
    _moveDistance = distance;
}

void BossRageBulletZoravel::OnOverlapBegin(Character& character) {
    // There is no release here, so the bullet flies on and can hurt further characters.
    character.TakeDamage(nullptr);
}

void BossRageBulletZoravel::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_moveDelay", _moveDelay);
    VisitField(visitor, "_moveDuration", _moveDuration);
    VisitField(visitor, "_moveEase", _moveEase);
    VisitField(visitor, "_moveDistance", _moveDistance);
}

void BossRageBulletZoravel::OnDeactivate() {
    // Also cancels a move still waiting out its delay, so a reused bullet doesn't set off on the
    // old path.
    _tween.Kill();
    Component::OnDeactivate();
}

} // namespace Game
