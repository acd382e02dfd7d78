/*
 * Keeps one remembered trigger that Set updates and Replay reads without changing it.
 */
#include "game/common/ExclusiveAnimatorTrigger.h"

#include "engine/animation/Animator.h"

namespace Game {

void ExclusiveAnimatorTrigger::Set(Engine::Animator* animator, std::int32_t id) {
    // An empty optional never equals an id, so the first request, even for 0, gets through.
    if (_last == id) {
        return;
    }
    if (animator != nullptr) {
        if (_last) {
            animator->ResetTrigger(*_last);
        }
        animator->SetTrigger(id);
    }
    _last = id;
}

void ExclusiveAnimatorTrigger::Replay(Engine::Animator* animator) const {
    if (animator != nullptr && _last) {
        animator->SetTrigger(*_last);
    }
}

} // namespace Game
