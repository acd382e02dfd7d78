/*
 * Picks a bot to punish from item use events and holds it until the teacher is free to attack. The
 * event handler stores the target and restarts _timeDelay; Tick advances both timers, checks the
 * teacher's state and launches the attack. The two timers are independent: _time spaces the
 * attacks, _timeDelay gives the latest item use a head start.
 */
#include "game/boss/BossAttackBot.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/character/Character.h"
#include "game/common/EventItemUse.h"
#include "game/item/Item.h"

namespace Game {

void BossAttackBot::SetTimings(float interval, float catchBotUseItemDelay) {
    _interval = interval;
    _catchBotUseItemDelay = catchBotUseItemDelay;
}

void BossAttackBot::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_interval", _interval);
    Engine::VisitField(visitor, "_catchBotUseItemDelay", _catchBotUseItemDelay);
}

void BossAttackBot::OnCreated() {
    _boss = GetSceneObject().GetComponent<Boss>();
    if (!_boss) {
        // A missing teacher is just logged: events are still heard, and Tick leaves early.
        Engine::Log::Error("BossAttackBot on '" + GetSceneObject().GetName() +
                           "' has no teacher on its object");
    }
    VxFramework::StaticBus<EventItemUse>::Subscribe<&BossAttackBot::EventItemUse_Posted>(this);
}

void BossAttackBot::OnDestroyed() {
    VxFramework::StaticBus<EventItemUse>::Unsubscribe<&BossAttackBot::EventItemUse_Posted>(this);
}

void BossAttackBot::Tick() {
    ScriptBase::Tick();
    Boss* boss = _boss.Get();
    // The teacher's states exist only once it has begun.
    if (boss == nullptr || boss->StateMachine() == nullptr) {
        return;
    }
    const Boss::State state = boss->CurrentState();
    if (state == Boss::State::Attack || state == Boss::State::AttackCutscene) {
        // The interval starts over after an attack, whoever caused it. The target and _timeDelay
        // stay as they are, so a waiting bot is still due afterwards.
        _time = 0.0f;
        return;
    }
    const float delta = Engine::Time::DeltaTime();
    _time += delta;
    _timeDelay += delta;
    if (_time < _interval) {
        return;
    }
    // In other states the timers keep running, so an overdue attack comes on the first tick in one
    // of these three.
    const bool canPunish =
        state == Boss::State::Teach || state == Boss::State::Suspect || state == Boss::State::Patrol;
    Character* target = _target.Get();
    if (!canPunish || target == nullptr || _timeDelay < _catchBotUseItemDelay) {
        return;
    }
    // Cleared before the attack starts, so a target set by an item use heard during the call is
    // kept.
    _target = nullptr;
    _time = 0.0f;
    _timeDelay = 0.0f;
    boss->AttackCharacter(*target);
}

void BossAttackBot::EventItemUse_Posted(const EventItemUse* event) {
    const Item* item = event != nullptr ? event->GetItem() : nullptr;
    Character* owner = item != nullptr ? item->CharacterOwner() : nullptr;
    if (owner == nullptr || owner->IsPlayer()) {
        return;
    }
    // A newer user replaces the waiting one, and _time is left alone. With the defaults, a use at
    // _time 9.5 leads to an attack at about 10.5.
    _target = owner;
    _timeDelay = 0.0f;
}

} // namespace Game
