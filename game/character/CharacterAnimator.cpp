/*
 * Sends animation triggers to whichever animator the character's renderer has at the moment of the
 * call. SetTrigger passes hashed names to _trigger, which remembers the last one, and OnActivate
 * uses that memory to bring the animation back.
 */
#include "game/character/CharacterAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/character/CharacterRenderer.h"

namespace Game {

// The names are hashed once, during static initialisation, so the Play methods pass only an
// integer.
const std::int32_t CharacterAnimator::s_idle01 = Engine::Animator::StringToHash("Idle_01");
const std::int32_t CharacterAnimator::s_idle02 = Engine::Animator::StringToHash("Idle_02");
const std::int32_t CharacterAnimator::s_hit = Engine::Animator::StringToHash("Hit");
const std::int32_t CharacterAnimator::s_laugh = Engine::Animator::StringToHash("Laugh");
const std::int32_t CharacterAnimator::s_run = Engine::Animator::StringToHash("Run");
const std::int32_t CharacterAnimator::s_stun = Engine::Animator::StringToHash("Stun");
const std::int32_t CharacterAnimator::s_itemHold = Engine::Animator::StringToHash("Item_Hold");
const std::int32_t CharacterAnimator::s_itemUse = Engine::Animator::StringToHash("Item_Use");
const std::int32_t CharacterAnimator::s_scared = Engine::Animator::StringToHash("Scared");
const std::int32_t CharacterAnimator::s_hitStrong = Engine::Animator::StringToHash("Hit_Strong");

void CharacterAnimator::SetTrigger(std::int32_t id) {
    // The animator is fetched on every call, so a changed skin needs no notice here.
    _trigger.Set(_renderer ? _renderer->Animator() : nullptr, id);
}

void CharacterAnimator::OnCreated() {
    _renderer = GetSceneObject().GetComponent<CharacterRenderer>();
}

void CharacterAnimator::OnActivate() {
    Engine::Animator* animator = _renderer ? _renderer->Animator() : nullptr;
    if (animator == nullptr) {
        return;
    }
    // Rebind comes first so that the replayed trigger reaches the animator after its reset.
    animator->Rebind();
    _trigger.Replay(animator);
}

} // namespace Game
