#pragma once
// The rage boss's state objects: made once on the boss's first frame and reused for every entry.
// A state never picks its successor: when it has run its course it calls
// BossRage::ExitCurrentState. Timers add the frame's game-time delta, so a paused game freezes them.
#include "engine/math/Quat.h"
#include "framework/core/IStateMachine.h"

namespace Game {

class BossRage;

class BossRageState : public VxFramework::IStateMachine {
public:
    // The state belongs to boss and must not outlive it.
    explicit BossRageState(BossRage& boss) : _bossRage(boss) {}

    void Init() override {}
    void OnStart() override {}
    void OnStop() override {}
    void OnUpdate() override {}

protected:
    BossRage& GetBossRage() const { return _bossRage; }
    // The frame's game-time delta.
    static float Delta();

private:
    BossRage& _bossRage;
};

// The intro: waits, spins up to its speed cap, then settles back to the starting rotation. The boss
// takes no hits throughout; its focus camera is on and the transform events frame it.
class BossRageStateTransform final : public BossRageState {
public:
    using BossRageState::BossRageState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
    bool _isTransformStart = false;
    bool _isTransformEnd = false;
    float _rotateSpeed = 0.0f;
    Engine::Quaternion _originalRotation = Engine::Quat::Identity();
};

// Idles for a duration chosen at each entry from the current health; the elapsed time carries over
// a hit, so a hit pauses the count.
class BossRageStateIdle final : public BossRageState {
public:
    using BossRageState::BossRageState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
    float _idleDuration = 0.0f;
};

// The hit reaction: animation and sound, then back after HitDuration.
class BossRageStateHit final : public BossRageState {
public:
    using BossRageState::BossRageState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
};

// Drives the attack component: start at each entry, execute once at AttackTime and end once at
// AttackDuration of cumulative attack time (a hit pauses the count, it is not reset).
class BossRageStateAttack final : public BossRageState {
public:
    using BossRageState::BossRageState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
    bool _isAttacked = false;
};

// Final: stops the music, keeps the focus camera on and plays the death after DieDelay, once.
class BossRageStateDie final : public BossRageState {
public:
    using BossRageState::BossRageState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
    bool _isDied = false;
};

} // namespace Game
