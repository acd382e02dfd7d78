#pragma once
// Coroutine tasks on the main loop (no threads). Calling a Task coroutine runs it at once, up to its
// first suspension; waits (engine/tasks/Waits.h) resume it in a later frame's update phase.
//
// Ownership of the coroutine frame:
// - The Task handle owns it until the task is awaited or forgotten.
// - `co_await std::move(task)` (or `co_await MakeTask()`) hands it to the awaiting frame, which
//   destroys it once it has read the result; the awaiting task resumes when the awaited one ends, or
//   continues at once when it already has.
// - Forget() hands it to the frame itself, which frees itself when the task ends; an exception that
//   escapes a forgotten task is logged with its type, never rethrown into the loop.
// - Destroying a handle whose task has not ended destroys the frame where it is suspended: the rest
//   of the task never runs, its locals (and the tasks it awaits) are destroyed, nothing is logged.
// Cancellation: a wait whose token is cancelled throws TaskCanceledError into its task; the task and
// every task awaiting it end silently (IsCanceled), without logging.
// A task must not destroy or reassign the handle that owns its own running frame.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/tasks/TaskCanceledError.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

// The state every task frame shares, whatever its result type.
class TaskPromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
            return static_cast<TaskPromiseBase&>(frame.promise()).OnFinalSuspend();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;

    // The outermost task of the chain this one belongs to (the one nothing awaits).
    TaskPromiseBase& Root() noexcept;
    // True once forgotten: the frame frees itself when it ends.
    bool IsDetached() const noexcept { return _detached; }
    std::coroutine_handle<> Frame() const noexcept { return _frame; }

    bool IsCanceled() const noexcept { return _canceled; }
    bool IsFaulted() const noexcept { return _exception != nullptr; }
    // Makes the frame own itself from now on.
    void Detach() noexcept { _detached = true; }
    // Resumes `awaiting` when this task ends.
    void SetContinuation(std::coroutine_handle<> awaiting, TaskPromiseBase& awaitingPromise) noexcept {
        _continuation = awaiting;
        _awaiting = &awaitingPromise;
    }
    // Logs a stored exception that nobody has read yet; the context names who dropped it.
    void ReportUnobserved(std::string_view context) noexcept;

protected:
    // Throws TaskCanceledError for a cancelled task, the stored exception for a failed one.
    void RethrowFailure();

    std::coroutine_handle<> _frame;

private:
    std::coroutine_handle<> OnFinalSuspend() noexcept;

    std::coroutine_handle<> _continuation;
    TaskPromiseBase* _awaiting = nullptr;
    std::exception_ptr _exception;
    bool _canceled = false;
    bool _detached = false;
    bool _observed = false;
};

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;
    void return_value(T value) { _value.emplace(std::move(value)); }
    // The result, once; rethrows a failure or cancellation.
    T TakeResult() {
        RethrowFailure();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void TakeResult() { RethrowFailure(); }
};

// Awaits a task whose frame it has taken over; destroys that frame when the awaiting expression ends.
template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> frame) noexcept : _frame(frame) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        if (_frame) {
            _frame.destroy();
        }
    }

    bool await_ready() const {
        if (!_frame) {
            throw std::logic_error("awaited an empty task");
        }
        return _frame.done();
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        static_assert(std::is_base_of_v<TaskPromiseBase, P>, "a task is awaited from a task coroutine");
        _frame.promise().SetContinuation(awaiting, awaiting.promise());
    }
    T await_resume() { return _frame.promise().TakeResult(); }

private:
    std::coroutine_handle<TaskPromise<T>> _frame;
};

} // namespace Detail

// A main-loop coroutine with a result of type T (void for none). See the top of this file for who
// owns the frame; a Task is moved, never copied.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    // An empty handle (no task).
    Task() noexcept = default;
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    // Destroys the frame; an unfinished task ends where it waits, an unread failure is logged.
    ~Task() { Reset(); }

    // True while this handle owns a task.
    bool IsValid() const noexcept { return static_cast<bool>(_frame); }
    // True once the task ended: with a result, a failure or a cancellation.
    bool IsCompleted() const noexcept { return _frame && _frame.done(); }
    // True once the task ended through a cancelled wait.
    bool IsCanceled() const noexcept { return IsCompleted() && _frame.promise().IsCanceled(); }
    // True once the task ended with an exception other than a cancellation.
    bool IsFaulted() const noexcept { return IsCompleted() && _frame.promise().IsFaulted(); }

    // The result of an ended task, read once; rethrows its exception or TaskCanceledError. Throws
    // std::logic_error for an empty handle or a task still running.
    T GetResult() {
        if (!IsCompleted()) {
            throw std::logic_error(_frame ? "the task has not ended" : "read the result of an empty task");
        }
        return _frame.promise().TakeResult();
    }

    // Fire and forget: the task runs on by itself and frees itself when it ends; an escaping
    // exception is logged. The handle is empty afterwards; nothing happens for an empty one.
    void Forget() noexcept {
        if (!_frame) {
            return;
        }
        const auto frame = std::exchange(_frame, {});
        if (frame.done()) {
            frame.promise().ReportUnobserved("Forgotten task");
            frame.destroy();
        } else {
            frame.promise().Detach();
        }
    }

    // Awaits the task, taking over its frame (this handle is empty afterwards).
    Detail::TaskAwaiter<T> operator co_await() && noexcept {
        return Detail::TaskAwaiter<T>(std::exchange(_frame, {}));
    }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> frame) noexcept : _frame(frame) {}

    void Reset() noexcept {
        if (_frame) {
            if (_frame.done()) {
                _frame.promise().ReportUnobserved("Unobserved task");
            }
            std::exchange(_frame, {}).destroy();
        }
    }

    std::coroutine_handle<promise_type> _frame;
};

// Fire and forget (Task::Forget).
template <class T>
void Forget(Task<T>&& task) noexcept {
    task.Forget();
}

template <class T>
Task<T> Detail::TaskPromise<T>::get_return_object() noexcept {
    const auto frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
    _frame = frame;
    return Task<T>(frame);
}

inline Task<void> Detail::TaskPromise<void>::get_return_object() noexcept {
    const auto frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
    _frame = frame;
    return Task<void>(frame);
}

} // namespace Engine
