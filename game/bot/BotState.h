#pragma once
// Base of a bot's state objects: made once when the bot's machine is built and reused for every
// entry. A state never picks its successor: when it has run its course it calls
// Bot::ExitCurrentState. Every operation is empty here; the helpers reach the bot's companions and
// do nothing where one is missing.
#include <optional>

#include "engine/math/Vector.h"
#include "framework/core/IStateMachine.h"

namespace Game {

class Bot;
class CharacterAnimator;
class CharacterItemContainer;
class ItemConfig;

class BotState : public VxFramework::IStateMachine {
public:
    // The state belongs to bot and must not outlive it.
    explicit BotState(Bot& bot) : _bot(bot) {}

    // Once, when the state is added to the bot's machine.
    void Init() override {}
    // At each entry, then every frame while current, then at each exit.
    void OnStart() override {}
    void OnStop() override {}
    void OnUpdate() override {}

protected:
    // The bot this state belongs to.
    Bot& GetBot() const { return _bot; }

    // The frame's game-time delta, which the state timers add.
    static float Delta();
    // The teacher's position now; none when the scene has no teacher.
    static std::optional<Engine::Vector3> TeacherPosition();
    // A random entry of the bots' item list; null (logged) when the list is empty.
    static ItemConfig* RandomItemForBot();
    // The bot's world position.
    Engine::Vector3 Position() const;
    // The character's animation front and hand slot; null when missing.
    CharacterAnimator* Animator() const;
    CharacterItemContainer* ItemContainer() const;
    // Turning through the bot's walking front; true (faced) without one.
    bool RotateTo(const Engine::Vector3& direction) const;

private:
    Bot& _bot;
};

} // namespace Game
