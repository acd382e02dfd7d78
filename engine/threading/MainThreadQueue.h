#pragma once
// Work posted from any thread, run on the main thread at step 1 of the next frame, in posting order.
// An exception escaping a posted item is logged and the rest still run.
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; items posted meanwhile wait for the next call.
    void RunPending();
    std::size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

} // namespace Engine
