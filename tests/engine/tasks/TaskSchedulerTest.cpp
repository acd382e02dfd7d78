/*
 * Checks what happens to suspended coroutines when their World or their own handle goes away. A
 * coroutine runs inside the call up to its first wait, and Step then drives the frames that could
 * resume it. A DestructionCounter local to the coroutine counts the frames destroyed, while a bool
 * set after the wait shows whether the rest of the body ran.
 */
#include "engine/tasks/TaskScheduler.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

class TaskSchedulerTest : public WorldFixture {};

class DestructionCounter {
public:
    explicit DestructionCounter(int& count) : _count(count) {}
    DestructionCounter(const DestructionCounter&) = delete;
    DestructionCounter& operator=(const DestructionCounter&) = delete;
    ~DestructionCounter() { ++_count; }

private:
    int& _count;
};

Task<> WaitLong(int& destroyed, bool& ran) {
    const DestructionCounter guard(destroyed);
    co_await Delay(100.0);
    ran = true;
}

Task<> AwaitLong(int& destroyed, bool& ran) {
    const DestructionCounter guard(destroyed);
    co_await WaitLong(destroyed, ran);
    ran = true;
}

TEST_F(TaskSchedulerTest, DestroyingTheWorldDestroysForgottenTasksAndOrphansHeldOnes) {
    int forgottenDestroyed = 0;
    int heldDestroyed = 0;
    bool ran = false;
    Forget(AwaitLong(forgottenDestroyed, ran));
    Task<> held = WaitLong(heldDestroyed, ran);
    Step();

    _world.reset();
    // Nobody holds this chain, so the world's end destroys both of its frames, AwaitLong's and the
    // inner WaitLong's: 2.
    EXPECT_EQ(forgottenDestroyed, 2);
    EXPECT_EQ(heldDestroyed, 0);
    EXPECT_FALSE(held.IsCompleted());

    // The next world starts without a scheduler and runs its own tasks.
    _world = std::make_unique<World>();
    EXPECT_EQ(TaskScheduler::Find(GetWorld()), nullptr);
    int nextDestroyed = 0;
    bool nextRan = false;
    Task<> next = WaitLong(nextDestroyed, nextRan);
    // The first wait in the new world creates its scheduler.
    ASSERT_NE(TaskScheduler::Find(GetWorld()), nullptr);
    EXPECT_EQ(TaskScheduler::Find(GetWorld())->PendingCount(), 1u);

    // Dropping the orphan destroys its frame and must leave the new world's single pending wait
    // alone.
    held = Task<>();
    EXPECT_EQ(heldDestroyed, 1);
    EXPECT_EQ(TaskScheduler::Find(GetWorld())->PendingCount(), 1u);
    // 310 frames of 1/3 s give about 103 s, past the 100 s delay.
    Step(310, 1.0f / 3.0f);
    EXPECT_TRUE(nextRan);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(_log.Entries().empty());
}

// The condition, once armed, destroys the handle that owns the waiting task.
Task<> WaitDestroyingOwnHandle(Task<>& owner, const bool& armed, bool& ran) {
    co_await WaitUntil([&owner, &armed] {
        if (armed) {
            owner = Task<>();
        }
        return false;
    });
    ran = true;
}

TEST_F(TaskSchedulerTest, WaitWhoseCallbackDestroysItsOwnTaskIsDroppedSafely) {
    bool armed = false;
    bool ran = false;
    Task<> owner;
    // The coroutine refers to owner itself, which stays empty until the call returns at the first
    // wait.
    owner = WaitDestroyingOwnHandle(owner, armed, ran);
    Step();
    armed = true;
    Step();
    EXPECT_FALSE(owner.IsValid());
    EXPECT_FALSE(ran);
    EXPECT_EQ(TaskScheduler::Find(GetWorld())->PendingCount(), 0u);
    Step();
    EXPECT_TRUE(_log.Entries().empty());
}

} // namespace
