/*
 * Checks that waiting on a worker group covers work started by its own workers, and that an
 * exception leaving a worker is logged and does not end the process.
 */
#include "engine/analytics/WorkerGroup.h"

#include <atomic>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

TEST(WorkerGroupTest, WaitIdleJoinsWorkersStartedByWorkersAndLogsWhatEscapes) {
    Engine::Log::SetEchoToStandardError(false);
    Engine::LogCapture log;
    std::atomic<int> done{0};
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> ranElsewhere{true};
    {
        Engine::WorkerGroup workers;
        workers.Run([&] {
            ranElsewhere = ranElsewhere && std::this_thread::get_id() != caller;
            workers.Run([&] {
                // This runs two levels down, so WaitIdle must also wait for workers added after it
                // was called; returning early could leave the count below 3.
                workers.Run([&] { ++done; });
                ++done;
            });
            ++done;
        });
        workers.Run([] { throw std::runtime_error("worker failed"); });
        workers.WaitIdle();
        EXPECT_EQ(done.load(), 3);
    }
    EXPECT_TRUE(ranElsewhere.load());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "worker failed"));
}

} // namespace
