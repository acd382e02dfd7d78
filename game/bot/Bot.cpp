/*
 * Decides which state a classmate is in. Commands, damage and the states' own endings all meet in
 * ChangeState, and the machine built on the first frame runs the current state once per tick. The
 * bot owns the state objects, while the machine is given references to them. Two switches hold the
 * rules: ExitCurrentState for a state that has finished, Character_EventDamaged for one that is
 * interrupted.
 */
#include "game/bot/Bot.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "game/bot/BotConfig.h"
#include "game/bot/BotMovement.h"
#include "game/bot/BotStateHoldItem.h"
#include "game/bot/BotStateIdle.h"
#include "game/bot/BotStateReactions.h"
#include "game/bot/BotStateThrow.h"
#include "game/character/Character.h"

namespace Game {

// Defined here because the header only declares BotState and BotConfig, and destroying the
// unique_ptr members needs the complete types.
Bot::Bot() = default;
Bot::~Bot() = default;

const BotConfig& Bot::Config() const {
    if (const BotConfig* config = _config.Get()) {
        return *config;
    }
    // Made on first need and kept, so the returned reference stays valid between calls. A
    // configuration set later takes precedence again.
    if (!_defaultConfig) {
        _defaultConfig = std::make_unique<BotConfig>();
    }
    return *_defaultConfig;
}

Bot::State Bot::CurrentState() const {
    if (!_stateMachine || !_stateMachine->HasCurrentState()) {
        return _stateInit;
    }
    return _stateMachine->GetCurrentState();
}

void Bot::UseItem() {
    ChangeState(State::UseItem);
}

void Bot::Basketball() {
    ChangeState(State::Basketball);
}

void Bot::Cutscene() {
    ChangeState(State::Cutscene);
}

void Bot::Idle() {
    ChangeState(State::Idle);
}

// The only command that looks at the current state first, so that a laugh cannot cut off a throw.
void Bot::Laugh() {
    const State current = CurrentState();
    if (current == State::Basketball || current == State::UseItem) {
        return;
    }
    ChangeState(State::Laugh);
}

// Lists every state without a default, so a compiler can warn when a new one is left out. An
// undisturbed idle bot alternates between Idle and HoldItem.
void Bot::ExitCurrentState() {
    switch (CurrentState()) {
    case State::Idle:
        ChangeState(State::HoldItem);
        return;
    case State::Laugh:
    case State::HoldItem:
    case State::UseItem:
    case State::Hit:
    case State::Basketball:
        ChangeState(State::Idle);
        return;
    case State::Stun:
        ChangeState(State::Panic);
        return;
    case State::Panic:
    case State::Cutscene:
        return;
    }
}

void Bot::SetParts(Game::Character* character, BotConfig* config, State stateInit) {
    _character = character;
    _config = config;
    _stateInit = stateInit;
}

void Bot::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_character", _character);
    VisitField(visitor, "_config", _config);
    VisitField(visitor, "_stateInit", _stateInit);
}

void Bot::OnCreated() {
    ScriptBase::OnCreated();
    _movement = GetSceneObject().GetComponent<BotMovement>();
}

void Bot::OnBegin() {
    ScriptBase::OnBegin();
    if (!_character) {
        Engine::Log::Error("the bot '" + GetSceneObject().GetName() + "' has no character");
    }
    if (!_config) {
        Engine::Log::Error("the bot '" + GetSceneObject().GetName() +
                           "' has no configuration; using the code defaults");
    }
    // Built before the damage listener is added, so a hit always finds a machine. A missing
    // character or configuration is logged but does not stop the bot from starting.
    InitStateMachine();
    if (Game::Character* character = _character.Get()) {
        // Remembered apart from _character, which SetParts or the content fields can change, so
        // that OnDestroyed removes the listener from where it was added.
        _characterListened = character;
        character->EventDamaged.Add(
            Engine::Delegate<const DamageInfo*>::Bind<&Bot::Character_EventDamaged>(this));
    }
}

void Bot::OnDestroyed() {
    if (Game::Character* character = _characterListened.Get()) {
        character->EventDamaged.Remove(
            Engine::Delegate<const DamageInfo*>::Bind<&Bot::Character_EventDamaged>(this));
    }
    ScriptBase::OnDestroyed();
}

void Bot::Tick() {
    ScriptBase::Tick();
    // Relies on OnBegin having built the machine.
    _stateMachine->Update();
}

// The order of the pushes is binding: BotStateStun is sixth, so it gets index 5, which is
// State::Stun. A new state must be pushed at the position of its enum value.
void Bot::InitStateMachine() {
    _stateMachine = std::make_unique<VxFramework::StateMachine<State>>();
    auto idle = std::make_unique<BotStateIdle>(*this);
    // Taken before the move because BotStateHoldItem needs the idle state. Moving the unique_ptr
    // leaves the object where it is, so the reference stays good.
    const BotStateIdle& idleRef = *idle;
    _states.push_back(std::move(idle));
    _states.push_back(std::make_unique<BotStateLaugh>(*this));
    _states.push_back(std::make_unique<BotStateHoldItem>(*this, idleRef));
    _states.push_back(std::make_unique<BotStateUseItem>(*this));
    _states.push_back(std::make_unique<BotStatePanic>(*this));
    _states.push_back(std::make_unique<BotStateStun>(*this));
    _states.push_back(std::make_unique<BotStateHit>(*this));
    _states.push_back(std::make_unique<BotStateCutscene>(*this));
    _states.push_back(std::make_unique<BotStateBasketball>(*this));
    // Added in label order, so the label of each state is its index.
    for (std::size_t index = 0; index < _states.size(); ++index) {
        _stateMachine->AddState(static_cast<State>(index), *_states[index]);
    }
    // Comes last, since the initial state must already be registered.
    _stateMachine->SetCurrentState(_stateInit);
}

void Bot::ChangeState(State state) {
    // This check is what makes commands before the first frame do nothing.
    if (_stateMachine) {
        _stateMachine->ChangeState(state);
    }
}

// Damage interrupts only calm or panicking bots. A panicking bot goes to Stun and, when that ends,
// back to Panic, so it never returns to Idle by itself. Further damage during Hit or Stun does not
// restart the reaction, and throws and the cutscene run on undisturbed.
void Bot::Character_EventDamaged(const DamageInfo* /*info*/) {
    switch (CurrentState()) {
    case State::Idle:
    case State::Laugh:
    case State::HoldItem:
        ChangeState(State::Hit);
        return;
    case State::Panic:
        ChangeState(State::Stun);
        return;
    case State::UseItem:
    case State::Stun:
    case State::Hit:
    case State::Cutscene:
    case State::Basketball:
        return;
    }
}

} // namespace Game
