#pragma once
// The teacher's animation trigger front over the first animator among its object's children. A
// trigger asked for twice in a row is set once, so a state repeating its request does not restart
// the animation; asking for another trigger resets the previous one first. Every frame the float
// "Move_Speed" follows the navigation agent's speed over its speed setting.
#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"
#include "game/common/ExclusiveAnimatorTrigger.h"

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace Game {

class BossAnimator final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(BossAnimator, "Game.BossAnimator", VxFramework::ScriptBase)
public:
    // Each sends its trigger ("Move", "Idle", "Hit", "Teach", "Look_Backward_Start",
    // "Look_Backward_End", "Panic", "Attack", "Angry", "Stun", "Slipping", "Slipping_Stand",
    // "Startle", "Dance", "Attack_Strong") through SetTrigger.
    void Move();
    void Idle();
    void Hit();
    void Teach();
    void LookBackwardStart();
    void LookBackwardEnd();
    void Panic();
    void Attack();
    void Angry();
    void Stun();
    void Slipping();
    void SlippingStand();
    void Startle();
    void Dance();
    void AttackStrong();

    // Sets the trigger unless it is the last one set; resets the last one first. Without an animator
    // the request is still remembered.
    void SetTrigger(std::int32_t id);
    // The last trigger asked for, if any.
    std::optional<std::int32_t> LastTrigger() const { return _trigger.Last(); }
    // The animator driven; null when the children hold none.
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

protected:
    void OnCreated() override;
    void Tick() override;

private:
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::NavMeshAgent> _agent;
    ExclusiveAnimatorTrigger _trigger;
};

} // namespace Game
