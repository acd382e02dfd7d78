/*
 * Turns the teacher from one character to another, with one clock for the whole search and one for
 * the current suspect. OnUpdate turns first and counts afterwards, so an unfinished turn holds
 * back both clocks. OnStart draws a suspect only when none was set beforehand.
 */
#include "game/boss/BossStateSuspect.h"

#include <vector>

#include "engine/random/Random.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossSfx.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"

namespace Game {

void BossStateSuspect::OnStart() {
    _time = 0.0f;
    _timeChangeTarget = 0.0f;
    if (!_target) {
        ChangeTarget();
    }
    LookAtTarget();
    if (BossAnimator* animator = Animator()) {
        animator->Idle();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlaySuspect();
    }
}

void BossStateSuspect::OnUpdate() {
    if (Character* target = _target.Get()) {
        const Engine::Vector3 direction =
            target->TransformCached().GetPosition() - GetBoss().TransformCached().GetPosition();
        // Turning extends the state: a duration of 5 seconds with 1 second spent turning takes
        // about 6.
        if (!RotateTo(direction)) {
            return;
        }
    }
    const BossConfig& config = GetBoss().Config();
    const float delta = Delta();
    _time += delta;
    _timeChangeTarget += delta;
    if (_time >= config.SuspectDuration()) {
        LookAt(nullptr);
        GetBoss().ExitCurrentState();
        return;
    }
    if (_timeChangeTarget >= config.SuspectChangeTargetInterval()) {
        ChangeTarget();
        LookAtTarget();
        _timeChangeTarget = 0.0f;
    }
}

void BossStateSuspect::OnStop() {
    // Dropped so that the next entry draws afresh unless SetTarget is called in between.
    _target = nullptr;
}

void BossStateSuspect::ChangeTarget() {
    const CharacterManager* manager = CharacterManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // Null when there is no current suspect, in which case every live character is a candidate.
    const Character* current = _target.Get();
    std::vector<Character*> others;
    for (const Engine::Handle<Character>& character : manager->Characters()) {
        Character* live = character.Get();
        if (live != nullptr && live != current) {
            others.push_back(live);
        }
    }
    // Drawing among the others is the same uniform choice as redrawing until the draw differs, and
    // ends even when no other character exists.
    if (!others.empty()) {
        // Relies on the upper bound being exclusive: with three others the index must be 0, 1 or
        // 2.
        _target = others[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(others.size())))];
    }
}

void BossStateSuspect::LookAtTarget() const {
    Character* target = _target.Get();
    LookAt(target != nullptr ? &target->TransformCached() : nullptr);
}

} // namespace Game
