/*
 * Alternates a thrown bomb with a rain of bombs, keeping its place in _state between the boss's
 * attack cycles. A throw starts in Attack_1, is locked by AttackExecute and fires when the aim
 * reaches its target, which leads to Attack_2. There AttackStart either goes back to a throw while
 * health is above the rain threshold, or shows indicators and locks the rain until AttackExecute
 * drops the bombs and returns to Attack_1. The locked states keep a re-entry after a hit from
 * starting the same attack again.
 */
#include "game/boss_rage/BossRageAttackMorvantis.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/math/Quat.h"
#include "framework/extensions/ExtensionsBounds.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageAnimator.h"
#include "game/boss_rage/BossRageBulletAim.h"
#include "game/boss_rage/BossRageBulletMorvantis.h"
#include "game/boss_rage/BossRageTargets.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"
#include "game/level/Map.h"

namespace Game {

namespace {

// Bombs of a rain at or below the stronger threshold, and seconds between their drops.
constexpr int s_strongRainCount = 10;
constexpr float s_strongRainDelayBetween = 0.7f;
// Seconds the aim stays after the shot.
constexpr float s_aimHideDelay = 1.0f;

} // namespace

void BossRageAttackMorvantis::AttackStart() {
    if (Game::BossRage* boss = BossRage(); boss != nullptr && boss->Animator() != nullptr) {
        boss->Animator()->Attack();
    }
    switch (_state) {
    case State::Attack_2:
        if (HealthPointPercent() > _attackType2HealthThreshold) {
            // Too healthy for the rain, so the turn becomes a throw. The nested call runs once,
            // since it now finds Attack_1, and its repeated animation request is ignored as the
            // same trigger.
            _state = State::Attack_1;
            AttackStart();
        } else {
            StartRain();
        }
        return;
    case State::Attack_1:
        StartThrow();
        return;
    case State::Attack_1_Locked:
    case State::Attack_2_Locked:
        return;
    }
}

void BossRageAttackMorvantis::AttackExecute() {
    if (_state == State::Attack_1) {
        const CharacterManager* manager = CharacterManager::Instance();
        const Game::BossRage* boss = BossRage();
        Character* closest = manager != nullptr && boss != nullptr
                                 ? manager->GetClosestCharacter(boss->GetTransform().GetPosition())
                                 : nullptr;
        if (BossRageBulletAim* aim = _bulletAim.Get()) {
            // Until now the aim wandered between random characters; the final target is the one
            // closest to the boss.
            aim->SetTarget(closest != nullptr ? &closest->TransformCached() : nullptr);
        }
        // From here the aim's next arrival fires the bomb instead of choosing another target.
        _state = State::Attack_1_Locked;
    } else if (_state == State::Attack_2_Locked) {
        DropBombs();
    }
}

// Compares the show count stored at loading with the bomb's present one: loaded at 4 and now
// reading 5 means the pool has handed it out again, so it is no longer this attack's bomb.
BossRageBulletMorvantis* BossRageAttackMorvantis::BulletLoaded() const {
    BossRageBulletMorvantis* bomb = _bulletLoaded.Get();
    // A loaded bomb that a character set off went back to the pool and may serve elsewhere now.
    if (bomb == nullptr || bomb->IsExploded() || bomb->ShowCount() != _bulletLoadedShow ||
        !bomb->GetSceneObject().IsActiveInHierarchy()) {
        return nullptr;
    }
    return bomb;
}

void BossRageAttackMorvantis::SetParts(Engine::Transform* bulletContainer, BossRageBulletAim* bulletAim,
                                       Engine::SceneObject* bulletTemplate,
                                       Engine::SceneObject* bulletIndicatorTemplate) {
    _bulletContainer = bulletContainer;
    _bulletAim = bulletAim;
    // The content templates are cleared because they take precedence over the objects wherever a
    // bomb or an indicator is made.
    _bulletTemplate = nullptr;
    _bulletIndicatorTemplate = nullptr;
    _bulletTemplateObject = bulletTemplate;
    _bulletIndicatorTemplateObject = bulletIndicatorTemplate;
}

void BossRageAttackMorvantis::SetRain(int attackType2Count, int attackType2DelayBetween) {
    _attackType2Count = attackType2Count;
    _attackType2DelayBetween = attackType2DelayBetween;
}

VxFramework::PoolTemplateSource BossRageAttackMorvantis::BulletSource() const {
    return _bulletTemplate ? VxFramework::PoolTemplateSource(_bulletTemplate)
                           : VxFramework::PoolTemplateSource(_bulletTemplateObject);
}

void BossRageAttackMorvantis::VisitFields(Engine::FieldVisitor& visitor) {
    BossRageAttack::VisitFields(visitor);
    VisitField(visitor, "_bulletContainer", _bulletContainer);
    VisitField(visitor, "_bulletAim", _bulletAim);
    VisitField(visitor, "_bulletTemplate", _bulletTemplate);
    VisitField(visitor, "_bulletIndicatorTemplate", _bulletIndicatorTemplate);
    VisitField(visitor, "_attackType2HealthThreshold", _attackType2HealthThreshold);
    VisitField(visitor, "_attackType2Count", _attackType2Count);
    VisitField(visitor, "_attackType2DelayBetween", _attackType2DelayBetween);
    VisitField(visitor, "_strongerHealthThreshold", _strongerHealthThreshold);
}

void BossRageAttackMorvantis::OnBegin() {
    BossRageAttack::OnBegin();
    if (BossRageBulletAim* aim = _bulletAim.Get()) {
        aim->GetSceneObject().SetActive(false);
        aim->EventTargetReached.Add(
            Engine::Delegate<>::Bind<&BossRageAttackMorvantis::BulletAim_EventTargetReached>(this));
    }
}

void BossRageAttackMorvantis::OnDestroyed() {
    if (BossRageBulletAim* aim = _bulletAim.Get()) {
        // An equal delegate is bound again to take out the one added in OnBegin; left in place, it
        // would call into a destroyed component.
        aim->EventTargetReached.Remove(
            Engine::Delegate<>::Bind<&BossRageAttackMorvantis::BulletAim_EventTargetReached>(this));
    }
    BossRageAttack::OnDestroyed();
}

void BossRageAttackMorvantis::StartThrow() {
    // AttackStart can run again in Attack_1 after a hit, so a bomb still waiting in the container
    // is kept rather than joined by a second.
    if (BulletLoaded() == nullptr && !BulletSource().IsNull()) {
        Engine::SceneObject& object =
            VxFramework::PoolTemplateShared::Get(BulletSource(), _bulletContainer.Get());
        // A pooled object can still carry the placement of its last use, so it is put back at the
        // container's origin.
        object.GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
        object.GetTransform().SetLocalRotation(Engine::Quat::Identity());
        BossRageBulletMorvantis* bomb = object.GetComponent<BossRageBulletMorvantis>();
        if (bomb != nullptr) {
            bomb->Appear();
            // Read after Appear so that it is the count belonging to this showing.
            _bulletLoadedShow = bomb->ShowCount();
        }
        _bulletLoaded = bomb;
    }
    if (BossRageBulletAim* aim = _bulletAim.Get()) {
        aim->GetSceneObject().SetActive(true);
    }
    AimAtRandomCharacter();
}

void BossRageAttackMorvantis::StartRain() {
    _state = State::Attack_2_Locked;
    const bool stronger = HealthPointPercent() <= _strongerHealthThreshold;
    // A health fraction equal to the threshold already counts as stronger. A negative configured
    // count becomes an empty rain.
    _rainCount = std::max(0, stronger ? s_strongRainCount : _attackType2Count);
    const Map* map = Map::Instance();
    for (int i = 0; i < _rainCount; ++i) {
        // Indicators are created on demand and reused: with 6 in the list, a rain of 10 creates 4
        // more. The list may end up shorter than _rainCount when no template is set.
        if (static_cast<int>(_bulletIndicators.size()) <= i) {
            if (const Engine::TemplateAsset* asset = _bulletIndicatorTemplate.Get()) {
                _bulletIndicators.emplace_back(&VxFramework::ExtensionsSceneObject::Create(*asset));
            } else if (Engine::SceneObject* object = _bulletIndicatorTemplateObject.Get()) {
                _bulletIndicators.emplace_back(&VxFramework::ExtensionsSceneObject::Create(*object));
            } else {
                break;
            }
        }
        Engine::SceneObject* indicator = _bulletIndicators[static_cast<std::size_t>(i)].Get();
        if (indicator == nullptr) {
            // A destroyed indicator leaves its slot empty, and DropBombs skips the same slot.
            continue;
        }
        indicator->SetActive(true);
        // Without a map the indicator is still shown, at the position it already has.
        if (map != nullptr) {
            indicator->GetTransform().SetPosition(
                VxFramework::ExtensionsBounds::GetRandomPointInside(map->Bounds()));
        }
    }
}

void BossRageAttackMorvantis::DropBombs() {
    _state = State::Attack_1;
    // Health is read again here, so a hit taken since the indicators appeared can change the
    // spacing, while the number of bombs stays as shown.
    const float step = HealthPointPercent() <= _strongerHealthThreshold
                           ? s_strongRainDelayBetween
                           : static_cast<float>(_attackType2DelayBetween);
    // Only the indicators this rain showed: the list keeps those of a longer earlier rain.
    const int count = std::min(_rainCount, static_cast<int>(_bulletIndicators.size()));
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* indicator = _bulletIndicators[static_cast<std::size_t>(i)].Get();
        if (indicator == nullptr) {
            continue;
        }
        indicator->SetActive(false);
        if (BulletSource().IsNull()) {
            continue;
        }
        BossRageBulletMorvantis* bomb =
            VxFramework::PoolTemplateShared::Get<BossRageBulletMorvantis>(BulletSource());
        if (bomb != nullptr) {
            // The first bomb has no delay and each later slot adds one step: at 0.7 seconds the
            // tenth waits 6.3. A skipped slot keeps its time, leaving a gap in the rain.
            bomb->Drop(indicator->GetTransform().GetPosition(), step * static_cast<float>(i));
        }
    }
}

void BossRageAttackMorvantis::AimAtRandomCharacter() {
    if (BossRageBulletAim* aim = _bulletAim.Get()) {
        Character* target = BossRageTargets::RandomCharacter();
        aim->SetTarget(target != nullptr ? &target->TransformCached() : nullptr);
    }
}

void BossRageAttackMorvantis::BulletAim_EventTargetReached() {
    // Not locked yet, so the aim keeps moving from one random character to the next.
    if (_state != State::Attack_1_Locked) {
        AimAtRandomCharacter();
        return;
    }
    BossRageBulletAim* aim = _bulletAim.Get();
    aim->SetTarget(nullptr);
    aim->DeactiveWithDelay(s_aimHideDelay);
    if (BossRageBulletMorvantis* bomb = BulletLoaded()) {
        // The bomb goes to where the aim stands, not to the character's own position. If the bomb
        // was set off earlier, nothing is shot but the attack still moves on.
        bomb->Shoot(aim->GetTransform().GetPosition());
    }
    // Letting go of the bomb makes the next throw load a new one.
    _bulletLoaded = nullptr;
    _state = State::Attack_2;
}

} // namespace Game
