/*
 * Checks how a Task runs, hands on results and failures, and dies. Small coroutines write their
 * steps into a CallRecorder, and the tests compare that order after the call and after each Step.
 * Forget gives a coroutine up to run unattended, whereas a kept handle owns its frame and can be
 * asked for state or result. Nested coroutines form a chain in which the innermost one waits, and
 * its end resumes the callers outwards.
 */
#include "engine/tasks/Task.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

using Calls = std::vector<std::string>;

class TaskTest : public WorldFixture {
protected:
    // A world without a scheduler counts as zero pending waits, so callers need not have started a
    // task first.
    std::size_t Pending() {
        const TaskScheduler* scheduler = TaskScheduler::Find(GetWorld());
        return scheduler != nullptr ? scheduler->PendingCount() : 0;
    }
};

class BoomError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Counts its own destruction, to see which frames were destroyed.
class DestructionCounter {
public:
    explicit DestructionCounter(int& count) : _count(count) {}
    DestructionCounter(const DestructionCounter&) = delete;
    DestructionCounter& operator=(const DestructionCounter&) = delete;
    ~DestructionCounter() { ++_count; }

private:
    int& _count;
};

Task<> RecordAroundFrame(CallRecorder& calls) {
    calls.Add("start");
    co_await NextFrame();
    calls.Add("resumed");
}

Task<int> Leaf(CallRecorder& calls) {
    calls.Add("leaf start");
    co_await NextFrame();
    calls.Add("leaf end");
    co_return 2;
}

Task<int> Middle(CallRecorder& calls) {
    calls.Add("middle start");
    const int value = co_await Leaf(calls);
    calls.Add("middle end");
    // Leaf's 2 leaves here as 20, so the final result proves that the value passed through both
    // levels.
    co_return value * 10;
}

Task<> Outer(CallRecorder& calls, int& result) {
    calls.Add("outer start");
    result = co_await Middle(calls);
    calls.Add("outer end");
}

Task<int> Immediate(int value) {
    co_return value;
}

Task<> AwaitImmediateThenYield(CallRecorder& calls) {
    const int value = co_await Immediate(7);
    calls.Add("got " + std::to_string(value));
    co_await NextFrame();
    calls.Add("next frame");
}

// The task comes in by value, so this frame owns it and the caller's handle is emptied by the
// move.
Task<> AwaitStored(Task<int> stored, int& result) {
    result = co_await std::move(stored);
}

// With false it throws before any suspension, so the task has already failed when the call
// returns; with true it fails during a later update.
Task<> Throw(bool afterWait) {
    if (afterWait) {
        co_await NextFrame();
    }
    throw BoomError("boom");
}

// The child's exception is rethrown at the co_await, so the line after it is not reached and this
// task fails too.
Task<> AwaitThrowing(CallRecorder& calls) {
    co_await Throw(true);
    calls.Add("after failed child");
}

Task<> CatchChildFailure(CallRecorder& calls) {
    try {
        co_await Throw(true);
    } catch (const BoomError& error) {
        calls.Add(std::string("caught ") + error.what());
    }
}

Task<> GuardedWait(int& destroyed, CallRecorder& calls) {
    // Lives in the coroutine frame, so it counts whether the frame ends normally or is destroyed
    // while suspended.
    const DestructionCounter guard(destroyed);
    co_await Delay(10.0);
    calls.Add("child after");
}

Task<> GuardedParent(int& destroyed, CallRecorder& calls) {
    const DestructionCounter guard(destroyed);
    co_await GuardedWait(destroyed, calls);
    calls.Add("parent after");
}

TEST_F(TaskTest, RunsSynchronouslyUpToItsFirstWaitThenResumesInTheUpdatePhase) {
    CallRecorder calls;
    GetWorld().AddPhaseHook(FramePhase::InputSample, [&] { calls.Add("input"); });
    GetWorld().AddPhaseHook(FramePhase::FrameTweens, [&] { calls.Add("tweens"); });

    Forget(RecordAroundFrame(calls));
    EXPECT_EQ(calls.Calls(), (Calls{"start"}));

    Step();
    // The resumed step falls between the two hooks, which places the task update after InputSample
    // and before FrameTweens.
    EXPECT_EQ(calls.Calls(), (Calls{"start", "input", "resumed", "tweens"}));
    Step();
    // The task has ended, so the second frame adds just the two hook entries: 4 + 2 = 6.
    EXPECT_EQ(calls.Calls().size(), 6u);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(TaskTest, NestedTasksResumeInnermostFirstAndPassResultsOut) {
    CallRecorder calls;
    int result = 0;
    Forget(Outer(calls, result));
    EXPECT_EQ(calls.Calls(), (Calls{"outer start", "middle start", "leaf start"}));

    // One frame is enough for the whole chain: when Leaf ends, Middle and then Outer continue in
    // the same update.
    Step();
    EXPECT_EQ(calls.Calls(),
              (Calls{"outer start", "middle start", "leaf start", "leaf end", "middle end", "outer end"}));
    EXPECT_EQ(result, 20);
}

TEST_F(TaskTest, AwaitingAnEndedTaskContinuesAtOnce) {
    CallRecorder calls;
    Forget(AwaitImmediateThenYield(calls));
    // Awaiting Immediate costs no frame, because it has ended by the time it is awaited; the next
    // entry has to wait for a Step.
    EXPECT_EQ(calls.Calls(), (Calls{"got 7"}));

    // Ended in an earlier frame, awaited later.
    Task<int> stored = Leaf(calls);
    Step();
    ASSERT_TRUE(stored.IsCompleted());
    int result = 0;
    Forget(AwaitStored(std::move(stored), result));
    // Moving from a handle leaves it invalid.
    EXPECT_FALSE(stored.IsValid());
    // No Step comes between the await and this check, so the stored result was read inside the
    // call.
    EXPECT_EQ(result, 2);
}

TEST_F(TaskTest, HandleReportsStateAndResult) {
    Task<int> ended = Immediate(3);
    EXPECT_TRUE(ended.IsCompleted());
    EXPECT_FALSE(ended.IsFaulted());
    EXPECT_EQ(ended.GetResult(), 3);

    CallRecorder calls;
    Task<int> running = Leaf(calls);
    EXPECT_TRUE(running.IsValid());
    EXPECT_FALSE(running.IsCompleted());
    // Reading a result too early throws instead of blocking.
    EXPECT_THROW(running.GetResult(), std::logic_error);
    Step();
    EXPECT_EQ(running.GetResult(), 2);

    Task<> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.GetResult(), std::logic_error);
    // Forget on an empty handle does nothing and must not throw, unlike GetResult.
    empty.Forget();
}

TEST_F(TaskTest, ForgottenTaskLogsAnEscapingExceptionWithItsTypeAndTheLoopGoesOn) {
    for (const bool afterWait : {false, true}) {
        SCOPED_TRACE(afterWait ? "after a wait" : "before any wait");
        _log.Clear();
        CallRecorder calls;
        Forget(Throw(afterWait));
        // A second task started after the failing one shows that the failure does not stop the
        // others from being resumed.
        Forget(RecordAroundFrame(calls));
        Step();
        EXPECT_EQ(_log.Count(LogLevel::Exception), 1u);
        EXPECT_TRUE(_log.Contains(LogLevel::Exception, "BoomError: boom"));
        EXPECT_EQ(calls.Calls(), (Calls{"start", "resumed"}));
    }
}

TEST_F(TaskTest, FailureTravelsUpTheChainAndIsLoggedOnceAtItsRoot) {
    CallRecorder calls;
    Forget(AwaitThrowing(calls));
    Forget(CatchChildFailure(calls));
    Step();
    EXPECT_EQ(calls.Calls(), (Calls{"caught boom"}));
    // Two children fail but one failure is caught on the way up, so a single entry remains, logged
    // for the forgotten root and not again for its child.
    EXPECT_EQ(_log.Count(LogLevel::Exception), 1u);
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "BoomError"));
}

TEST_F(TaskTest, DroppedHandleLogsAnUnreadFailureOnly) {
    {
        // Nobody reads this failure, so the handle's destructor at the end of the block logs it.
        Task<> unread = Throw(false);
        EXPECT_TRUE(unread.IsFaulted());
    }
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "BoomError"));

    _log.Clear();
    {
        Task<> read = Throw(false);
        // GetResult rethrows the failure and marks it as read, which keeps the destructor silent.
        EXPECT_THROW(read.GetResult(), BoomError);
    }
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(TaskTest, DestroyingAnUnfinishedHandleDestroysItsWholeChainWithoutRunningTheRest) {
    CallRecorder calls;
    int destroyed = 0;
    Task<> parent = GuardedParent(destroyed, calls);
    Step();
    // Two coroutines are suspended, but just the inner Delay is registered with the scheduler; the
    // parent waits on its child.
    EXPECT_EQ(Pending(), 1u);

    parent = Task<>();
    // Destroying the parent's frame destroys the child task held in it, and the child's pending
    // wait goes too.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Pending(), 0u);
    // 40 frames of 1/3 s are about 13 s, past the 10 s delay, so a wait left behind would have
    // fired by now.
    Step(40, 1.0f / 3.0f);
    EXPECT_TRUE(calls.Calls().empty());
    EXPECT_TRUE(_log.Entries().empty());
}

} // namespace
