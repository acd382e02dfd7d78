/*
 * Builds a rage boss without any content files, so that tests can count its timings in whole
 * frames. A test edits the values, makes the boss, steps it to a state and hits it, then reads the
 * journals. The values reach the boss only through the configuration object, which is refilled
 * each time a boss is made; a later edit needs another SetValues call. The component pointers
 * follow the boss made last and dangle once that boss is destroyed.
 */
#pragma once
// A rage boss assembled in code with a recording attack, its animator front and renderer, a
// configuration with round numbers, a fixed frame of 0.25 s and journals of the bus posts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/events/Delegate.h"
#include "framework/core/ScriptCallback.h"
#include "framework/core/StaticBus.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageAnimator.h"
#include "game/boss_rage/BossRageAttack.h"
#include "game/boss_rage/BossRageConfig.h"
#include "game/boss_rage/BossRageRenderer.h"
#include "game/common/DamageInfo.h"
#include "game/common/EventBossRageTransformEnd.h"
#include "game/common/EventBossRageTransformStart.h"
#include "game/common/EventResult.h"
#include "tests/support/WorldFixture.h"

namespace BossRageRig {

// Writes each call of the boss's Attack state into the journal.
class RecordingAttack final : public Game::BossRageAttack {
    // Does nothing but log, so the journal shows exactly which calls the boss's state changes
    // cause, and in which order.
    ENGINE_OBJECT_TYPE(RecordingAttack, "Tests.BossRageRecordingAttack", Game::BossRageAttack)
public:
    void AttackStart() override { Journal.push_back("start"); }
    void AttackExecute() override { Journal.push_back("execute"); }
    void AttackEnd() override { Journal.push_back("end"); }
    std::vector<std::string> Journal;
};

} // namespace BossRageRig

class BossRageFixture : public WorldFixture {
protected:
    // A quarter of a second is exact in binary floating point, so sums of frames hit limits such
    // as 0.5 s or 3 s without rounding error.
    static constexpr float Frame = 0.25f;

    BossRageFixture() {
        VxFramework::ScriptCallback::SafeInstance();
        // The durations are multiples of the frame: the invulnerable window is 2 frames, the hit
        // 4, idling 20 (8 at low health), and the attack 12 with its execution after 4. With 10
        // health, the low threshold of 0.3 lies at 3 points.
        _values.HealthMax = 10;
        _values.InvulnerableDuration = 0.5f;
        _values.IdleDurationMax = 5.0f;
        _values.IdleDurationMaxHpLow = 2.0f;
        _values.IdleHpLow = 0.3f;
        _values.HitDuration = 1.0f;
        _values.AttackDuration = 3.0f;
        _values.AttackTime = 1.0f;
        // Only the type is kept, so the journal doesn't depend on how long the posted result
        // lives.
        VxFramework::StaticBus<Game::EventResult>::Subscribe(Engine::Delegate<const Game::EventResult*>::From(
            [this](const Game::EventResult* result) { _results.push_back(result->GetType()); }));
        VxFramework::StaticBus<Game::EventBossRageTransformStart>::Subscribe(
            Engine::Delegate<const Game::EventBossRageTransformStart*>::From(
                [this](const Game::EventBossRageTransformStart*) { _journal.push_back("intro start"); }));
        VxFramework::StaticBus<Game::EventBossRageTransformEnd>::Subscribe(
            Engine::Delegate<const Game::EventBossRageTransformEnd*>::From(
                [this](const Game::EventBossRageTransformEnd*) { _journal.push_back("intro end"); }));
    }

    // The boss with the configuration as _values stands, created (its first frame not yet run).
    Game::BossRage& MakeBoss(Engine::SceneObject* guiTemplate = nullptr) {
        // Copies the current values into the configuration, so edits made before this call count
        // for the new boss.
        _config->SetValues(_values);
        // The components are added and the configuration and GUI template set inside one batch, so
        // the boss is fully wired by the time the batch ends.
        Engine::SceneObject& root = GetWorld().CreateBatch([&](Engine::World& world) -> Engine::SceneObject& {
            Engine::SceneObject& object = world.CreateObject("Rage Boss");
            _animator = &object.AddComponent<Game::BossRageAnimator>();
            _renderer = &object.AddComponent<Game::BossRageRenderer>();
            _attack = &object.AddComponent<BossRageRig::RecordingAttack>();
            Game::BossRage& boss = object.AddComponent<Game::BossRage>();
            boss.SetConfig(_config.get());
            boss.SetGuiTemplate(guiTemplate);
            return object;
        });
        _boss = root.GetComponent<Game::BossRage>();
        return *_boss;
    }

    // The boss made and stepped through its intro (all intro timings 0) into Idle.
    Game::BossRage& MakeIdleBoss() {
        // Stepping starts right after creation, so edits to the values have to come before this
        // call.
        MakeBoss();
        StepUntil(Game::BossRage::State::Idle);
        return *_boss;
    }

    // Steps single frames until the state is current; fails after 100 frames.
    void StepUntil(Game::BossRage::State state) {
        // The state machine is null until the boss has begun, so it is tested before the state is
        // asked for. If the state is already current, no frame is run; the limit of 100 frames is
        // 25 s of game time.
        for (int i = 0; i < 100 && !(_boss->StateMachine() != nullptr && Current() == state); ++i) {
            Step(1, Frame);
        }
        // A fatal assertion leaves only this helper. The calling test goes on, so its later
        // expectations may fail as well.
        ASSERT_EQ(Current(), state);
    }
    void Frames(int count) { Step(count, Frame); }
    Game::BossRage::State Current() const { return _boss->CurrentState(); }
    int Health() const { return _boss->HealthPoint().GetValue(); }
    // Applies the damage directly, without running a frame, so a test can see what changes at once
    // and what needs a step.
    void Hit(int count) {
        Game::DamageInfo info;
        info.Count = count;
        _boss->TakeDamage(&info);
    }
    const std::vector<std::string>& Attacks() const { return _attack->Journal; }

    Game::BossRageConfig::Values _values;
    // Owned here and lent to the boss as a plain pointer, so refilling it also reaches a boss that
    // already exists.
    std::unique_ptr<Game::BossRageConfig> _config = std::make_unique<Game::BossRageConfig>();
    Game::BossRage* _boss = nullptr;
    Game::BossRageAnimator* _animator = nullptr;
    Game::BossRageRenderer* _renderer = nullptr;
    BossRageRig::RecordingAttack* _attack = nullptr;
    // The two journals belong to the fixture and not to the boss. A test that makes several bosses
    // has to clear them itself if it wants to count per boss.
    std::vector<Game::ResultType> _results;
    std::vector<std::string> _journal;
};
