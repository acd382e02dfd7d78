/*
 * Flies two kinds of pooled bullet in straight lines with a spinning child. Each Construct stops
 * the old tweens, starts the spin and starts a move whose completion releases the bullet. A
 * character overlap goes through the shared HitAndReturn, which releases it early. The caller must
 * place the bullet before Construct, because the path is worked out from its position at that
 * moment.
 */
#include "game/boss_rage/BossRageBulletOskalun.h"

#include <glm/geometric.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TransformTweens.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/character/Character.h"

namespace Game {

namespace {

// Seconds of one full turn of the spinning child.
constexpr float s_spinDuration = 0.5f;
constexpr float s_bigScale = 1.5f;

} // namespace

Engine::TweenHandle BossRageBulletOskalunFlight::Spin(Engine::Transform& bullet) {
    if (bullet.GetChildCount() == 0) {
        return {};
    }
    // Each loop adds another 360 degrees about the child's own X axis, and linear easing keeps the
    // rate even at 720 degrees per second. A loop count of -1 never completes, so the owner has to
    // kill the returned handle.
    return Engine::TransformTweens::LocalRotate(*bullet.GetChild(0), Engine::Vector3(360.0f, 0.0f, 0.0f),
                                                s_spinDuration, Engine::RotateMode::LocalAxisAdd)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Incremental);
}

void BossRageBulletOskalunFlight::HitAndReturn(Engine::SceneObject& bullet, Character& character) {
    // Damage comes before the release, while the bullet is still in use.
    character.TakeDamage(nullptr);
    VxFramework::PoolTemplateShared::Release(&bullet);
}

void BossRageBulletOskalun01::Construct(const Engine::Vector3& destination, float speed, bool isBigSize) {
    _tween.Kill();
    _tweenRotate.Kill();
    Engine::Transform& self = TransformCached();
    self.SetLocalScale(Engine::Vector3(isBigSize ? s_bigScale : 1.0f));
    self.LookAt(destination);
    _tweenRotate = BossRageBulletOskalunFlight::Spin(self);
    const float distance = glm::distance(self.GetPosition(), destination);
    // Distance over speed gives a constant pace: 12 units at speed 6 take 2 s. A zero or negative
    // speed gives duration 0 in place of a division by zero or a negative time.
    _tween = Engine::TransformTweens::Move(self, destination, speed > 0.0f ? distance / speed : 0.0f)
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([this] { VxFramework::PoolTemplateShared::Release(&SceneObjectCached()); });
}

void BossRageBulletOskalun01::OnOverlapBegin(Character& character) {
    BossRageBulletOskalunFlight::HitAndReturn(SceneObjectCached(), character);
}

void BossRageBulletOskalun01::OnDeactivate() {
    // Stops a bullet released by a hit from reaching its destination later and being released a
    // second time.
    _tween.Kill();
    _tweenRotate.Kill();
    ScriptBase::OnDeactivate();
}

void BossRageBulletOskalun02::Construct(float speed, Engine::Ease ease) {
    _tween.Kill();
    _tweenRotate.Kill();
    Engine::Transform& self = GetTransform();
    _tweenRotate = BossRageBulletOskalunFlight::Spin(self);
    // The direction is the bullet's forward at this moment, so it must be turned before the call.
    const Engine::Vector3 destination = self.GetPosition() + self.Forward() * _moveDistance;
    // The ease spreads the motion unevenly, so speed is only the average: 20 units at speed 10
    // take 2 s whatever the ease.
    _tween = Engine::TransformTweens::Move(self, destination, speed > 0.0f ? _moveDistance / speed : 0.0f)
                 .SetEase(ease)
                 .OnComplete([this] { VxFramework::PoolTemplateShared::Release(&GetSceneObject()); });
}

void BossRageBulletOskalun02::OnOverlapBegin(Character& character) {
    BossRageBulletOskalunFlight::HitAndReturn(GetSceneObject(), character);
}

void BossRageBulletOskalun02::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_moveDistance", _moveDistance);
}

void BossRageBulletOskalun02::OnDeactivate() {
    _tween.Kill();
    _tweenRotate.Kill();
    Component::OnDeactivate();
}

} // namespace Game
