/*
 * Connects a task's co_await to the scheduler: await_ready settles waits already cancelled or
 * over, Suspend registers the others, and await_resume turns the recorded outcome into a return or
 * an exception.
 */
#include "engine/tasks/TaskWait.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

TaskWait::~TaskWait() {
    if (_destroyedDuringPoll != nullptr) {
        *_destroyedDuringPoll = true;
    }
    // Resume unregisters a wait before resuming its frame, which nulls _scheduler, so a finished
    // wait is not removed twice.
    if (_scheduler != nullptr) {
        _scheduler->Unregister(*this);
    }
}

bool TaskWait::await_ready() {
    if (_token.stop_requested()) {
        _canceled = true;
        return true;
    }
    return IsReadyAtCall();
}

void TaskWait::await_resume() const {
    if (_canceled) {
        throw TaskCanceledError();
    }
    if (_error != nullptr) {
        std::rethrow_exception(_error);
    }
}

void TaskWait::Suspend(std::coroutine_handle<> frame, Detail::TaskPromiseBase& promise) {
    TaskScheduler& scheduler = TaskScheduler::Of(World::Current());
    _frame = frame;
    _promise = &promise;
    scheduler.Register(*this);
}

} // namespace Engine
