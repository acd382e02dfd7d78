/*
 * Fires a boss's bullets in two patterns, shots aimed at one character and a spread line, with a
 * third component choosing between them. Start plays the animation and, for aimed shots, stores
 * the target that execute then needs, so start has to come first. Execute reads the boss's health
 * afresh to set the number, size or speed of the bullets, takes them from the shared pool and
 * places them before Construct is called. The type changes only in the end call, which keeps start
 * and execute of one attack on the same sub-attack.
 */
#include "game/boss_rage/BossRageAttackOskalun.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/random/Random.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/extensions/ExtensionsVector.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageAnimator.h"
#include "game/boss_rage/BossRageBulletOskalun.h"
#include "game/boss_rage/BossRageTargets.h"
#include "game/character/Character.h"

namespace Game {

namespace {

// A boss that is gone counts as full health, so thresholds below 1 then choose the ordinary attack
// rather than the low-health one.
float HealthOf(const Engine::Handle<BossRage>& boss) {
    const BossRage* live = boss.Get();
    return live != nullptr ? live->HealthPointPercent() : 1.0f;
}

// The template asset wins over the scene object when both are set. With neither, callers find out
// through IsNull and spawn nothing.
VxFramework::PoolTemplateSource SourceOf(const Engine::Handle<Engine::TemplateAsset>& asset,
                                         const Engine::Handle<Engine::SceneObject>& object) {
    return asset ? VxFramework::PoolTemplateSource(asset) : VxFramework::PoolTemplateSource(object);
}

void AnimateAttack(const Engine::Handle<BossRage>& boss) {
    if (BossRage* live = boss.Get(); live != nullptr && live->Animator() != nullptr) {
        live->Animator()->Attack();
    }
}

} // namespace

void BossRageAttackOskalun01::AttackStart() {
    Character* target = Engine::Random::Value() > 0.5f ? BossRageTargets::PlayerCharacter()
                                                       : BossRageTargets::RandomCharacter();
    // Only a handle to the transform is kept, so Spawn can read where the target stands when the
    // shot leaves and can tell when it has gone.
    _targetTransform = target != nullptr ? &target->TransformCached() : nullptr;
    AnimateAttack(_bossRage);
}

void BossRageAttackOskalun01::AttackExecute() {
    const float health = HealthOf(_bossRage);
    // Size is settled here and captured by the delayed call, so health lost during the interval
    // does not change the second shot. With the default thresholds, health 0.5 gives one big shot
    // and health 0.3 gives two big ones. The second is small only when content puts
    // _lowHpThreshold01 below _lowHpThreshold02, as with 0.2 and 0.33 at health 0.3.
    const bool isBigSize = health <= _lowHpThreshold01;
    Spawn(0, true);
    if (health <= _lowHpThreshold02) {
        // The handle tracks a single delayed call, so one still pending from an earlier attack is
        // cancelled before its place is taken.
        _tween.Kill();
        _tween = Engine::VirtualTweens::DelayedCall(*this, _bulletSpawnInterval,
                                                    [this, isBigSize] { Spawn(1, isBigSize); });
    }
}

void BossRageAttackOskalun01::SetShots(Engine::SceneObject* bulletTemplate,
                                       std::vector<Engine::Handle<Engine::Transform>> spawnPoints,
                                       float bulletSpeed) {
    // SourceOf prefers the asset, so it has to be cleared for the scene template to be used.
    _bulletTemplate = nullptr;
    _bulletTemplateObject = bulletTemplate;
    _bulletSpawnPoints = std::move(spawnPoints);
    _bulletSpeed = bulletSpeed;
}

void BossRageAttackOskalun01::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_bulletTemplate", _bulletTemplate);
    VisitField(visitor, "_bulletSpawnPoints", _bulletSpawnPoints);
    VisitField(visitor, "_bulletSpeed", _bulletSpeed);
    VisitField(visitor, "_bulletSpawnInterval", _bulletSpawnInterval);
    VisitField(visitor, "_lowHpThreshold01", _lowHpThreshold01);
    VisitField(visitor, "_lowHpThreshold02", _lowHpThreshold02);
    VisitField(visitor, "_targetOffset", _targetOffset);
}

void BossRageAttackOskalun01::OnCreated() {
    Component::OnCreated();
    _bossRage = GetSceneObject().GetComponent<BossRage>();
}

void BossRageAttackOskalun01::OnDestroyed() {
    // The delayed call captures this and must not run once the component is destroyed.
    _tween.Kill();
    Component::OnDestroyed();
}

void BossRageAttackOskalun01::Spawn(int spawnPointIndex, bool isBigSize) {
    const Engine::Transform* target = _targetTransform.Get();
    const VxFramework::PoolTemplateSource source = SourceOf(_bulletTemplate, _bulletTemplateObject);
    // These checks come before the pool is asked, so no bullet is taken out that could not be
    // aimed. For the delayed second shot they run again after the interval, and a target lost
    // meanwhile cancels it.
    if (source.IsNull() || _bulletSpawnPoints.empty() || target == nullptr) {
        return;
    }
    Engine::Transform* point =
        VxFramework::ExtensionsArray::GetLoop(_bulletSpawnPoints, spawnPointIndex).Get();
    if (point == nullptr) {
        return;
    }
    Engine::SceneObject& object = VxFramework::PoolTemplateShared::Get(source, point);
    // A pooled object may still hold the position where its last flight ended, so it is put back
    // on the spawn point.
    object.GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    if (BossRageBulletOskalun01* shot = object.GetComponent<BossRageBulletOskalun01>()) {
        // The shot receives a fixed world point, not the target itself. The second shot therefore
        // aims at where the target stands after the interval, and _targetOffset is added along
        // world axes.
        shot->Construct(target->GetPosition() + _targetOffset, _bulletSpeed, isBigSize);
    }
}

void BossRageAttackOskalun02::AttackStart() {
    AnimateAttack(_bossRage);
}

void BossRageAttackOskalun02::AttackExecute() {
    Engine::Transform* root = _bulletRoot.Get();
    const VxFramework::PoolTemplateSource source = SourceOf(_bulletTemplate, _bulletTemplateObject);
    if (source.IsNull() || root == nullptr || _bulletCount <= 0) {
        return;
    }
    const float speed = HealthOf(_bossRage) <= _lowHpThreshold ? _bulletSpeedWhenLowHp : _bulletSpeed;
    // Drawn once, before the loop, so the whole line shifts together and the gaps stay equal.
    const float offset = VxFramework::ExtensionsVector2::RandomWithin(_attackRandomOffsetX);
    // A line of n bullets has n - 1 gaps, and a single bullet would divide by zero, hence the zero
    // step. With width 4, 5 bullets and offset 0.5 the step is 1 and x runs -1.5, -0.5, 0.5, 1.5,
    // 2.5.
    const float step = _bulletCount > 1 ? _attackRangeWidth / static_cast<float>(_bulletCount - 1) : 0.0f;
    for (int i = 0; i < _bulletCount; ++i) {
        const float x = offset - _attackRangeWidth / 2.0f + static_cast<float>(i) * step;
        Engine::SceneObject& object = VxFramework::PoolTemplateShared::Get(source, root);
        // The point goes through the root's transform, so the line follows the root's position and
        // turn, while the bullets themselves keep the world's orientation.
        object.GetTransform().SetPositionAndRotation(root->TransformPoint(Engine::Vector3(x, 0.0f, 0.0f)),
                                                     Engine::Quat::Identity());
        if (BossRageBulletOskalun02* bullet = object.GetComponent<BossRageBulletOskalun02>()) {
            bullet->Construct(speed, _bulletEase);
        }
    }
}

void BossRageAttackOskalun02::SetLine(Engine::SceneObject* bulletTemplate, Engine::Transform* bulletRoot,
                                      int bulletCount, float attackRangeWidth,
                                      const Engine::Vector2& attackRandomOffsetX) {
    _bulletTemplate = nullptr;
    _bulletTemplateObject = bulletTemplate;
    _bulletRoot = bulletRoot;
    _bulletCount = bulletCount;
    _attackRangeWidth = attackRangeWidth;
    _attackRandomOffsetX = attackRandomOffsetX;
}

void BossRageAttackOskalun02::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_bulletTemplate", _bulletTemplate);
    VisitField(visitor, "_bulletCount", _bulletCount);
    VisitField(visitor, "_bulletSpeed", _bulletSpeed);
    VisitField(visitor, "_bulletSpeedWhenLowHp", _bulletSpeedWhenLowHp);
    VisitField(visitor, "_bulletEase", _bulletEase);
    VisitField(visitor, "_bulletRoot", _bulletRoot);
    VisitField(visitor, "_lowHpThreshold", _lowHpThreshold);
    VisitField(visitor, "_attackRangeWidth", _attackRangeWidth);
    VisitField(visitor, "_attackRandomOffsetX", _attackRandomOffsetX);
}

void BossRageAttackOskalun02::OnCreated() {
    Component::OnCreated();
    _bossRage = GetSceneObject().GetComponent<BossRage>();
}

void BossRageAttackOskalun::AttackStart() {
    if (_type == Type::Attack01) {
        if (BossRageAttackOskalun01* shots = _attack01.Get()) {
            shots->AttackStart();
        }
    } else if (BossRageAttackOskalun02* line = _attack02.Get()) {
        line->AttackStart();
    }
}

void BossRageAttackOskalun::AttackExecute() {
    if (_type == Type::Attack01) {
        if (BossRageAttackOskalun01* shots = _attack01.Get()) {
            shots->AttackExecute();
        }
    } else if (BossRageAttackOskalun02* line = _attack02.Get()) {
        line->AttackExecute();
    }
}

void BossRageAttackOskalun::AttackEnd() {
    if (_type == Type::Attack01 && HealthPointPercent() > _lowHpThreshold) {
        return;
    }
    _type = _type == Type::Attack01 ? Type::Attack02 : Type::Attack01;
}

void BossRageAttackOskalun::VisitFields(Engine::FieldVisitor& visitor) {
    BossRageAttack::VisitFields(visitor);
    VisitField(visitor, "_lowHpThreshold", _lowHpThreshold);
}

void BossRageAttackOskalun::OnCreated() {
    BossRageAttack::OnCreated();
    // Both sub-attacks are looked up on this same object. If one is absent its handle stays empty
    // and the calls for that type do nothing.
    _attack01 = GetSceneObject().GetComponent<BossRageAttackOskalun01>();
    _attack02 = GetSceneObject().GetComponent<BossRageAttackOskalun02>();
}

} // namespace Game
