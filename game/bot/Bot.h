#pragma once
// A classmate driven by a small state machine over its Character: it idles, holds an item up toward
// the teacher now and then, throws when a director tells it to, laughs at the teacher's hits, reacts
// to damage (hit; stun, then panic running), stands still in the teacher's cutscene and throws
// basketballs. The states never pick their successor: they call ExitCurrentState, whose one switch
// decides. The machine is built on the bot's first frame; commands before that change nothing.
// Content fields: "_character", "_config", "_stateInit" (Idle).
#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"
#include "framework/core/StateMachine.h"

namespace Game {

class BotConfig;
class BotMovement;
class BotState;
class Character;
class DamageInfo;

class Bot final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(Bot, "Game.Bot", VxFramework::ScriptBase)
public:
    enum class State {
        Idle = 0,
        Laugh = 1,
        HoldItem = 2,
        UseItem = 3,
        Panic = 4,
        Stun = 5,
        Hit = 6,
        Cutscene = 7,
        Basketball = 8,
    };

    Bot();
    ~Bot() override;

    // The timings; the code defaults when the template names no configuration.
    const BotConfig& Config() const;
    // The bot's body; null when not set.
    Game::Character* Character() const { return _character.Get(); }
    // The walking front on the same object, found at creation; null when missing.
    BotMovement* Movement() const { return _movement.Get(); }
    // The state machine, built on the first frame; null before.
    VxFramework::StateMachine<State>* StateMachine() const { return _stateMachine.get(); }
    // The current state; the initial one before the machine exists.
    State CurrentState() const;
    // The state entered when the bot starts.
    State StateInit() const { return _stateInit; }

    // Enter their state, restarting it when it is current (its leave step, then its entry step).
    void UseItem();
    void Basketball();
    void Cutscene();
    void Idle();
    // Enters Laugh unless the bot is throwing (UseItem or Basketball).
    void Laugh();
    // Called by the current state when it has run its course: Idle goes to HoldItem; Laugh,
    // HoldItem, UseItem, Hit and Basketball go to Idle; Stun goes to Panic; Panic and Cutscene stay.
    void ExitCurrentState();

    // For bots assembled in code, before the first frame.
    void SetParts(Game::Character* character, BotConfig* config, State stateInit);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;
    void Tick() override;

private:
    void InitStateMachine();
    void ChangeState(State state);
    void Character_EventDamaged(const DamageInfo* info);

    Engine::Handle<Game::Character> _character;
    Engine::Handle<BotConfig> _config;
    State _stateInit = State::Idle;

    Engine::Handle<BotMovement> _movement;
    // The handle the damage listener was added to, so that it is removed from the same character.
    Engine::Handle<Game::Character> _characterListened;
    mutable std::unique_ptr<BotConfig> _defaultConfig;
    std::unique_ptr<VxFramework::StateMachine<State>> _stateMachine;
    std::vector<std::unique_ptr<BotState>> _states;
};

} // namespace Game

ENGINE_ENUM(Game::Bot::State, "State", "Game.Bot.State",
            {{"Idle", 0},
             {"Laugh", 1},
             {"HoldItem", 2},
             {"UseItem", 3},
             {"Panic", 4},
             {"Stun", 5},
             {"Hit", 6},
             {"Cutscene", 7},
             {"Basketball", 8}})
