/*
 * Pins down the frame in which each kind of wait ends. The coroutines store Time::FrameCount()
 * once their wait is over, and an optional that is still empty means the wait has not ended. Tests
 * start them with Forget, advance with Step, and compare the stored frame with the expected one,
 * where the first Step is frame 1. Delays are covered by a parameter table; the remaining tests
 * cover frame yields, conditions and asynchronous operations.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

using Frame = std::optional<std::uint64_t>;

// Takes ended by reference and writes it after the wait, so the variable must stay alive for as
// long as the delay can still fire.
Task<> MarkAfterDelay(double seconds, DelayType type, Frame& ended) {
    co_await Delay(seconds, type);
    ended = Time::FrameCount();
}

struct DelayCase {
    const char* Name;
    double Seconds;
    DelayType Type;
    float TimeScale;
    // The frame (counted from 1 after the call) whose update phase ends the delay; empty: never.
    Frame EndFrame;
};

class TaskDelayTest : public WorldFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(TaskDelayTest, EndsInTheFirstFrameWhoseAccumulatedTimeReachesTheDelay) {
    const DelayCase& delayCase = GetParam();
    // Set before the delay starts, so the scale applies from the first frame.
    GetWorld().GetTime().TimeScale = delayCase.TimeScale;
    Frame ended;
    Forget(MarkAfterDelay(delayCase.Seconds, delayCase.Type, ended));
    EXPECT_FALSE(ended.has_value()) << "a delay never ends inside the call";
    // 40 frames of 0.25 s make 10 s unscaled, far more than the finite delays in the table need,
    // so an empty result there means the delay never ends.
    Step(40, 0.25f);
    EXPECT_EQ(ended, delayCase.EndFrame);
}

constexpr double s_notANumber = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, TaskDelayTest,
    ::testing::Values(DelayCase{"Scaled", 0.5, DelayType::Scaled, 1.0f, 2},
                      DelayCase{"Unscaled", 0.5, DelayType::Unscaled, 1.0f, 2},
                      DelayCase{"ScaledAtHalfTimeScale", 0.5, DelayType::Scaled, 0.5f, 4},
                      DelayCase{"UnscaledAtHalfTimeScale", 0.5, DelayType::Unscaled, 0.5f, 2},
                      DelayCase{"ScaledStandsStillAtTimeScaleZero", 0.5, DelayType::Scaled, 0.0f,
                                std::nullopt},
                      DelayCase{"UnscaledRunsAtTimeScaleZero", 0.5, DelayType::Unscaled, 0.0f, 2},
                      DelayCase{"NotAWholeNumberOfFrames", 0.6, DelayType::Scaled, 1.0f, 3},
                      DelayCase{"ZeroEndsNextFrame", 0.0, DelayType::Scaled, 1.0f, 1},
                      DelayCase{"ZeroEndsNextFrameAtTimeScaleZero", 0.0, DelayType::Scaled, 0.0f, 1},
                      DelayCase{"NegativeEndsNextFrame", -1.0, DelayType::Unscaled, 1.0f, 1},
                      DelayCase{"NotANumberEndsNextFrame", s_notANumber, DelayType::Scaled, 1.0f, 1},
                      DelayCase{"RoundsDownToWholeMilliseconds", 0.2504, DelayType::Scaled, 1.0f, 1},
                      DelayCase{"RoundsUpToWholeMilliseconds", 0.2506, DelayType::Scaled, 1.0f, 2},
                      DelayCase{"UnderHalfAMillisecondIsZero", 0.0004, DelayType::Unscaled, 1.0f, 1},
                      DelayCase{"InfiniteNeverEnds", std::numeric_limits<double>::infinity(),
                                DelayType::Unscaled, 1.0f, std::nullopt}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.Name); });

class TaskWaitTest : public WorldFixture {};

Task<> MarkAfterMilliseconds(std::chrono::milliseconds duration, DelayType type, Frame& ended) {
    co_await Delay(duration, type);
    ended = Time::FrameCount();
}

Task<> YieldThenZeroDelay(Frame& ended) {
    co_await NextFrame();
    co_await Delay(0.0);
    ended = Time::FrameCount();
}

// Yield and NextFrame are both used to show that each costs exactly one frame.
Task<> YieldTwice(std::vector<std::uint64_t>& frames) {
    co_await Yield();
    frames.push_back(Time::FrameCount());
    co_await NextFrame();
    frames.push_back(Time::FrameCount());
}

Task<> MarkWhen(const bool& flag, bool until, Frame& ended) {
    if (until) {
        // The flag is captured by reference, so a change made by the test between steps is seen at
        // the next check.
        co_await WaitUntil([&flag] { return flag; });
    } else {
        co_await WaitWhile([&flag] { return flag; });
    }
    ended = Time::FrameCount();
}

Task<> AwaitCondition(std::function<bool()> condition) {
    co_await WaitUntil(std::move(condition));
}

Task<> AwaitLoad(std::shared_ptr<AsyncOperation> operation, std::vector<float>& progress, Frame& ended) {
    // The callback writes through a reference to the caller's vector, which therefore has to
    // outlive the wait.
    co_await WaitForOperation(std::move(operation), [&progress](float value) { progress.push_back(value); });
    ended = Time::FrameCount();
}

TEST_F(TaskWaitTest, FrameTimesThatAreExactInDecimalAddUpExactly) {
    // 0.01f is a hair below 0.01: summed as floats, five frames fall short of 50 ms.
    Frame ended;
    Forget(MarkAfterDelay(0.05, DelayType::Unscaled, ended));
    Step(5, 0.01f);
    EXPECT_EQ(ended, Frame(5));
}

TEST_F(TaskWaitTest, MillisecondDelaysCountLikeSeconds) {
    Frame scaled;
    Frame unscaled;
    GetWorld().GetTime().TimeScale = 0.5f;
    // Both wait 500 ms, but at half time scale the scaled one gains 125 ms per frame and ends in
    // frame 4, while the unscaled one gains 250 ms and ends in frame 2.
    Forget(MarkAfterMilliseconds(std::chrono::milliseconds(500), DelayType::Scaled, scaled));
    Forget(MarkAfterMilliseconds(std::chrono::milliseconds(500), DelayType::Unscaled, unscaled));
    Step(10, 0.25f);
    EXPECT_EQ(scaled, Frame(4));
    EXPECT_EQ(unscaled, Frame(2));
}

TEST_F(TaskWaitTest, ZeroDelayStartedInsideAFrameEndsInTheNextOne) {
    Frame fromUpdate;
    Forget(YieldThenZeroDelay(fromUpdate));

    // Started before the update phase of frame 1: frame 1's update must not end it.
    Frame fromInput;
    bool started = false;
    GetWorld().AddPhaseHook(FramePhase::InputSample, [&] {
        // The hook runs in every frame; without this guard a second delay would start in frame 2
        // and could overwrite the result.
        if (!started) {
            started = true;
            Forget(MarkAfterDelay(0.0, DelayType::Scaled, fromInput));
        }
    });
    // Frame 1's update ends the NextFrame wait and starts the zero delay within that same update,
    // which must not end it as well.
    Step();
    EXPECT_FALSE(fromUpdate.has_value());
    EXPECT_FALSE(fromInput.has_value());
    Step();
    EXPECT_EQ(fromUpdate, Frame(2));
    EXPECT_EQ(fromInput, Frame(2));
}

TEST_F(TaskWaitTest, YieldResumesInEachNextFrame) {
    std::vector<std::uint64_t> frames;
    Forget(YieldTwice(frames));
    Step(3);
    // Three frames ran but there are two waits, so frame 3 adds nothing.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(TaskWaitTest, ConditionWaitsContinueAtOnceWhenMetElseInTheFirstUpdateThatMeetsThem) {
    for (const bool until : {true, false}) {
        SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
        // WaitUntil ends when the flag is true, WaitWhile when it is false.
        bool flag = until;
        Frame atOnce;
        Forget(MarkWhen(flag, until, atOnce));
        // Compared with the current frame and not a constant, because the second pass of the loop
        // starts three frames later. Equality means the wait did not suspend.
        EXPECT_EQ(atOnce, Frame(Time::FrameCount()));

        flag = !flag;
        Frame later;
        Forget(MarkWhen(flag, until, later));
        Step(2);
        EXPECT_FALSE(later.has_value());
        // Changing the flag between steps resumes nothing by itself; the condition is looked at
        // again in the next update.
        flag = !flag;
        Step();
        EXPECT_EQ(later, Frame(Time::FrameCount()));
    }
}

TEST_F(TaskWaitTest, FailingConditionFailsTheTask) {
    int calls = 0;
    Forget(AwaitCondition([&calls]() -> bool {
        if (++calls == 2) {
            throw std::runtime_error("condition failed");
        }
        return false;
    }));
    Step(3);
    // The first check happens inside the call and returns false, the second throws in frame 1. The
    // count stays at 2 over two more frames, so a failed condition is dropped and not asked again.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "condition failed"));
}

TEST_F(TaskWaitTest, OperationWaitReportsProgressEachFrameAndResumesWhenDone) {
    GetWorld().SetBuildList({{"First", {}}, {"Second", {}}});
    const std::shared_ptr<AsyncOperation> operation = GetWorld().LoadSceneAsync("Second");
    // Keeps the load from finishing, so the wait stays open while progress is observed.
    operation->SetAllowSceneActivation(false);
    std::vector<float> progress;
    Frame ended;
    Forget(AwaitLoad(operation, progress, ended));
    // Nothing is reported inside the call; reports come with the updates.
    EXPECT_TRUE(progress.empty());

    Step(3);
    // Progress stops at 0.9 while activation is held back, and the unchanged value is still
    // reported in every frame.
    EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 0.9f}));
    EXPECT_FALSE(ended.has_value());

    operation->SetAllowSceneActivation(true);
    Step();
    // The last report of 1.0 comes in the same frame that ends the wait.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(ended, Frame(4));
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "Second");

    // Done already: continues at once, reporting nothing.
    std::vector<float> late;
    Frame lateEnded;
    Forget(AwaitLoad(operation, late, lateEnded));
    EXPECT_EQ(lateEnded, Frame(4));
    EXPECT_TRUE(late.empty());
}

TEST_F(TaskWaitTest, NullOperationFailsTheTask) {
    std::vector<float> progress;
    Frame ended;
    Forget(AwaitLoad(nullptr, progress, ended));
    // The null pointer surfaces as an exception inside the task, so Forget logs it and the caller
    // sees no throw.
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "std::invalid_argument"));
    EXPECT_FALSE(ended.has_value());
}

} // namespace
