#pragma once
// The teacher's reactions that play one animation (and, but for the dance, one sound) for a
// configured while, then leave: Hit (HitDuration), Angry (AngryDuration, walking on if it was),
// Startle (StartleDuration) and Dance (DanceDuration); all but Angry stand still.
#include "game/boss/BossState.h"

namespace Game {

class BossAnimator;
class BossConfig;
class IBossSfx;

// What one reaction plays and how long it lasts.
struct BossReaction {
    void (BossAnimator::*Animate)();
    // Null for a silent reaction.
    void (IBossSfx::*Sound)();
    float (BossConfig::*Duration)() const;
    bool StandsStill;

    static const BossReaction Hit;
    static const BossReaction Angry;
    static const BossReaction Startle;
    static const BossReaction Dance;
};

class BossStateReaction final : public BossState {
public:
    BossStateReaction(Boss& boss, const BossReaction& reaction) : BossState(boss), _reaction(reaction) {}
    void OnStart() override;
    void OnUpdate() override;

private:
    const BossReaction& _reaction;
    float _time = 0.0f;
};

} // namespace Game
