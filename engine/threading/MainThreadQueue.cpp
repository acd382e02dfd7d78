/*
 * Collects callables under a mutex and runs them in batches. The lock covers only adding, counting
 * and swapping, not the posted work itself.
 */
#include "engine/threading/MainThreadQueue.h"

#include <exception>

#include "engine/log/Log.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_mutex);
        // Swapping empties the queue under the lock, so a running item can call Post without
        // deadlocking.
        work.swap(_pending);
    }
    for (auto& item : work) {
        try {
            item();
        } catch (const std::exception& error) {
            Log::Exception(error, "MainThreadQueue");
        } catch (...) {
            Log::UnknownException("MainThreadQueue");
        }
    }
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

} // namespace Engine
