/*
 * Turns each animation request into a hashed trigger and passes it to one shared exclusive
 * trigger, which remembers the latest request. Requests may therefore come before creation, when
 * the animator handle is still empty; OnCreated finds the animator and replays the remembered one.
 */
#include "game/boss_rage/BossRageAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace Game {

namespace {

// The names are hashed once at program start and must match the animator's trigger parameters.
const std::int32_t s_idle = Engine::Animator::StringToHash("Idle");
const std::int32_t s_hit = Engine::Animator::StringToHash("Hit");
const std::int32_t s_attack = Engine::Animator::StringToHash("Attack");
const std::int32_t s_attack2 = Engine::Animator::StringToHash("Attack_2");
const std::int32_t s_transformStart = Engine::Animator::StringToHash("Transform_Start");
const std::int32_t s_transformEnd = Engine::Animator::StringToHash("Transform_End");
const std::int32_t s_die = Engine::Animator::StringToHash("Die");

} // namespace

void BossRageAnimator::Idle() {
    SetTrigger(s_idle);
}
void BossRageAnimator::Hit() {
    SetTrigger(s_hit);
}
void BossRageAnimator::Attack() {
    SetTrigger(s_attack);
}
void BossRageAnimator::Attack2() {
    SetTrigger(s_attack2);
}
void BossRageAnimator::TransformStart() {
    SetTrigger(s_transformStart);
}
void BossRageAnimator::TransformEnd() {
    SetTrigger(s_transformEnd);
}
void BossRageAnimator::Die() {
    SetTrigger(s_die);
}

void BossRageAnimator::SetTrigger(std::int32_t id) {
    _trigger.Set(_animator.Get(), id);
}

void BossRageAnimator::OnCreated() {
    Component::OnCreated();
    _animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    // Must follow the lookup, or the replay would have no animator to act on.
    _trigger.Replay(_animator.Get());
}

} // namespace Game
