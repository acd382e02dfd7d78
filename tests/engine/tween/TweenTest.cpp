/*
 * Exercises single tweens from creation to death: start and completion, loops, clocks, ownership,
 * jumps, global kills and the value types they can animate. A test creates a tween, steps the
 * world by chosen deltas, then reads the target, the handle's state and any callbacks it counted
 * or recorded. Nothing is applied at creation; the first update or an explicit control call does
 * that. Handles can be dropped, since the manager keeps tweens running, and a handle that outlives
 * its tween must read as inactive. Parameterised suites cover what varies by table: frame rates,
 * loop types, rotation modes and path types.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTo.h"
#include "engine/tween/VirtualTweens.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/CallRecorder.h"

using namespace Engine;

namespace {

// Compares by component, so a failure shows which axis is off. Landings on an end value use exact
// equality instead; this is for points along the way.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Measures the angle between the two rotations, because a quaternion and its negation describe the
// same rotation and a comparison by component could tell them apart.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_LT(Quat::Angle(actual, expected), 0.05f);
}

// A minimal component with a getter and setter pair, used as a tween target whose writes can be
// counted.
class Gauge final : public Component {
    ENGINE_OBJECT_TYPE(Gauge, "Tests.Gauge", Component)
public:
    float GetFill() const { return _fill; }
    void SetFill(float fill) {
        _fill = fill;
        // Counting is optional: with no counter attached the setter only stores the value.
        if (WriteCount != nullptr) {
            ++*WriteCount;
        }
    }
    // Counted outside, so a test can look after the gauge is gone.
    int* WriteCount = nullptr;

private:
    float _fill = 0.0f;
};

// --- Start and end ----------------------------------------------------------------------------------

class TweenLifecycleTest : public TweenFixture {};

TEST_F(TweenLifecycleTest, NewTweenDoesNothingUntilItsFirstUpdate) {
    Transform& target = NewTransform();
    CallRecorder calls;
    TransformTweens::LocalMove(target, {8, 0, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .OnStart([&] { calls.Add("start"); })
        .OnPlay([&] { calls.Add("play"); })
        .OnUpdate([&] { calls.Add("update"); });
    EXPECT_EQ(target.GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(calls.Calls().empty());

    // A quarter of the way from 0 to 8 is 2. Start, play and update all fire within this one
    // update, in that order.
    StepQuarters(1);
    EXPECT_EQ(target.GetLocalPosition(), glm::vec3(2, 0, 0));
    EXPECT_EQ(calls.Calls(), (std::vector<std::string>{"start", "play", "update"}));
}

TEST_F(TweenLifecycleTest, DefaultEaseIsOutQuad) {
    EXPECT_EQ(TweenManager::DefaultEase, Ease::OutQuad);
    float value = -1.0f;
    // No ease is set, so the default applies: OutQuad at half time is 1 - 0.5² = 0.75, where a
    // linear tween would give 0.5.
    VirtualTweens::Float(Owner(), 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    StepQuarters(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

// A duration, a frame time and the frame on which the tween has to complete, for example 0.7 s at
// 0.1 s per frame on frame 7.
struct LandingCase {
    float Duration;
    float DeltaTime;
    int Frames;
};

class TweenLandingTest : public TweenFixture, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(TweenLandingTest, EveryEaseLandsExactlyOnTheEndAndCompletesOnce) {
    const LandingCase& c = GetParam();
    // Goes through the reflected members, so a newly added ease is covered without touching this
    // test.
    for (const EnumMember& member : EnumInfoOf<Ease>().GetMembers()) {
        float value = -1.0f;
        int completions = 0;
        int completeAtFrame = -1;
        // Neither 0.1 nor 0.7 is exact in binary, so from + (to - from) may miss the end by a
        // rounding step. The exact comparison below demands the given end value itself.
        const Tween tween = VirtualTweens::Float(Owner(), 0.1f, 0.7f, c.Duration, [&](float v) { value = v; })
                                .SetEase(static_cast<Ease>(member.Value))
                                .OnComplete([&] { ++completions; });
        // The two extra frames would expose a second completion or a write after the end.
        for (int frame = 1; frame <= c.Frames + 2; ++frame) {
            Step(1, c.DeltaTime);
            if (completions == 1 && completeAtFrame < 0) {
                completeAtFrame = frame;
            }
        }
        EXPECT_EQ(value, 0.7f) << member.Name;
        EXPECT_EQ(completions, 1) << member.Name;
        // Repeated float additions can sum to slightly less than the duration; the tween must
        // still finish on the expected frame and not one later.
        EXPECT_EQ(completeAtFrame, c.Frames) << member.Name;
        EXPECT_FALSE(tween.IsActive()) << member.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TweenLandingTest,
                         ::testing::Values(LandingCase{1.0f, 1.0f / 60.0f, 60}, LandingCase{0.7f, 0.1f, 7},
                                           LandingCase{0.3f, 1.0f / 30.0f, 9},
                                           LandingCase{2.0f, 1.0f / 3.0f, 6}));

TEST_F(TweenLifecycleTest, CompletesOnlyForwardAndRewindsOnlyBackward) {
    // A press-and-release button scale: played forwards and backwards, never auto-killed.
    Transform& target = NewTransform();
    CallRecorder calls;
    const Tween tween = TransformTweens::Scale(target, 0.5f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetAutoKill(false)
                            .OnComplete([&] { calls.Add("complete"); })
                            .OnRewind([&] { calls.Add("rewind"); });
    // Restart renders the start scale of 1, then Pause holds it there until a direction is chosen.
    tween.Restart();
    tween.Pause();
    EXPECT_EQ(target.GetLocalScale(), glm::vec3(1.0f));

    tween.PlayForward();
    StepQuarters(2);
    ExpectNear(target.GetLocalScale(), glm::vec3(0.75f));
    tween.PlayBackwards();
    // Only two quarters are needed to get back; the tween stops at the start and reports the
    // rewind once.
    StepQuarters(4);
    EXPECT_EQ(target.GetLocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(calls.Calls(), (std::vector<std::string>{"rewind"}));
    EXPECT_FALSE(tween.IsPlaying());

    tween.PlayForward();
    // Four quarters reach the end. With auto-kill off the tween stays active there and can be
    // played back.
    StepQuarters(6);
    EXPECT_EQ(target.GetLocalScale(), glm::vec3(0.5f));
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    // Playing forward from the end has nowhere to go, so it adds no second "complete" to the list
    // below.
    tween.PlayForward();
    StepQuarters(1);
    tween.PlayBackwards();
    StepQuarters(6);
    EXPECT_EQ(calls.Calls(), (std::vector<std::string>{"rewind", "complete", "rewind"}));
    EXPECT_EQ(target.GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(TweenLifecycleTest, DelayHoldsTheStartAndRestartRunsItAgain) {
    float value = -1.0f;
    int starts = 0;
    // The delay comes before the tween's own time, so during it neither the setter nor OnStart
    // runs, and Elapsed counts from the end of the delay.
    const Tween tween =
        LinearFloat(value, 0.0f, 1.0f, 1.0f).SetDelay(0.5f).SetAutoKill(false).OnStart([&] { ++starts; });
    StepQuarters(1);
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(starts, 0);
    // The delay ends with the second quarter: the tween starts there, then plays on.
    StepQuarters(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);

    // Restart writes the start value at once and then waits through the delay again, so after two
    // quarters the value is still 0.
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    StepQuarters(2);
    EXPECT_EQ(value, 0.0f);
    // Passing false skips the delay, so one quarter is enough to reach 0.25. OnStart has still run
    // just once in the tween's life.
    tween.Restart(false);
    StepQuarters(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(starts, 1);
}

// --- Loops ------------------------------------------------------------------------------------------

struct LoopCase {
    LoopType Type;
    // Values of a linear 0 -> 10 one-second tween with three loops, every quarter second.
    std::vector<float> Values;
};

class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// Each expected list has thirteen values: twelve quarters for three one-second loops, plus one to
// show that the value holds after completion.
TEST_P(TweenLoopTest, EachLoopStartsAsItsTypeSays) {
    const LoopCase& c = GetParam();
    float value = -1.0f;
    int steps = 0;
    int completions = 0;
    LinearFloat(value, 0.0f, 10.0f, 1.0f)
        .SetLoops(3, c.Type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.Values.size(); ++i) {
        StepQuarters(1);
        seen.push_back(value);
    }
    ASSERT_EQ(seen.size(), c.Values.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i], c.Values[i], 1e-4f) << "quarter " << i + 1;
    }
    // The last loop counts as a step as well as the completion, so three loops give three steps.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
}

// A quarter that falls on a loop boundary shows the end of the finished loop, so Restart reads 10
// there and not 0. Yoyo reverses its second loop and ends its third at 10 again. Incremental
// shifts each loop by the full distance of 10, which takes the third from 20 to 30.
INSTANTIATE_TEST_SUITE_P(
    LoopTypes, TweenLoopTest,
    ::testing::Values(
        LoopCase{LoopType::Restart, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 10}},
        LoopCase{LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10, 10}},
        LoopCase{LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 22.5f, 25, 27.5f, 30, 30}}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return EnumToString(info.param.Type); });

TEST_F(TweenLifecycleTest, EndlessLoopsNeverCompleteAndCannotBeCompleted) {
    float value = -1.0f;
    int completions = 0;
    const Tween tween = LinearFloat(value, 0.0f, 1.0f, 0.5f).SetLoops(-1).OnComplete([&] { ++completions; });
    // 41 quarters are 10.25 s: twenty loops of half a second, with 0.25 s left over, which is half
    // of the next loop.
    StepQuarters(41);
    EXPECT_EQ(tween.CompletedLoops(), 20);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // An endless tween has no final value to jump to, so Complete leaves it running and fires
    // nothing.
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tween.Duration(), INFINITY);
}

// --- Clocks -----------------------------------------------------------------------------------------

class TweenClockTest : public TweenFixture {};

TEST_F(TweenClockTest, FixedThenNormalThenLateInEveryFrame) {
    CallRecorder calls;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // The tweens are created in the opposite order to the one expected, so the result can only
    // come from their update types.
    LinearFloat(a, 0, 1, 1).SetUpdate(UpdateType::Late).OnUpdate([&] { calls.Add("late"); });
    LinearFloat(b, 0, 1, 1).OnUpdate([&] { calls.Add("normal"); });
    LinearFloat(c, 0, 1, 1).SetUpdate(UpdateType::Fixed).OnUpdate([&] { calls.Add("fixed"); });
    // The frame is as long as one fixed step, so the fixed tween advances exactly once.
    Step(1, 0.02f);
    EXPECT_EQ(calls.Calls(), (std::vector<std::string>{"fixed", "normal", "late"}));
    EXPECT_FLOAT_EQ(a, 0.02f);
    EXPECT_FLOAT_EQ(b, 0.02f);
    EXPECT_FLOAT_EQ(c, 0.02f);
}

TEST_F(TweenClockTest, TimeScaleStopsScaledTweensButNotUnscaledOnes) {
    float scaled = -1.0f;
    float unscaled = -1.0f;
    float doubled = -1.0f;
    LinearFloat(scaled, 0, 1, 1);
    LinearFloat(unscaled, 0, 1, 1).SetUnscaled();
    LinearFloat(doubled, 0, 1, 1).SetUnscaled().SetTimeScale(2.0f);
    // Stopped time still lets the scaled tween start and write its first value, which is why it
    // reads 0 and not -1.
    Time::SetTimeScale(0.0f);
    StepQuarters(1);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    // The tween's own time scale applies on top of the unscaled clock: 0.25 × 2 = 0.5.
    EXPECT_FLOAT_EQ(doubled, 0.5f);
    Time::SetTimeScale(0.5f);
    StepQuarters(1);
    // Game time now runs at half speed, so a quarter second adds 0.125.
    EXPECT_FLOAT_EQ(scaled, 0.125f);
}

TEST_F(TweenClockTest, ManualTweensMoveOnlyWhenAskedAndFixedOnesPerFixedStep) {
    float manual = -1.0f;
    float fixed = -1.0f;
    float fixedUnscaled = -1.0f;
    LinearFloat(manual, 0, 1, 1).SetUpdate(UpdateType::Manual);
    LinearFloat(fixed, 0, 1, 1).SetUpdate(UpdateType::Fixed);
    LinearFloat(fixedUnscaled, 0, 1, 1).SetUpdate(UpdateType::Fixed, true);
    Time::SetTimeScale(0.5f);
    Step(1, 0.08f);
    // Ordinary frames leave a manual tween untouched; it has not even written its start value.
    EXPECT_EQ(manual, -1.0f);
    // 0.04 s of scaled time: two fixed steps of 0.02, each 0.04 s of real time.
    EXPECT_NEAR(fixed, 0.04f, 1e-6f);
    // The unscaled fixed tween gets the real length of each fixed step: 2 × 0.04 = 0.08.
    EXPECT_NEAR(fixedUnscaled, 0.08f, 1e-6f);
    // The delta given here is used as it is; the game time scale of 0.5 does not halve it.
    TweenManager::ManualUpdate(0.5f);
    EXPECT_FLOAT_EQ(manual, 0.5f);
}

// --- Lifetime ---------------------------------------------------------------------------------------

class TweenLifetimeTest : public TweenFixture {};

TEST_F(TweenLifetimeTest, DestroyingTheTargetKillsItsTweenWithoutCallbacks) {
    SceneObject& object = GetWorld().CreateObject("Mover");
    Gauge& gauge = object.AddComponent<Gauge>();
    int writes = 0;
    // The counter lives in the test, so it can still be read once the component has been
    // destroyed.
    gauge.WriteCount = &writes;
    CallRecorder calls;
    const Tween move = TransformTweens::Move(object.GetTransform(), {5, 0, 0}, 1.0f)
                           .OnKill([&] { calls.Add("kill"); })
                           .OnComplete([&] { calls.Add("complete"); });
    const Tween fill =
        TweenTo(gauge, &Gauge::GetFill, &Gauge::SetFill, 1.0f, 1.0f).OnKill([&] { calls.Add("kill"); });
    StepQuarters(1);
    // Destroy is deferred, so the tweens get one more update before their target goes. The write
    // count is therefore taken after that frame, not before it.
    GetWorld().Destroy(object);
    // Destruction happens at the end of this frame, after the tweens ran.
    StepQuarters(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fill.IsActive());
    const int writesBefore = writes;
    StepQuarters(8);
    // A tween that loses its target ends silently, with neither its kill nor its complete
    // callback, unlike one ended by a Kill call.
    EXPECT_TRUE(calls.Calls().empty());
    EXPECT_EQ(writes, writesBefore);
}

TEST_F(TweenLifetimeTest, TargetlessTweensDieWithTheirOwner) {
    SceneObject& owner = GetWorld().CreateObject("Owner of calls");
    int calls = 0;
    float value = -1.0f;
    // Both tweens have no target to watch, so the owner passed in decides how long they live.
    const Tween delayed = VirtualTweens::DelayedCall(owner, 0.5f, [&] { ++calls; }).OnKill([&] { ++calls; });
    const Tween number =
        VirtualTweens::Float(owner, 0, 1, 1, [&](float v) { value = v; }).OnKill([&] { ++calls; });
    StepQuarters(1);
    GetWorld().DestroyImmediate(owner);
    // The handles turn inactive as soon as the owner is destroyed, before another update runs.
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_FALSE(number.IsActive());
    const float last = value;
    StepQuarters(8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value, last);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenLifetimeTest, KillingFromItsOwnCallbacksIsSafe) {
    float value = -1.0f;
    int updates = 0;
    int kills = 0;
    // Both handles are declared ahead of their tweens because the callbacks capture them by
    // reference and use them later.
    Tween tween;
    tween = LinearFloat(value, 0, 1, 1)
                .OnUpdate([&] {
                    ++updates;
                    // The second Kill finds the tween already dead and does nothing, so the kill
                    // callback still runs once.
                    tween.Kill();
                    tween.Kill();
                })
                .OnKill([&] { ++kills; });
    Tween looping;
    int steps = 0;
    looping = LinearFloat(value, 0, 1, 0.25f).SetLoops(-1).OnStepComplete([&] {
        if (++steps == 2) {
            // Asks an endless tween to complete while it is being killed, from inside its own step
            // callback. The step count stays at 2, so the callback is not entered again.
            looping.Kill(true);
        }
    });
    StepQuarters(6);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(looping.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenLifetimeTest, TweensMadeInCallbacksStartAtTheNextUpdate) {
    std::vector<std::uint64_t> frames;
    // The function captures itself by reference to schedule its successor, so it has to stay in
    // scope while the frames are stepped. It stops after three entries.
    std::function<void()> chain = [&] {
        frames.push_back(Time::FrameCount());
        if (frames.size() < 3) {
            VirtualTweens::DelayedCall(Owner(), 0.0f, chain);
        }
    };
    VirtualTweens::DelayedCall(Owner(), 0.0f, chain);
    EXPECT_TRUE(frames.empty());
    Step(5);
    // A zero delay made during frame 1 runs in frame 2. Run in the same update, all three entries
    // would show frame 1.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(TweenLifetimeTest, HandlesOfDeadTweensStayDeadWhenTheirSlotIsReused) {
    float first = -1.0f;
    float second = -1.0f;
    const Tween old = LinearFloat(first, 0, 1, 1);
    // Killing the first tween frees its slot, which the next tween may take over.
    old.Kill();
    const Tween fresh = LinearFloat(second, 0, 1, 1);
    // Control calls through the old handle must not reach the new tween, even when both refer to
    // the same slot. The new one is still active and moves normally below.
    old.Kill();
    old.Pause();
    old.Complete();
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(old.Elapsed(), 0.0f);
    EXPECT_TRUE(fresh.IsActive());
    StepQuarters(1);
    EXPECT_FLOAT_EQ(second, 0.25f);
    EXPECT_EQ(first, -1.0f);

    // A handle that never had a tween accepts calls, stays inactive and does not compare equal to
    // a live one.
    const Tween empty;
    empty.Play();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty == fresh);
}

TEST_F(TweenLifetimeTest, EachWorldHasItsOwnTweens) {
    float value = -1.0f;
    const Tween tween = LinearFloat(value, 0, 1, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    // Destroying the world ends its tweens, and the handle can still be asked about it with no
    // world present.
    _world.reset();
    EXPECT_FALSE(tween.IsActive());
    // A new world starts with no tweens, and the old handle must not come back to life in it.
    _world = std::make_unique<World>();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    Step(3);
    EXPECT_EQ(value, -1.0f);
}

// --- Controls ---------------------------------------------------------------------------------------

class TweenControlTest : public TweenFixture {};

TEST_F(TweenControlTest, JumpsWriteValuesAndFireOnlyTheirOwnCallback) {
    float value = -1.0f;
    CallRecorder calls;
    const Tween tween = LinearFloat(value, 0, 1, 1)
                            .SetAutoKill(false)
                            .OnUpdate([&] { calls.Add("update"); })
                            .OnStepComplete([&] { calls.Add("step"); })
                            .OnComplete([&] { calls.Add("complete"); })
                            .OnRewind([&] { calls.Add("rewind"); });
    // By default Goto leaves the tween paused, so the following quarter does not move it.
    tween.Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(tween.IsPlaying());
    StepQuarters(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    tween.Rewind();
    EXPECT_EQ(value, 0.0f);
    // Jumping to the end or the start fires only the callback named after it, without update or
    // step, and Goto fires none.
    EXPECT_EQ(calls.Calls(), (std::vector<std::string>{"complete", "rewind"}));
    // Passing true keeps it playing from the new position: 0.25 plus one quarter gives 0.5.
    tween.Goto(0.25f, true);
    StepQuarters(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.TogglePause();
    StepQuarters(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.TogglePause();
    StepQuarters(1);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenControlTest, CompleteKillsAtTheNextUpdateUnlessRestartedAndKillCanCompleteFirst) {
    float a = -1.0f;
    float b = -1.0f;
    float c = -1.0f;
    CallRecorder calls;
    const Tween first = LinearFloat(a, 0, 1, 1).OnComplete([&] { calls.Add("a complete"); }).OnKill([&] {
        calls.Add("a kill");
    });
    const Tween second = LinearFloat(b, 0, 1, 1).OnComplete([&] { calls.Add("b complete"); }).OnKill([&] {
        calls.Add("b kill");
    });
    const Tween replayed = LinearFloat(c, 0, 1, 1);
    // Complete writes the end value at once but leaves the auto-kill to the next update, whereas
    // Kill(true) completes and kills within the call.
    first.Complete();
    second.Kill(true);
    replayed.Complete();
    // The restart cancels the pending auto-kill, so this tween survives the next update and plays
    // from 0 to 0.25.
    replayed.Restart();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    StepQuarters(1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(replayed.IsActive());
    EXPECT_FLOAT_EQ(c, 0.25f);
    // The kill of the first tween comes last because it waits for the update.
    EXPECT_EQ(calls.Calls(), (std::vector<std::string>{"a complete", "b complete", "b kill", "a kill"}));
}

TEST_F(TweenControlTest, GlobalKillsMatchTargetOwnerAndId) {
    Transform& target = NewTransform();
    SceneObject& owner = GetWorld().CreateObject("Other owner");
    float value = 0.0f;
    const Tween move = TransformTweens::Move(target, {1, 0, 0}, 1);
    const Tween scale = TransformTweens::Scale(target, 2.0f, 1);
    const Tween owned = VirtualTweens::Float(owner, 0, 1, 1, [&](float v) { value = v; });
    // The tagged and the untagged tween belong to the fixture's default owner, so killing by the
    // other owner must leave both alone.
    const Tween tagged = LinearFloat(value, 0, 1, 1).SetId(42);
    const Tween other = LinearFloat(value, 0, 1, 1);
    EXPECT_EQ(TweenManager::Kill(target), 2);
    EXPECT_EQ(TweenManager::Kill(owner), 1);
    // The explicit 64-bit type selects the kill by id.
    EXPECT_EQ(TweenManager::Kill(std::int64_t{42}), 1);
    EXPECT_FALSE(move.IsActive() || scale.IsActive() || owned.IsActive() || tagged.IsActive());
    EXPECT_TRUE(other.IsActive());

    // The global calls return how many tweens they affected; by now just one is left.
    EXPECT_EQ(TweenManager::PauseAll(), 1);
    EXPECT_FALSE(other.IsPlaying());
    EXPECT_EQ(TweenManager::PlayAll(), 1);
    EXPECT_EQ(TweenManager::KillAll(), 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

// --- Values -----------------------------------------------------------------------------------------

class TweenValueTest : public TweenFixture {};

TEST_F(TweenValueTest, StartValuesRelativeEndsAndSnapping) {
    Transform& a = NewTransform("A");
    Transform& b = NewTransform("B");
    Transform& c = NewTransform("C");
    a.SetLocalPosition({1, 0, 0});
    b.SetLocalPosition({1, 0, 0});
    // A start given explicitly replaces the current position: from 5 to 3, halfway is 4.
    TransformTweens::LocalMove(a, {3, 0, 0}, 1).SetEase(Ease::Linear).SetFrom(glm::vec3(5, 0, 0));
    // Here the start is relative too: 1 + 1 = 2. The relative end is measured from that new start,
    // 2 + 3 = 5, and not from the original position, so halfway is 3.5.
    TransformTweens::LocalMove(b, {3, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetRelative()
        .SetFrom(glm::vec3(1, 0, 0), true);
    // The final argument turns on snapping to whole numbers: 1.5 becomes 2 at half time, and 2.25
    // is still 2 a quarter later.
    TransformTweens::LocalMove(c, {3, 0, 0}, 1, true).SetEase(Ease::Linear);
    StepQuarters(2);
    ExpectNear(a.GetLocalPosition(), {4, 0, 0});
    ExpectNear(b.GetLocalPosition(), {3.5f, 0, 0});
    EXPECT_EQ(c.GetLocalPosition(), glm::vec3(2, 0, 0));
    StepQuarters(1);
    EXPECT_EQ(c.GetLocalPosition(), glm::vec3(2, 0, 0));
    StepQuarters(1);
    EXPECT_EQ(b.GetLocalPosition(), glm::vec3(5, 0, 0));

    const Tween move = TransformTweens::Move(a, {0, 0, 0}, 1);
    // The start must have the tween's own value type; a single number for a vector tween is
    // refused.
    EXPECT_THROW(move.SetFrom(1.0f), std::logic_error);
}

// A rotation mode with start and end angles in degrees, and the rotations expected at half time
// and at the end.
struct RotateCase {
    RotateMode Mode;
    glm::vec3 StartEuler;
    glm::vec3 End;
    glm::quat AtHalf;
    glm::quat AtEnd;
};

class TweenRotateTest : public TweenFixture, public ::testing::WithParamInterface<RotateCase> {};

// Checking the halfway rotation matters because different routes can share an end: a full turn and
// no turn at all finish alike.
TEST_P(TweenRotateTest, ModesReadTheEndAsTheySay) {
    const RotateCase& c = GetParam();
    Transform& target = NewTransform();
    target.SetLocalRotation(Quat::Euler(c.StartEuler));
    TransformTweens::LocalRotate(target, c.End, 1, c.Mode).SetEase(Ease::Linear);
    StepQuarters(2);
    ExpectSameRotation(target.GetLocalRotation(), c.AtHalf);
    StepQuarters(2);
    ExpectSameRotation(target.GetLocalRotation(), c.AtEnd);
}

// The two additive modes differ in multiplication order. A world-axis turn goes on the left of the
// start rotation and a local-axis turn on the right, so the same 90 degrees about x gives
// different results from a start turned about y.
INSTANTIATE_TEST_SUITE_P(
    RotateModes, TweenRotateTest,
    ::testing::Values(
        // The short way from 0 to 270 is back through -45.
        RotateCase{RotateMode::Fast, {0, 0, 0}, {0, 270, 0}, Quat::Euler(0, -45, 0), Quat::Euler(0, 270, 0)},
        // A full turn: halfway faces backwards, and it ends where it began.
        RotateCase{
            RotateMode::FastBeyond360, {0, 0, 0}, {0, 360, 0}, Quat::Euler(0, 180, 0), Quat::Euler(0, 0, 0)},
        RotateCase{RotateMode::WorldAxisAdd,
                   {0, 90, 0},
                   {90, 0, 0},
                   Quat::Euler(45, 0, 0) * Quat::Euler(0, 90, 0),
                   Quat::Euler(90, 0, 0) * Quat::Euler(0, 90, 0)},
        RotateCase{RotateMode::LocalAxisAdd,
                   {0, 90, 0},
                   {90, 0, 0},
                   Quat::Euler(0, 90, 0) * Quat::Euler(45, 0, 0),
                   Quat::Euler(0, 90, 0) * Quat::Euler(90, 0, 0)}),
    [](const ::testing::TestParamInfo<RotateCase>& info) { return EnumToString(info.param.Mode); });

TEST_F(TweenValueTest, QuaternionRotationTakesTheShorterArc) {
    Transform& target = NewTransform();
    TransformTweens::RotateQuaternion(target, Quat::Euler(0, 90, 0), 1).SetEase(Ease::Linear);
    StepQuarters(2);
    ExpectSameRotation(target.GetRotation(), Quat::Euler(0, 45, 0));
    StepQuarters(2);
    ExpectSameRotation(target.GetRotation(), Quat::Euler(0, 90, 0));
}

TEST_F(TweenValueTest, JumpsHopAboveTheLineAndLandExactly) {
    Transform& one = NewTransform("One");
    Transform& two = NewTransform("Two");
    // One hop of height 2 follows 4 × 2 × p × (1 - p): 1.5 at a quarter and 2 at half.
    TransformTweens::Jump(one, {10, 0, 0}, 2.0f, 1, 1).SetEase(Ease::Linear);
    // With two hops a quarter of the time is the top of the first: 2 above the line, which has
    // itself risen to 1, making 3. At half time it touches the line at 2 between hops.
    TransformTweens::LocalJump(two, {10, 4, 0}, 2.0f, 2, 1).SetEase(Ease::Linear);
    StepQuarters(1);
    ExpectNear(one.GetPosition(), {2.5f, 1.5f, 0});
    ExpectNear(two.GetLocalPosition(), {2.5f, 3.0f, 0});
    StepQuarters(1);
    ExpectNear(one.GetPosition(), {5, 2, 0});
    ExpectNear(two.GetLocalPosition(), {5, 2, 0});
    StepQuarters(2);
    EXPECT_EQ(one.GetPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(two.GetLocalPosition(), glm::vec3(10, 4, 0));
}

// A named path with its expected middle and end. The end is stored separately because it is not
// the last listed point for a Bezier path.
struct PathCase {
    const char* Name;
    PathType Type;
    std::vector<glm::vec3> Waypoints;
    glm::vec3 AtHalf;
    glm::vec3 End;
};

class TweenPathTest : public TweenFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TweenPathTest, MovesAtConstantSpeedAndEndsOnTheLastPoint) {
    const PathCase& c = GetParam();
    Transform& target = NewTransform();
    PathOptions options;
    options.Type = c.Type;
    // The target's current position, here the origin, is the start of the path and is not among
    // the waypoints.
    TransformTweens::Path(target, c.Waypoints, 1, options).SetEase(Ease::Linear);
    StepQuarters(2);
    // The midpoint gets a wider tolerance than other positions in these tests, while the end must
    // match exactly.
    ExpectNear(target.GetPosition(), c.AtHalf, 0.05f);
    StepQuarters(2);
    EXPECT_EQ(target.GetPosition(), c.End);
}

// The linear path is 20 long, so its half is the corner at 10. Bezier points come in threes, the
// end point followed by two control points: with weights 1, 3, 3, 1 over 8 the middle is x = (30 +
// 10) / 8 = 5 and y = (30 + 30) / 8 = 7.5.
INSTANTIATE_TEST_SUITE_P(
    PathTypes, TweenPathTest,
    ::testing::Values(
        PathCase{"Linear", PathType::Linear, {{10, 0, 0}, {10, 10, 0}}, {10, 0, 0}, {10, 10, 0}},
        // Symmetric shapes: halfway along the length is the middle of the curve.
        PathCase{"CatmullRom", PathType::CatmullRom, {{5, 5, 0}, {10, 0, 0}}, {5, 5, 0}, {10, 0, 0}},
        PathCase{"CubicBezier",
                 PathType::CubicBezier,
                 {{10, 0, 0}, {0, 10, 0}, {10, 10, 0}},
                 {5, 7.5f, 0},
                 {10, 0, 0}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.Name); });

TEST_F(TweenValueTest, LocalPathsStayInTheParentsSpaceAndCanFaceAlongThePath) {
    Transform& parent = NewTransform("Parent");
    parent.SetLocalPosition({100, 0, 0});
    // The parent sits at x = 100, so a path read in world space would give a different local
    // position from the one checked below.
    Transform& child = GetWorld().CreateObject("Child", &parent).GetTransform();
    PathOptions options;
    options.Mode = PathMode::SideScroller2D;
    options.OrientToPath = true;
    TransformTweens::LocalPath(child, {{0, 10, 0}}, 1, options).SetEase(Ease::Linear);
    StepQuarters(2);
    ExpectNear(child.GetLocalPosition(), {0, 5, 0});
    // In side-scroller mode the object's x axis points along the path, so moving straight up turns
    // it to (0, 1, 0).
    ExpectNear(child.GetLocalRotation() * glm::vec3(1, 0, 0), {0, 1, 0});
    ExpectNear(child.GetPosition(), {100, 5, 0});
}

TEST_F(TweenValueTest, IncompleteBezierSegmentsAreLoggedAndIgnored) {
    Transform& target = NewTransform();
    PathOptions options;
    options.Type = PathType::CubicBezier;
    // Two points do not make a full group of three, so an error is logged and the target stays
    // where it was.
    TransformTweens::Path(target, {{10, 0, 0}, {0, 10, 0}}, 1, options);
    Step(70);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "threes"));
    EXPECT_EQ(target.GetPosition(), glm::vec3(0.0f));
}

TEST_F(TweenValueTest, TweenToReachesAnyPropertyThroughGettersAndSetters) {
    SceneObject& object = GetWorld().CreateObject("Panel");
    Gauge& gauge = object.AddComponent<Gauge>();
    glm::vec2 anchor{0.0f};
    Color tint = Color::White;
    glm::quat turn{1, 0, 0, 0};
    TweenTo(gauge, &Gauge::GetFill, &Gauge::SetFill, 1.0f, 1.0f).SetEase(Ease::Linear);
    // The gauge only ties the tween to an object's lifetime; the value itself is a local variable
    // reached through the two lambdas.
    TweenTo(
        gauge, [&] { return anchor; }, [&](glm::vec2 v) { anchor = v; }, glm::vec2(10, 20), 1.0f)
        .SetEase(Ease::Linear)
        .SetSnapping();
    TweenTo(
        gauge, [&] { return tint; }, [&](Color v) { tint = v; }, Color::Clear, 1.0f)
        .SetEase(Ease::Linear);
    TweenTo(
        gauge, [&] { return turn; }, [&](glm::quat v) { turn = v; }, Quat::Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);
    StepQuarters(1);
    EXPECT_FLOAT_EQ(gauge.GetFill(), 0.25f);
    // Snapping rounds each component, with halves going to the even number: (2.5, 5) becomes (2,
    // 5).
    EXPECT_EQ(anchor, glm::vec2(2, 5));
    EXPECT_FLOAT_EQ(tint.A, 0.75f);
    ExpectSameRotation(turn, Quat::Euler(0, 22.5f, 0));
    StepQuarters(3);
    EXPECT_EQ(gauge.GetFill(), 1.0f);
    EXPECT_EQ(tint, Color::Clear);
}

TEST_F(TweenValueTest, IntegersRoundHalfToEvenAndLandOnTheEnd) {
    std::vector<int> values;
    // The setter runs on each update even if the rounded number is unchanged, so eight steps leave
    // eight entries with repeats. The halfway value 2.5 becomes 2, where rounding halves up would
    // give 3.
    VirtualTweens::Int(Owner(), 0, 5, 1, [&](int v) { values.push_back(v); }).SetEase(Ease::Linear);
    Step(8, 0.125f);
    // 0.625, 1.25, 1.875, 2.5, 3.125, 3.75, 4.375, then exactly 5.
    EXPECT_EQ(values, (std::vector<int>{1, 1, 2, 2, 3, 4, 4, 5}));
}

TEST_F(TweenValueTest, DelayedCallsRunAfterTheirDelayOnTheirClock) {
    int scaled = 0;
    int unscaled = 0;
    int immediate = 0;
    VirtualTweens::DelayedCall(Owner(), 0.5f, [&] { ++scaled; });
    VirtualTweens::DelayedCall(
        Owner(), 0.5f, [&] { ++unscaled; }, true);
    VirtualTweens::DelayedCall(Owner(), 0.0f, [&] { ++immediate; });
    EXPECT_EQ(immediate, 0);
    // Stopping game time holds back the scaled call only. The unscaled one counts real time, and a
    // call with no delay needs no time to pass, just an update.
    Time::SetTimeScale(0.0f);
    StepQuarters(2);
    EXPECT_EQ(immediate, 1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    Time::SetTimeScale(1.0f);
    // The scaled call gained nothing while time stood still, so it needs its full half second now.
    StepQuarters(2);
    EXPECT_EQ(scaled, 1);

    int ticks = 0;
    // A looping delayed call waits its delay again before each run, which makes it a repeating
    // timer: 12 quarters are 3 s and three ticks.
    const Tween poll = VirtualTweens::DelayedCall(Owner(), 1.0f, [&] { ++ticks; }).SetLoops(-1);
    StepQuarters(12);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(poll.IsActive());
}

} // namespace
