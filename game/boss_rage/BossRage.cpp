/*
 * Drives the fight from two sides: the running state asks for its successor through
 * ExitCurrentState, while TakeDamage breaks into Idle or Attack. Creation fills the health and
 * finds the companions, OnBegin makes the GUI and the state machine, and Tick then updates that
 * machine. Death is decided in the health value's change handler, so lowering the value is enough
 * to end the fight. _isAttacking carries an interrupted attack cycle across Hit.
 */
#include "game/boss_rage/BossRage.h"

#include <stdexcept>

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "framework/view/ViewHelper.h"
#include "game/boss/BossEyes.h"
#include "game/boss/BossSfx.h"
#include "game/boss_rage/BossRageAnimator.h"
#include "game/boss_rage/BossRageAttack.h"
#include "game/boss_rage/BossRageCamera.h"
#include "game/boss_rage/BossRageConfig.h"
#include "game/boss_rage/BossRageRenderer.h"
#include "game/boss_rage/BossRageState.h"
#include "game/character/Character.h"
#include "game/common/DamageInfo.h"
#include "game/common/EventResult.h"
#include "game/player/Player.h"

namespace Game {

// Constructor and destructor are defined here because the header only forward-declares
// BossRageState, and destroying _states needs the complete type.
BossRage::BossRage() = default;
BossRage::~BossRage() = default;

const BossRageConfig& BossRage::Config() const {
    if (const BossRageConfig* config = _config.Get()) {
        return *config;
    }
    // Made in OnCreated, so without an assigned configuration this must not be called earlier.
    return *_defaultConfig;
}

float BossRage::HealthPointPercent() const {
    // Both sides are cast before dividing; integer division would turn 1 of 4 into 0 instead of
    // 0.25.
    return static_cast<float>(_healthPoint.GetValue()) / static_cast<float>(Config().HealthMax());
}

BossRage::State BossRage::CurrentState() const {
    return _stateMachine && _stateMachine->HasCurrentState() ? _stateMachine->GetCurrentState()
                                                             : State::Transform;
}

bool BossRage::IsVulnerable() const {
    if (!_stateMachine || !_stateMachine->HasCurrentState()) {
        return false;
    }
    const State state = _stateMachine->GetCurrentState();
    return Engine::Time::TimeSinceStart() - _invulnerableTime >= Config().InvulnerableDuration() &&
           (state == State::Idle || state == State::Attack);
}

void BossRage::TakeDamage(const DamageInfo* info) {
    if (info == nullptr || !IsVulnerable()) {
        return;
    }
    // Hit is entered before health drops: a count of 5 against 3 health leaves -2, and the change
    // handler then moves on to Die. In the other order Hit would replace Die.
    ChangeState(State::Hit);
    _healthPoint.SetValue(_healthPoint.GetValue() - info->Count);
    _invulnerableTime = Engine::Time::TimeSinceStart();
}

void BossRage::ExitCurrentState() {
    if (!_stateMachine) {
        throw std::logic_error("the rage boss '" + GetSceneObject().GetName() +
                               "' is driven before it began");
    }
    switch (CurrentState()) {
    case State::Transform: {
        if (BossEyes* eyes = _eyes.Get()) {
            const Player* player = Player::Instance();
            Character* character = player != nullptr ? player->Character() : nullptr;
            eyes->SetTarget(character != nullptr ? &character->TransformCached() : nullptr);
        }
        ChangeState(State::Idle);
        return;
    }
    case State::Idle:
        ChangeState(State::Attack);
        // Raised after the change, so code run by the change itself still reads false on a fresh
        // cycle but true when Hit returns to a cycle already running.
        _isAttacking = true;
        return;
    case State::Hit:
        ChangeState(_isAttacking ? State::Attack : State::Idle);
        return;
    case State::Attack:
        ChangeState(State::Idle);
        _isAttacking = false;
        return;
    case State::Die:
        return;
    }
}

void BossRage::SetGuiTemplate(Engine::SceneObject* guiTemplate) {
    // Clears the content template so that one GUI source is left for OnBegin.
    _guiTemplate = nullptr;
    _guiTemplateObject = guiTemplate;
}

void BossRage::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptSingleton::VisitFields(visitor);
    VisitField(visitor, "_config", _config);
    VisitField(visitor, "_guiTemplate", _guiTemplate);
}

void BossRage::OnCreated() {
    ScriptSingleton::OnCreated();
    _defaultConfig = std::make_unique<BossRageConfig>();
    if (!_config) {
        Engine::Log::Error("the rage boss '" + GetSceneObject().GetName() +
                           "' has no configuration; using the code defaults");
        // One point of health: a single accepted hit with a count of 1 or more ends the fight.
        BossRageConfig::Values values;
        values.HealthMax = 1;
        _defaultConfig->SetValues(values);
    }
    // Set before the handler is added, so the starting value does not reach it; the handler may
    // change state, and no state machine exists yet.
    _healthPoint.SetValue(Config().HealthMax());
    _healthPoint.EventValueChanged.Add(
        Engine::Delegate<int>::Bind<&BossRage::HealthPoint_EventValueChanged>(this));
    Engine::SceneObject& self = GetSceneObject();
    _camera = self.GetComponent<BossRageCamera>();
    _animator = self.GetComponent<BossRageAnimator>();
    _renderer = self.GetComponent<BossRageRenderer>();
    _eyes = self.GetComponent<BossEyes>();
    _attack = self.GetComponent<BossRageAttack>();
    _sfx = self.GetComponent<BossSfx>();
}

void BossRage::OnBegin() {
    ScriptSingleton::OnBegin();
    _guiObject = VxFramework::ViewHelper::CreateHud(_guiTemplate.Get(), _guiTemplateObject.Get(),
                                                    "the rage boss '" + GetSceneObject().GetName() + "'");
    InitStateMachine();
}

void BossRage::Tick() {
    ScriptSingleton::Tick();
    _stateMachine->Update();
}

void BossRage::InitStateMachine() {
    // The machine receives references while _states owns the objects. The old machine is replaced
    // before its states are cleared, and growing the vector moves the pointers, not the states, so
    // the references stay valid.
    _stateMachine = std::make_unique<VxFramework::StateMachine<State>>();
    _states.clear();
    auto add = [this](State label, std::unique_ptr<BossRageState> state) {
        _stateMachine->AddState(label, *state);
        _states.push_back(std::move(state));
    };
    add(State::Idle, std::make_unique<BossRageStateIdle>(*this));
    add(State::Hit, std::make_unique<BossRageStateHit>(*this));
    add(State::Attack, std::make_unique<BossRageStateAttack>(*this));
    add(State::Die, std::make_unique<BossRageStateDie>(*this));
    add(State::Transform, std::make_unique<BossRageStateTransform>(*this));
    // Comes last because the label must already be registered.
    _stateMachine->SetCurrentState(State::Transform);
}

void BossRage::ChangeState(State state) {
    _stateMachine->ChangeState(state);
}

void BossRage::HealthPoint_EventValueChanged(int health) {
    if (health <= 0) {
        ChangeState(State::Die);
        VxFramework::StaticBus<EventResult>::Post(EventResult(ResultType::BossRageDefeated));
    }
}

} // namespace Game
