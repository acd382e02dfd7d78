#pragma once
// The teacher's reactions that play one animation (and, but for the dance, one sound) standing still
// for a configured while: Hit (HitDuration), Angry (AngryDuration, walking on if it was), Startle
// (StartleDuration) and Dance (DanceDuration).
#include "game/boss/BossState.h"

namespace Game {

class BossStateHit final : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
};

class BossStateAngry final : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
};

class BossStateStartle final : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
};

class BossStateDance final : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
};

} // namespace Game
