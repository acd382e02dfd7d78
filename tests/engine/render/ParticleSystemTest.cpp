/*
 * Drives ParticleSystem through world steps of 0.1 s and checks when it emits, plays and still
 * counts as alive. Emission ends with the duration or with a stop, but particles already made live
 * out their lifetime unless they are cleared, so these states can differ. Further tests cover
 * scaled and unscaled time, calls passed on to children, and the path of a single particle.
 */
#include "engine/render/ParticleSystem.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

constexpr float Frame = 0.1f;

class ParticleSystemTest : public WorldFixture {
protected:
    // A burst-free emitter: 10 per second over 1 s, each particle living 0.5 s.
    ParticleSystem& MakeSystem(bool looping, bool unscaled = false, std::string_view name = "Effect",
                               Transform* parent = nullptr) {
        SceneObject& object = GetWorld().CreateObject(name, parent);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        // The tests call Play themselves, once the settings below and their own are in place.
        system.SetPlayOnAwake(false);
        system.SetLooping(looping);
        system.SetDuration(1.0f);
        system.SetStartLifetime(0.5f);
        system.SetEmissionRate(10.0f);
        system.SetUseUnscaledTime(unscaled);
        return system;
    }
};

TEST_F(ParticleSystemTest, OneShotPlaysUntilItsDurationAndLastParticleHavePassed) {
    ParticleSystem& system = MakeSystem(false);
    system.Play();
    EXPECT_TRUE(system.IsPlaying());

    Step(11, Frame); // past the duration: emission is over
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_GT(system.GetParticleCount(), 0u);

    Step(2, Frame); // 1.3 s: the last particles, made by 1 s, still live
    EXPECT_TRUE(system.IsPlaying());
    Step(4, Frame); // 1.7 s: all died by 1.5 s
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(system.GetParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, LoopingPlaysUntilStoppedAndStopKeepsOrClearsParticles) {
    ParticleSystem& system = MakeSystem(true);
    system.SetBurstCount(3);
    system.Play();
    Step(1, Frame);
    EXPECT_EQ(system.GetParticleCount(), 4u); // the burst, then one for 0.1 s
    // Five seconds are five times the duration, which a system that did not loop would not
    // outlast.
    Step(50, Frame);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.IsEmitting());

    system.Stop(true, ParticleStopBehavior::StopEmitting);
    // Stopping ends IsPlaying at once, while IsAlive still answers for the remaining particles.
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive()); // its particles finish their lives
    // These 0.6 s exceed the lifetime of 0.5 s, so even the newest particle is gone.
    Step(6, Frame);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    Step(3, Frame);
    system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // The particles went with the stop, so no further step is needed here.
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ClearRemovesParticlesWithoutStopping) {
    ParticleSystem& looping = MakeSystem(true);
    looping.Play();
    Step(3, Frame);
    looping.Clear();
    EXPECT_EQ(looping.GetParticleCount(), 0u);
    EXPECT_TRUE(looping.IsPlaying());
    // At 10 per second one step makes a new particle, which shows that emission carried on after
    // Clear.
    Step(1, Frame);
    EXPECT_GT(looping.GetParticleCount(), 0u);

    // Cleared after its duration, a one-shot has nothing left and stops at its next update.
    ParticleSystem& oneShot = MakeSystem(false, false, "OneShot");
    oneShot.Play();
    Step(11, Frame);
    ASSERT_TRUE(oneShot.IsPlaying());
    oneShot.Clear();
    // Clear does not end playback by itself; the state changes at the update below.
    EXPECT_TRUE(oneShot.IsPlaying());
    Step(1, Frame);
    EXPECT_FALSE(oneShot.IsPlaying());
}

TEST_F(ParticleSystemTest, SimulationRunsOnScaledTimeUnlessMarkedUnscaled) {
    struct Case {
        bool Unscaled;
        float TimeScale;
        bool PlayingAfterTwoSeconds;
    };
    // Each case steps 2 s, and a one-shot needs 1.5 s to finish. At scale 0.5 its own clock
    // reaches only 1 s, so it still plays; at scale 0 it does not advance at all unless it is
    // marked unscaled.
    const Case cases[] = {
        {false, 1.0f, false}, {false, 0.0f, true}, {true, 0.0f, false}, {false, 0.5f, true}};
    for (const Case& c : cases) {
        const std::string label =
            std::string(c.Unscaled ? "unscaled" : "scaled") + " at scale " + std::to_string(c.TimeScale);
        Time::SetTimeScale(c.TimeScale);
        ParticleSystem& system = MakeSystem(false, c.Unscaled, label);
        system.Play();
        Step(20, Frame);
        EXPECT_EQ(system.IsPlaying(), c.PlayingAfterTwoSeconds) << label;
        // Destroyed so that this system is not stepped along with the next case.
        GetWorld().Destroy(system.GetSceneObject());
    }
    // The last case left the scale at 0.5, so it is put back.
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, ChildrenFollowPlayAndStopAndDeactivationClears) {
    ParticleSystem& root = MakeSystem(true, false, "Root");
    ParticleSystem& child = MakeSystem(true, false, "Child", &root.GetTransform());
    // The argument true carries the call to child systems; Stop(false) further down leaves the
    // child running.
    root.Play(true);
    EXPECT_TRUE(child.IsPlaying());
    Step(2, Frame);
    root.Stop(false);
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_TRUE(root.IsAlive(true));

    // Deactivating the object stops its system and removes the particles at once, without a step.
    child.GetSceneObject().SetActive(false);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(child.GetParticleCount(), 0u);

    // Play on awake: activation plays it again.
    child.SetPlayOnAwake(true);
    child.GetSceneObject().SetActive(true);
    EXPECT_TRUE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongForwardAtTheStartSpeed) {
    ParticleSystem& system = MakeSystem(true);
    system.GetTransform().SetPosition({0, 1, 0});
    // Angle 0 leaves no spread around forward. With a burst of one and no emission rate, the
    // particle at index 0 is the only one.
    system.SetShapeAngle(0.0f);
    system.SetStartSpeed(2.0f);
    system.SetBurstCount(1);
    system.SetEmissionRate(0.0f);
    system.Play();
    Step(1, Frame); // made at this update
    Step(1, Frame); // moved one frame
    ASSERT_EQ(system.GetParticleCount(), 1u);
    const Particle& particle = system.GetParticles()[0];
    // A speed of 2 over one frame of 0.1 s gives 0.2 along +Z, while y keeps the emitter's height
    // of 1.
    EXPECT_NEAR(particle.Position.z, 0.2f, 1e-5f);
    EXPECT_NEAR(particle.Position.y, 1.0f, 1e-5f);
    // The step that made the particle did not age it, so after two steps its age is one frame.
    EXPECT_NEAR(particle.Age, Frame, 1e-6f);
}

} // namespace
