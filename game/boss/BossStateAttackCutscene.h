#pragma once
// The teacher's staged blow on a bot. The bot's pose is recorded when it is chosen, so that it can be
// put back exactly where and how it stood once the cutscene ends.
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "game/boss/BossState.h"

namespace Game {

class Character;

class BossStateAttackCutscene final : public BossState {
public:
    using BossState::BossState;

    // Chooses the bot (its character) and records its world position and rotation now.
    void SetTarget(Character& bot);
    // The chosen bot; null when none or destroyed.
    Character* Target() const { return _target.Get(); }
    // The bot's world pose when it was chosen.
    const Engine::Vector3& TargetOriginPosition() const { return _targetOriginPosition; }
    const Engine::Quaternion& TargetOriginRotation() const { return _targetOriginRotation; }

private:
    Engine::Handle<Character> _target;
    Engine::Vector3 _targetOriginPosition{0.0f, 0.0f, 0.0f};
    Engine::Quaternion _targetOriginRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Game
