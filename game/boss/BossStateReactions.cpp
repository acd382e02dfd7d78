/*
 * Lets one state class serve several reactions: each BossReaction holds member pointers to the
 * animation, sound and duration to use, and BossStateReaction calls through them.
 */
#include "game/boss/BossStateReactions.h"

#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossSfx.h"

namespace Game {

const BossReaction BossReaction::Hit{&BossAnimator::Hit, &IBossSfx::PlayHit, &BossConfig::HitDuration, true};
const BossReaction BossReaction::Angry{&BossAnimator::Angry, &IBossSfx::PlayAngry, &BossConfig::AngryDuration,
                                       false};
const BossReaction BossReaction::Startle{&BossAnimator::Startle, &IBossSfx::PlayStartle,
                                         &BossConfig::StartleDuration, true};
// The null sound is tested in OnStart before the call, since calling through a null member pointer
// is undefined.
const BossReaction BossReaction::Dance{&BossAnimator::Dance, nullptr, &BossConfig::DanceDuration, true};

void BossStateReaction::OnStart() {
    _time = 0.0f;
    if (_reaction.StandsStill) {
        StopMoving();
    }
    if (BossAnimator* animator = Animator()) {
        (animator->*_reaction.Animate)();
    }
    if (IBossSfx* sfx = Sfx(); sfx != nullptr && _reaction.Sound != nullptr) {
        (sfx->*_reaction.Sound)();
    }
}

void BossStateReaction::OnUpdate() {
    _time += Delta();
    // The duration is asked of the config on every update rather than stored at the start.
    if (_time >= (GetBoss().Config().*_reaction.Duration)()) {
        GetBoss().ExitCurrentState();
    }
}

} // namespace Game
