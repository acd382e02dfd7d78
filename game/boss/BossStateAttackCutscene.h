#pragma once
// The teacher's staged blow on a bot under the cutscene camera: the teacher and the bot are placed
// on the map's cutscene points, the teacher waits AttackCutsceneDelay, walks most of the way to the
// bot, strikes after AttackCutsceneHitDelay (the bot is knocked up in a jump, unhurt) and ends
// AttackCutsceneEndDelay later. The bot's pose is recorded when it is chosen, so that it can be put
// back exactly where and how it stood once the cutscene ends.
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/boss/BossState.h"

namespace Game {

class Character;

class BossStateAttackCutscene final : public BossState {
public:
    enum class State {
        Start = 0,
        MovingTo = 1,
        Attack = 2,
        AttackEnd = 3,
    };

    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

    // Chooses the bot (its character) and records its world position and rotation now.
    void SetTarget(Character& bot);
    // The chosen bot; null when none or destroyed.
    Character* Target() const { return _target.Get(); }
    // The bot's world pose when it was chosen.
    const Engine::Vector3& TargetOriginPosition() const { return _targetOriginPosition; }
    const Engine::Quaternion& TargetOriginRotation() const { return _targetOriginRotation; }
    // The phase of the running entry.
    State Phase() const { return _state; }

private:
    void PlaceActors();
    void Strike(Character& bot);

    Engine::Handle<Character> _target;
    State _state = State::Start;
    float _time = 0.0f;
    Engine::Vector3 _targetOriginPosition{0.0f, 0.0f, 0.0f};
    Engine::Quaternion _targetOriginRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The bot's knock-up; killed at the stop so that it cannot move the bot after its pose is
    // restored.
    Engine::Tween _jump;
};

} // namespace Game

ENGINE_ENUM(Game::BossStateAttackCutscene::State, "State", "Game.BossStateAttackCutscene.State",
            {{"Start", 0}, {"MovingTo", 1}, {"Attack", 2}, {"AttackEnd", 3}})
