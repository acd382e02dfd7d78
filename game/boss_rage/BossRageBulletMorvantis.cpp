/*
 * Moves a pooled bomb by tween and blows it up once per showing. Shoot and Drop share one tween
 * handle, so starting either replaces the other, while Appear has its own and can run alongside
 * them. Arrival and character contact both lead to Explode, which the _isExploded flag guards.
 * Activation clears that flag and advances the show count, and deactivation stops both tweens.
 */
#include "game/boss_rage/BossRageBulletMorvantis.h"

#include <memory>

#include <glm/geometric.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/tween/TransformTweens.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss_rage/BossRageBlast.h"

namespace Game {

void BossRageBulletMorvantis::Appear() {
    _appearTween.Kill();
    _appearTween = Engine::TransformTweens::Scale(TransformCached(), 1.0f, _appearDuration)
                       .SetFrom(Engine::Vector3(0.0f))
                       .SetEase(_appearEase);
}

void BossRageBulletMorvantis::Shoot(const Engine::Vector3& destination) {
    _shootTween.Kill();
    Engine::Transform& self = TransformCached();
    // The previous position must last between updates, after Shoot has returned, so the callback
    // shares ownership of it.
    auto last = std::make_shared<Engine::Vector3>(self.GetPosition());
    _shootTween = Engine::TransformTweens::Move(self, destination, _shootDuration)
                      .SetEase(_shootEase)
                      .OnUpdate([this, last] {
                          Engine::Transform& moved = TransformCached();
                          const Engine::Vector3 motion = moved.GetPosition() - *last;
                          *last = moved.GetPosition();
                          // A frame without movement has no direction to normalize, so the bomb
                          // keeps its last facing.
                          if (glm::length(motion) > 0.0f) {
                              moved.SetRotation(Engine::Quat::LookRotation(glm::normalize(motion)));
                          }
                      })
                      .OnComplete([this] { Explode(); });
}

void BossRageBulletMorvantis::Drop(const Engine::Vector3& destination, float delay) {
    Engine::Transform& self = TransformCached();
    // Looking straight down is parallel to the usual up axis, which would leave the roll
    // undefined, so +Z is given as up.
    self.SetRotation(
        Engine::Quat::LookRotation(Engine::Vector3(0.0f, -1.0f, 0.0f), Engine::Vector3(0.0f, 0.0f, 1.0f)));
    // The bomb is placed before the tween is made so that the fall starts there: for destination
    // height 0 and drop height 3 it waits at 3 during the delay. A character touching it while it
    // waits still sets it off.
    self.SetPosition(destination + Engine::Vector3(0.0f, _dropHeight, 0.0f));
    _shootTween.Kill();
    _shootTween = Engine::TransformTweens::Move(self, destination, _dropDuration)
                      .SetEase(_dropEase)
                      .SetDelay(delay)
                      .OnComplete([this] { Explode(); });
}

void BossRageBulletMorvantis::Explode() {
    if (_isExploded) {
        return;
    }
    // Set before the blast and the event, so that anything they trigger which calls Explode again
    // returns at once.
    _isExploded = true;
    KillTweens();
    const Engine::Vector3 position = TransformCached().GetPosition();
    if (_explosionVfxTemplate) {
        VxFramework::PoolTemplateShared::Get(_explosionVfxTemplate, position, Engine::Quat::Identity());
    }
    BossRageBlast::Explode(position, _explosionRadius, static_cast<std::uint32_t>(_explosionLayerMask));
    _eventExplode.Invoke();
    // Release comes last because the effect, the blast and the listeners all need the bomb still
    // in place and in use.
    VxFramework::PoolTemplateShared::Release(&SceneObjectCached());
}

void BossRageBulletMorvantis::SetBlast(float radius, std::uint32_t layerMask) {
    _explosionRadius = radius;
    _explosionLayerMask = layerMask;
}

void BossRageBulletMorvantis::SetTimings(float shootDuration, float dropDuration) {
    _shootDuration = shootDuration;
    _dropDuration = dropDuration;
}

void BossRageBulletMorvantis::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_appearDuration", _appearDuration);
    VisitField(visitor, "_appearEase", _appearEase);
    VisitField(visitor, "_explosionRadius", _explosionRadius);
    VisitField(visitor, "_explosionVfxTemplate", _explosionVfxTemplate);
    VisitField(visitor, "_explosionLayerMask", _explosionLayerMask);
    VisitField(visitor, "_shootDuration", _shootDuration);
    VisitField(visitor, "_shootEase", _shootEase);
    VisitField(visitor, "_dropHeight", _dropHeight);
    VisitField(visitor, "_dropDuration", _dropDuration);
    VisitField(visitor, "_dropEase", _dropEase);
    VisitField(visitor, "_eventExplode", _eventExplode);
}

void BossRageBulletMorvantis::OnActivate() {
    ScriptBase::OnActivate();
    _isExploded = false;
    // Never reset, so a holder that noted 4 at loading and later reads 5 knows the bomb has been
    // shown again since.
    ++_showCount;
}

void BossRageBulletMorvantis::OnDeactivate() {
    // A tween left running would go on moving the bomb in its next use and explode it at the old
    // destination.
    KillTweens();
    ScriptBase::OnDeactivate();
}

void BossRageBulletMorvantis::KillTweens() {
    _appearTween.Kill();
    _shootTween.Kill();
}

} // namespace Game
