#pragma once
// Threads started for asynchronous platform work, kept so that they can be waited for: a service
// joins its workers before it goes, and a test waits for a chain of continuations to settle.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class WorkerGroup {
public:
    WorkerGroup() = default;
    // Joins every worker still running.
    ~WorkerGroup();
    WorkerGroup(const WorkerGroup&) = delete;
    WorkerGroup& operator=(const WorkerGroup&) = delete;

    // Runs work on a new worker thread; an exception escaping it is logged there.
    void Run(std::function<void()> work);
    // Joins the workers, including those that workers started meanwhile, until none is left. Never
    // call it from one of this group's workers.
    void WaitIdle();

private:
    std::mutex _mutex;
    std::vector<std::thread> _threads;
};

} // namespace Engine
