/*
 * Drives a boss that fires a random volley of pooled bullets or charges and sweeps a laser, with a
 * third component choosing which comes next. The volley is done in a single call at execute time.
 * The laser runs over several frames: start shows the aim and the charge, execute switches to
 * firing, Tick turns the beam and deals the harm, and end hides the parts again. The type flips
 * only in the end call, after the laser has been shut down, so the calls of one attack reach the
 * same sub-attack.
 */
#include "game/boss_rage/BossRageAttackZoravel.h"

#include <glm/geometric.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/random/Random.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageAnimator.h"
#include "game/boss_rage/BossRageBlast.h"
#include "game/boss_rage/BossRageBulletAim.h"
#include "game/boss_rage/BossRageBulletLaser.h"
#include "game/boss_rage/BossRageBulletZoravel.h"
#include "game/boss_rage/BossRageTargets.h"
#include "game/character/Character.h"

namespace Game {

namespace {

// Accepts null so that callers can pass on an optional part without testing it first.
void Show(Engine::SceneObject* object, bool visible) {
    if (object != nullptr) {
        object->SetActive(visible);
    }
}

// With the boss gone this reports full health, which keeps the bullet count at the ordinary one
// for thresholds below 1.
float HealthOf(const Engine::Handle<BossRage>& boss) {
    const BossRage* live = boss.Get();
    return live != nullptr ? live->HealthPointPercent() : 1.0f;
}

} // namespace

void BossRageAttackZoravel01::Attack() {
    Engine::Transform* root = _bulletRoot.Get();
    const VxFramework::PoolTemplateSource source =
        _bulletTemplate ? VxFramework::PoolTemplateSource(_bulletTemplate)
                        : VxFramework::PoolTemplateSource(_bulletTemplateObject);
    if (source.IsNull() || root == nullptr) {
        return;
    }
    const int count = HealthOf(_bossRage) <= _lowHpThreshold ? _bulletCountWhenLowHp : _bulletCount;
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject& bullet = VxFramework::PoolTemplateShared::Get(source, root);
        Engine::Transform& transform = bullet.GetTransform();
        // Each bullet draws its own place, evenly over the width and centred on the root, so two
        // may land close together. With width 4, a draw of 0.25 gives -2 + 1 = -1.
        const float x = -_attackRangeWidth / 2.0f + Engine::Random::Value() * _attackRangeWidth;
        // Bullets are reused, so position and rotation from the last flight are overwritten before
        // Fire. The identity local rotation makes the bullet face the way its root does.
        transform.SetLocalPosition(Engine::Vector3(x, 0.0f, 0.0f));
        transform.SetLocalRotation(Engine::Quat::Identity());
        if (BossRageBulletZoravel* fired = bullet.GetComponent<BossRageBulletZoravel>()) {
            fired->Fire();
        }
    }
}

void BossRageAttackZoravel01::SetVolley(Engine::SceneObject* bulletTemplate, Engine::Transform* bulletRoot,
                                        float attackRangeWidth) {
    _bulletTemplate = nullptr;
    _bulletTemplateObject = bulletTemplate;
    _bulletRoot = bulletRoot;
    _attackRangeWidth = attackRangeWidth;
}

void BossRageAttackZoravel01::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_bulletTemplate", _bulletTemplate);
    VisitField(visitor, "_bulletCount", _bulletCount);
    VisitField(visitor, "_bulletCountWhenLowHp", _bulletCountWhenLowHp);
    VisitField(visitor, "_bulletRoot", _bulletRoot);
    VisitField(visitor, "_lowHpThreshold", _lowHpThreshold);
    VisitField(visitor, "_attackRangeWidth", _attackRangeWidth);
}

void BossRageAttackZoravel01::OnCreated() {
    Component::OnCreated();
    _bossRage = GetSceneObject().GetComponent<BossRage>();
}

void BossRageAttackZoravel02::AttackStart() {
    BossRageBulletAim* aim = _bulletAim.Get();
    // A target is picked only when coming from None. If start is called again before AttackEnd,
    // the aim keeps its character and the state stays Charge or Attack.
    if (_state == State::None) {
        if (aim != nullptr) {
            aim->GetSceneObject().SetActive(true);
            Character* target = BossRageTargets::RandomCharacter();
            aim->SetTarget(target != nullptr ? &target->TransformCached() : nullptr);
        }
        _state = State::Charge;
    }
    if (aim != nullptr) {
        aim->SetEnabled(true);
    }
    // Both parts are set from the state: a fresh start shows the charge and hides the laser, while
    // a repeated start during Attack brings back a laser that Tick had hidden.
    Show(_objCharge.Get(), _state == State::Charge);
    BossRageBulletLaser* laser = _laser.Get();
    Show(laser != nullptr ? &laser->GetSceneObject() : nullptr, _state == State::Attack);
    // Tick clears this only once it is firing, so the flag survives the whole charge and spares
    // the first firing frame, however long the charge lasted.
    _laserStopOneFrame = true;
}

void BossRageAttackZoravel02::AttackExecute() {
    _state = State::Attack;
    BossRageBulletLaser* laser = _laser.Get();
    Show(laser != nullptr ? &laser->GetSceneObject() : nullptr, true);
    Show(_objCharge.Get(), false);
}

void BossRageAttackZoravel02::AttackEnd() {
    // Returning to None is what lets the next AttackStart pick a new target.
    _state = State::None;
    BossRageBulletAim* aim = _bulletAim.Get();
    Show(aim != nullptr ? &aim->GetSceneObject() : nullptr, false);
    BossRageBulletLaser* laser = _laser.Get();
    Show(laser != nullptr ? &laser->GetSceneObject() : nullptr, false);
    Show(_objCharge.Get(), false);
}

void BossRageAttackZoravel02::SetParts(BossRageBulletAim* bulletAim, Engine::SceneObject* objCharge,
                                       BossRageBulletLaser* laser) {
    _bulletAim = bulletAim;
    _objCharge = objCharge;
    _laser = laser;
}

void BossRageAttackZoravel02::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_bulletAim", _bulletAim);
    VisitField(visitor, "_objCharge", _objCharge);
    VisitField(visitor, "_laser", _laser);
}

void BossRageAttackZoravel02::OnCreated() {
    ScriptBase::OnCreated();
    _bossRage = GetSceneObject().GetComponent<BossRage>();
}

void BossRageAttackZoravel02::OnBegin() {
    ScriptBase::OnBegin();
    // Puts the parts into their hidden resting state, however the scene had them set. They must be
    // assigned by now to be hidden here.
    AttackEnd();
}

void BossRageAttackZoravel02::Tick() {
    ScriptBase::Tick();
    BossRageBulletLaser* laser = _laser.Get();
    const BossRage* boss = _bossRage.Get();
    // Checked before the laser's own state, because _state can still say Attack when the boss has
    // left its attack. Only the laser's visibility changes here; _state is left for AttackStart
    // and AttackEnd to handle.
    if (boss == nullptr || boss->CurrentState() != BossRage::State::Attack) {
        Show(laser != nullptr ? &laser->GetSceneObject() : nullptr, false);
        return;
    }
    if (_state != State::Attack || laser == nullptr) {
        return;
    }
    if (const BossRageBulletAim* aim = _bulletAim.Get()) {
        Engine::Transform& beam = laser->TransformCached();
        const Engine::Vector3 toAim = aim->GetTransform().GetPosition() - beam.GetPosition();
        // With the aim exactly on the beam's origin there is no direction, and normalizing a zero
        // vector would give an invalid rotation, so the beam keeps its last one.
        if (glm::length(toAim) > 0.0f) {
            beam.SetRotation(Engine::Quat::LookRotation(glm::normalize(toAim)));
        }
    }
    // Comes after the turn, so the harmless frame still points the beam at the aim before any hit
    // counts.
    if (_laserStopOneFrame) {
        _laserStopOneFrame = false;
        return;
    }
    // Runs again each frame while the beam touches something, so harm repeats for as long as the
    // contact lasts. Harm itself ignores colliders that cannot be damaged.
    if (const auto& hit = laser->RaycastHit()) {
        BossRageBlast::Harm(hit->Collider.Get());
    }
}

void BossRageAttackZoravel::AttackStart() {
    BossRageAnimator* animator = BossRage() != nullptr ? BossRage()->Animator() : nullptr;
    if (_type == Type::Attack01) {
        if (animator != nullptr) {
            animator->Attack();
        }
        // The volley needs no preparation; its bullets appear at execute time, so the animation is
        // all that starts here.
        return;
    }
    if (animator != nullptr) {
        animator->Attack2();
    }
    if (BossRageAttackZoravel02* laser = _attack02.Get()) {
        laser->AttackStart();
    }
}

void BossRageAttackZoravel::AttackExecute() {
    if (_type == Type::Attack01) {
        if (BossRageAttackZoravel01* volley = _attack01.Get()) {
            volley->Attack();
        }
    } else if (BossRageAttackZoravel02* laser = _attack02.Get()) {
        laser->AttackExecute();
    }
}

void BossRageAttackZoravel::AttackEnd() {
    // The laser has to be ended while the type is still Attack02, before the flip below. The
    // volley leaves nothing running to end.
    if (_type == Type::Attack02) {
        if (BossRageAttackZoravel02* laser = _attack02.Get()) {
            laser->AttackEnd();
        }
    }
    // Health 0.6 keeps the volley for the next attack, while 0.5 or less moves on to the laser.
    // After a laser the volley follows at whatever health, so the laser never comes twice running.
    if (_type == Type::Attack01 && HealthPointPercent() > _lowHpThreshold) {
        return;
    }
    _type = _type == Type::Attack01 ? Type::Attack02 : Type::Attack01;
}

void BossRageAttackZoravel::VisitFields(Engine::FieldVisitor& visitor) {
    BossRageAttack::VisitFields(visitor);
    VisitField(visitor, "_lowHpThreshold", _lowHpThreshold);
}

void BossRageAttackZoravel::OnCreated() {
    BossRageAttack::OnCreated();
    // Either handle stays empty when its component is absent from this object, and that type's
    // calls are then skipped.
    _attack01 = GetSceneObject().GetComponent<BossRageAttackZoravel01>();
    _attack02 = GetSceneObject().GetComponent<BossRageAttackZoravel02>();
}

} // namespace Game
