/*
 * Starts one thread per task and keeps its handle until WaitIdle joins it. The mutex guards the
 * list of handles only, never the running work.
 */
#include "engine/analytics/WorkerGroup.h"

#include <exception>

#include "engine/log/Log.h"

namespace Engine {

WorkerGroup::~WorkerGroup() {
    WaitIdle();
}

void WorkerGroup::Run(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _threads.emplace_back([work = std::move(work)] {
        try {
            // An exception leaving a thread's function would end the process, so it stops here.
            work();
        } catch (const std::exception& error) {
            Log::Exception(error, "WorkerGroup");
        } catch (...) {
            Log::UnknownException("WorkerGroup");
        }
    });
}

void WorkerGroup::WaitIdle() {
    while (true) {
        std::vector<std::thread> threads;
        {
            // The handles are taken out and joined without the lock, since a worker may need it to
            // call Run. If A starts B, one round joins A, the next joins B and a third finds
            // nothing.
            std::lock_guard lock(_mutex);
            threads.swap(_threads);
        }
        if (threads.empty()) {
            return;
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
}

} // namespace Engine
