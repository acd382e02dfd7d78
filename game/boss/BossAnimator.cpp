/*
 * Translates named requests such as Attack or Stun into animator triggers, and keeps one float
 * parameter in step with the navigation agent. The request methods share a single path: each
 * passes its hashed name to SetTrigger, and the exclusivity between triggers lives in the one
 * _trigger object behind it. OnCreated looks up both components once, and later calls resolve the
 * handles again, so a component that has gone away shows up as null.
 */
#include "game/boss/BossAnimator.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"

namespace Game {

namespace {

// Hashed once during static initialisation, so requests and ticks pass an integer instead of a
// string. This one names a float parameter; the rest are triggers.
const std::int32_t s_moveSpeed = Engine::Animator::StringToHash("Move_Speed");
const std::int32_t s_move = Engine::Animator::StringToHash("Move");
const std::int32_t s_idle = Engine::Animator::StringToHash("Idle");
const std::int32_t s_hit = Engine::Animator::StringToHash("Hit");
const std::int32_t s_teach = Engine::Animator::StringToHash("Teach");
const std::int32_t s_lookBackwardStart = Engine::Animator::StringToHash("Look_Backward_Start");
const std::int32_t s_lookBackwardEnd = Engine::Animator::StringToHash("Look_Backward_End");
const std::int32_t s_panic = Engine::Animator::StringToHash("Panic");
const std::int32_t s_attack = Engine::Animator::StringToHash("Attack");
const std::int32_t s_angry = Engine::Animator::StringToHash("Angry");
const std::int32_t s_stun = Engine::Animator::StringToHash("Stun");
const std::int32_t s_slipping = Engine::Animator::StringToHash("Slipping");
const std::int32_t s_slippingStand = Engine::Animator::StringToHash("Slipping_Stand");
const std::int32_t s_startle = Engine::Animator::StringToHash("Startle");
const std::int32_t s_dance = Engine::Animator::StringToHash("Dance");
const std::int32_t s_attackStrong = Engine::Animator::StringToHash("Attack_Strong");

} // namespace

// The requests have no priority among themselves: the latest one wins. Idle asked for right after
// Stun resets the Stun trigger.
void BossAnimator::Move() {
    SetTrigger(s_move);
}
void BossAnimator::Idle() {
    SetTrigger(s_idle);
}
void BossAnimator::Hit() {
    SetTrigger(s_hit);
}
void BossAnimator::Teach() {
    SetTrigger(s_teach);
}
void BossAnimator::LookBackwardStart() {
    SetTrigger(s_lookBackwardStart);
}
void BossAnimator::LookBackwardEnd() {
    SetTrigger(s_lookBackwardEnd);
}
void BossAnimator::Panic() {
    SetTrigger(s_panic);
}
void BossAnimator::Attack() {
    SetTrigger(s_attack);
}
void BossAnimator::Angry() {
    SetTrigger(s_angry);
}
void BossAnimator::Stun() {
    SetTrigger(s_stun);
}
void BossAnimator::Slipping() {
    SetTrigger(s_slipping);
}
void BossAnimator::SlippingStand() {
    SetTrigger(s_slippingStand);
}
void BossAnimator::Startle() {
    SetTrigger(s_startle);
}
void BossAnimator::Dance() {
    SetTrigger(s_dance);
}
void BossAnimator::AttackStrong() {
    SetTrigger(s_attackStrong);
}

// Because a repeated id is ignored, playing the same trigger again needs a different one in
// between.
void BossAnimator::SetTrigger(std::int32_t id) {
    _trigger.Set(_animator.Get(), id);
}

void BossAnimator::OnCreated() {
    ScriptBase::OnCreated();
    // The animator is searched for among the children, while the agent must sit on this very
    // object.
    _animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    _agent = GetSceneObject().GetComponent<Engine::NavMeshAgent>();
}

void BossAnimator::Tick() {
    ScriptBase::Tick();
    Engine::Animator* animator = _animator.Get();
    const Engine::NavMeshAgent* agent = _agent.Get();
    if (animator == nullptr || agent == nullptr) {
        return;
    }
    // A speed setting of 0 means the agent never walks: no motion to show.
    const float speed = agent->GetSpeed();
    // Velocity 2 with a speed setting of 4 gives 0.5. The ratio is not clamped, so an agent moving
    // faster than its setting yields more than 1.
    animator->SetFloat(s_moveSpeed, speed > 0.0f ? glm::length(agent->GetVelocity()) / speed : 0.0f);
}

} // namespace Game
