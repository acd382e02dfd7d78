#pragma once
// The rage boss's animation trigger front over the first animator among its object's children. A
// trigger asked for twice in a row is set once; asking for another resets the previous one first.
// A trigger asked for before the animator was found is set on it at creation.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/common/ExclusiveAnimatorTrigger.h"

namespace Engine {
class Animator;
}

namespace Game {

class BossRageAnimator final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossRageAnimator, "Game.BossRageAnimator", Engine::Component)
public:
    // Each sends its trigger ("Idle", "Hit", "Attack", "Attack_2", "Transform_Start",
    // "Transform_End", "Die") through SetTrigger.
    void Idle();
    void Hit();
    void Attack();
    void Attack2();
    void TransformStart();
    void TransformEnd();
    void Die();

    // Sets the trigger unless it is the last one set; resets the last one first. Without an animator
    // the request is still remembered.
    void SetTrigger(std::int32_t id);
    // The last trigger asked for, if any.
    std::optional<std::int32_t> LastTrigger() const { return _trigger.Last(); }
    // The animator driven; null when the children hold none.
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

protected:
    void OnCreated() override;

private:
    Engine::Handle<Engine::Animator> _animator;
    ExclusiveAnimatorTrigger _trigger;
};

} // namespace Game
