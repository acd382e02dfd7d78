/*
 * Checks how coroutine tasks end when their cancellation token stops, whether by a source, a
 * linked source or the destruction of an object or component. A typical sample task places a Guard
 * in its coroutine frame, records "start", waits, and records "after"; a cancelled wait destroys
 * the frame, so the guard count rises and "after" stays out. Tests start a task, cancel it and
 * step the world, then compare the Probe to learn in which step or call the task ended. Several
 * also require an empty log and no pending work.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/World.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/LinkedCancellationSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

using Calls = std::vector<std::string>;

class TaskCancellationTest : public WorldFixture {
protected:
    std::size_t Pending() {
        const TaskScheduler* scheduler = TaskScheduler::Find(GetWorld());
        return scheduler != nullptr ? scheduler->PendingCount() : 0;
    }
};

// What a waiting task left behind: its calls, and whether its locals were destroyed while the
// owner's memory was still held.
struct Probe {
    CallRecorder Calls;
    int GuardsDestroyed = 0;
    bool OwnerHeldAtCleanup = false;
};

class Guard {
public:
    explicit Guard(Probe& probe, ObjectId owner = 0) : _probe(probe), _owner(owner) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    // Runs when the coroutine frame goes, by finishing or by cancellation, so it dates the end of
    // a task. The registry is asked at this moment because the owner may be released soon after.
    ~Guard() {
        ++_probe.GuardsDestroyed;
        _probe.OwnerHeldAtCleanup = _owner != 0 && ObjectRegistry::IsAllocated(_owner);
    }

private:
    Probe& _probe;
    ObjectId _owner;
};

using WaitStarter = std::function<Task<>(CancellationToken, Probe&)>;

struct WaitKind {
    const char* Name;
    WaitStarter Start;
};

// The body runs up to its first wait inside the call, so "start" is recorded before any step. The
// probe is taken by reference and must outlive the task.
Task<> GuardedDelay(CancellationToken token, Probe& probe) {
    const Guard guard(probe);
    probe.Calls.Add("start");
    co_await Delay(1.0, DelayType::Scaled, token);
    probe.Calls.Add("after");
}

Task<> GuardedUnscaledDelay(CancellationToken token, Probe& probe) {
    const Guard guard(probe);
    probe.Calls.Add("start");
    co_await Delay(1.0, DelayType::Unscaled, token);
    probe.Calls.Add("after");
}

Task<> GuardedYield(CancellationToken token, Probe& probe) {
    const Guard guard(probe);
    probe.Calls.Add("start");
    co_await Yield(token);
    probe.Calls.Add("after");
}

Task<> GuardedCondition(CancellationToken token, Probe& probe) {
    const Guard guard(probe);
    probe.Calls.Add("start");
    // The condition never holds, so cancellation is the sole way out of this wait.
    co_await WaitUntil([] { return false; }, token);
    probe.Calls.Add("after");
}

Task<> GuardedOperation(CancellationToken token, Probe& probe) {
    const Guard guard(probe);
    probe.Calls.Add("start");
    co_await WaitForOperation(std::make_shared<AsyncOperation>(0), {}, token);
    probe.Calls.Add("after");
}

// A child wait cancelled ends its awaiting parent too.
Task<> GuardedChild(CancellationToken token, Probe& probe) {
    co_await GuardedDelay(std::move(token), probe);
    probe.Calls.Add("parent after");
}

// A new kind of wait added here is covered by both token tests below.
const std::vector<WaitKind>& WaitKinds() {
    static const std::vector<WaitKind> s_kinds = {
        {"Delay", GuardedDelay},         {"UnscaledDelay", GuardedUnscaledDelay},
        {"Yield", GuardedYield},         {"WaitUntil", GuardedCondition},
        {"Operation", GuardedOperation}, {"AwaitedChild", GuardedChild},
    };
    return s_kinds;
}

TEST_F(TaskCancellationTest, TokenCancelledBeforeTheWaitEndsTheTaskAtTheWaitSilently) {
    for (const WaitKind& kind : WaitKinds()) {
        SCOPED_TRACE(kind.Name);
        CancellationSource source;
        source.request_stop();
        Probe probe;
        Task<> task = kind.Start(source.get_token(), probe);
        // Checked before any step: with the token already stopped, the wait ends the task inside
        // the starting call.
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_EQ(probe.GuardsDestroyed, 1);
        Step(2);
        EXPECT_EQ(probe.Calls.Calls(), (Calls{"start"}));
        EXPECT_THROW(task.GetResult(), TaskCanceledError);
    }
    EXPECT_TRUE(_log.Entries().empty());
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(TaskCancellationTest, TokenCancelledDuringTheWaitEndsTheTaskAtTheNextUpdateSilently) {
    for (const WaitKind& kind : WaitKinds()) {
        SCOPED_TRACE(kind.Name);
        CancellationSource source;
        Probe probe;
        Forget(kind.Start(source.get_token(), probe));
        source.request_stop();
        // Not at once: the cancelled task ends in the update phase, like every continuation.
        EXPECT_EQ(probe.GuardsDestroyed, 0);
        Step();
        EXPECT_EQ(probe.GuardsDestroyed, 1);
        Step(8, 0.25f);
        EXPECT_EQ(probe.Calls.Calls(), (Calls{"start"}));
    }
    EXPECT_TRUE(_log.Entries().empty());
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(TaskCancellationTest, LinkedSourceCancelsWhenEitherTokenDoes) {
    for (const int cancelled : {0, 1}) {
        CancellationSource first;
        CancellationSource second;
        const LinkedCancellationSource linked(first.get_token(), second.get_token());
        EXPECT_FALSE(linked.GetToken().stop_requested());
        (cancelled == 0 ? first : second).request_stop();
        EXPECT_TRUE(linked.GetToken().stop_requested());
    }

    CancellationSource done;
    done.request_stop();
    // A default token never stops, so the stop comes from the second input, already cancelled
    // before linking.
    const LinkedCancellationSource alreadyCancelled(CancellationToken(), done.get_token());
    EXPECT_TRUE(alreadyCancelled.GetToken().stop_requested());

    CancellationSource input;
    LinkedCancellationSource own(input.get_token(), CancellationToken());
    // Cancelling the linked source stops its own token but does not reach back to the input.
    own.Cancel();
    EXPECT_TRUE(own.GetToken().stop_requested());
    EXPECT_FALSE(input.get_token().stop_requested());
}

class Worker : public Component {
    ENGINE_OBJECT_TYPE(Worker, "Tests.TaskWorker", Component)
public:
    // Touches the component after its wait, so running on after the owner died would be caught.
    Task<> Work(Probe& probe, bool componentToken) {
        // The guard gets the component's id, so it records whether the component is still
        // allocated when the frame's locals go.
        const Guard guard(probe, GetId());
        const CancellationToken token = componentToken ? GetCancellationTokenOnDestroy(*this)
                                                       : GetCancellationTokenOnDestroy(GetSceneObject());
        co_await Delay(1.0, DelayType::Scaled, token);
        probe.Calls.Add("after " + GetSceneObject().GetName());
    }
};

// Covers four cases, object or component token with deferred or immediate destruction.
// DestroyImmediate ends the task before it returns; Destroy ends it within the next step. In both,
// the guard goes while the owner is still allocated. Work records no "start", so an empty call
// list shows that the code after the wait never ran.
TEST_F(TaskCancellationTest, OwnerDestroyedMidWaitEndsTheTaskAtItsDestructionCallback) {
    for (const bool componentToken : {false, true}) {
        for (const bool immediate : {false, true}) {
            SCOPED_TRACE(std::string(componentToken ? "component" : "object") +
                         (immediate ? ", immediate" : ""));
            SceneObject& object = GetWorld().CreateObject("Owner");
            Probe probe;
            Forget(object.AddComponent<Worker>().Work(probe, componentToken));
            Step();
            if (immediate) {
                GetWorld().DestroyImmediate(object);
                EXPECT_EQ(probe.GuardsDestroyed, 1);
            } else {
                GetWorld().Destroy(object);
                Step();
            }
            EXPECT_EQ(probe.GuardsDestroyed, 1);
            EXPECT_TRUE(probe.OwnerHeldAtCleanup);
            Step(80);
            EXPECT_TRUE(probe.Calls.Calls().empty());
        }
    }
    EXPECT_TRUE(_log.Entries().empty());
    EXPECT_EQ(Pending(), 0u);
}

// Destroying the component alone takes a step longer than destroying its object: the guard count
// is still 0 after the first step and 1 after the second. The second worker waits on the object's
// token and must not be affected.
TEST_F(TaskCancellationTest, ComponentDestroyedAloneEndsItsTaskBeforeAnyTaskResumes) {
    SceneObject& object = GetWorld().CreateObject("Owner");
    Worker& worker = object.AddComponent<Worker>();
    Probe probe;
    Forget(worker.Work(probe, true));
    Probe objectBound;
    Forget(object.AddComponent<Worker>().Work(objectBound, false));
    Step();
    GetWorld().Destroy(worker);
    Step();
    EXPECT_EQ(probe.GuardsDestroyed, 0);
    Step();
    EXPECT_EQ(probe.GuardsDestroyed, 1);
    // Long enough for the one-second delay: the object-bound task gets to "after" in these steps,
    // so the silent one was cancelled, not merely late.
    Step(80);
    EXPECT_TRUE(probe.Calls.Calls().empty());
    // The object lives on, and so does the task bound to it.
    EXPECT_EQ(objectBound.Calls.Calls(), (Calls{"after Owner"}));
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(TaskCancellationTest, ObjectThatNeverBecameActiveStillCancelsItsToken) {
    SceneObject& object = GetWorld().CreateObject("Inactive");
    object.SetActive(false);
    // The token is taken while the object is inactive, having been switched off before any step;
    // destruction must still stop it.
    const CancellationToken token = GetCancellationTokenOnDestroy(object);
    Probe probe;
    Forget(GuardedDelay(token, probe));
    GetWorld().Destroy(object);
    Step(2);
    EXPECT_TRUE(token.stop_requested());
    EXPECT_EQ(probe.GuardsDestroyed, 1);
    EXPECT_EQ(probe.Calls.Calls(), (Calls{"start"}));
}

TEST_F(TaskCancellationTest, DestructionTokensAreSharedPerOwnerAndCancelledForTheDead) {
    SceneObject& object = GetWorld().CreateObject("Owner");
    Worker& worker = object.AddComponent<Worker>();
    const CancellationToken first = GetCancellationTokenOnDestroy(object);
    // Counted after the object's first token request, so the later equality shows that further
    // requests, the worker's included, add no component.
    const std::size_t components = object.GetAllComponents().size();
    EXPECT_EQ(GetCancellationTokenOnDestroy(object), first);
    EXPECT_EQ(GetCancellationTokenOnDestroy(worker), GetCancellationTokenOnDestroy(worker));
    EXPECT_EQ(object.GetAllComponents().size(), components);

    GetWorld().DestroyImmediate(object);
    EXPECT_TRUE(first.stop_requested());
    // A request after destruction returns a stopped token, so a task started late for a dead owner
    // ends at its first wait.
    EXPECT_TRUE(GetCancellationTokenOnDestroy(object).stop_requested());
    EXPECT_TRUE(GetCancellationTokenOnDestroy(worker).stop_requested());
}

Task<> DestroyOnResume(SceneObject& victim) {
    co_await NextFrame();
    victim.GetWorld().DestroyImmediate(victim);
}

TEST_F(TaskCancellationTest, OwnerDestroyedByAnotherTaskEndsTheBoundTaskInsideThatCall) {
    SceneObject& victim = GetWorld().CreateObject("Victim");
    Probe probe;
    Forget(GuardedDelay(GetCancellationTokenOnDestroy(victim), probe));
    Forget(DestroyOnResume(victim));
    int guardsAtFrameCallback = -1;
    // The hook reads the count within the same step, which tells an end inside DestroyImmediate
    // from one left to a later step. The -1 would remain if the hook had not run.
    GetWorld().AddPhaseHook(FramePhase::FrameTweens, [&] { guardsAtFrameCallback = probe.GuardsDestroyed; });
    Step();
    EXPECT_EQ(guardsAtFrameCallback, 1);
    EXPECT_EQ(probe.Calls.Calls(), (Calls{"start"}));
    EXPECT_TRUE(_log.Entries().empty());
}

Task<> WaitLinked(CancellationToken ownerToken, CancellationToken callerToken, Probe& probe) {
    // The linked source lives in this coroutine's frame, so it lasts as long as the wait it feeds.
    // The tokens are taken by value because the frame outlives the call's temporaries.
    const LinkedCancellationSource linked(ownerToken, callerToken);
    co_await GuardedDelay(linked.GetToken(), probe);
}

TEST_F(TaskCancellationTest, LinkedTokenEndsAWaitOnEitherCancellation) {
    SceneObject& owner = GetWorld().CreateObject("Owner");
    CancellationSource caller;
    Probe byCaller;
    Forget(WaitLinked(GetCancellationTokenOnDestroy(owner), caller.get_token(), byCaller));
    Probe byOwner;
    Forget(WaitLinked(GetCancellationTokenOnDestroy(owner), CancellationToken(), byOwner));
    Step();
    caller.request_stop();
    Step();
    EXPECT_EQ(byCaller.GuardsDestroyed, 1);
    EXPECT_EQ(byOwner.GuardsDestroyed, 0);
    // Owner destruction ends the wait within the call, while the caller's stop above needed a
    // step.
    GetWorld().DestroyImmediate(owner);
    EXPECT_EQ(byOwner.GuardsDestroyed, 1);
    Step(80);
    EXPECT_EQ(byCaller.Calls.Calls(), (Calls{"start"}));
    EXPECT_EQ(byOwner.Calls.Calls(), (Calls{"start"}));
    EXPECT_TRUE(_log.Entries().empty());
}

} // namespace
