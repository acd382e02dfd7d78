#pragma once
// The base of every wait a task can await. A wait that is not over at the call suspends its task
// and joins the current world's TaskScheduler, which polls it in each update phase from the frame
// after the call on and resumes the task when the poll says so. A wait whose token is cancelled
// throws TaskCanceledError into its task instead (at once when the token is cancelled at the call).
// Waits are awaited once, from Task coroutines only; destroying a suspended wait (its frame being
// destroyed) takes it out of the scheduler.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

class TaskScheduler;
struct TimeState;

class TaskWait {
public:
    TaskWait(const TaskWait&) = delete;
    TaskWait& operator=(const TaskWait&) = delete;

    // Awaitable protocol; see the top of this file.
    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        static_assert(std::is_base_of_v<Detail::TaskPromiseBase, P>,
                      "waits are awaited from task coroutines");
        Suspend(frame, frame.promise());
    }
    void await_resume() const;

protected:
    explicit TaskWait(CancellationToken token) : _token(std::move(token)) {}
    virtual ~TaskWait();

    // True when the wait is already over at the call, so the task continues at once. May throw.
    virtual bool IsReadyAtCall() { return false; }
    // Called once in each update phase while suspended; true ends the wait. An exception fails the
    // task with it. A callback run from here may destroy the wait: touch no member after one.
    virtual bool Poll(const TimeState& time) = 0;

private:
    friend class TaskScheduler;

    void Suspend(std::coroutine_handle<> frame, Detail::TaskPromiseBase& promise);

    CancellationToken _token;
    std::coroutine_handle<> _frame;
    Detail::TaskPromiseBase* _promise = nullptr;
    TaskScheduler* _scheduler = nullptr;
    std::size_t _slot = 0;
    std::uint64_t _startFrame = 0;
    // Set while the scheduler polls, so it learns when the poll destroyed the wait.
    bool* _destroyedDuringPoll = nullptr;
    std::exception_ptr _error;
    bool _canceled = false;
};

} // namespace Engine
