/*
 * Settles how a task ends: stores the failure that left its body, passes control to the awaiting
 * frame or frees a forgotten one, and later rethrows or logs that failure.
 */
#include "engine/tasks/Task.h"

#include "engine/log/Log.h"

namespace Engine::Detail {

void TaskPromiseBase::unhandled_exception() noexcept {
    try {
        // Runs inside the coroutine's catch handler, so a bare throw re-raises the current
        // exception to sort it by type.
        throw;
    } catch (const TaskCanceledError&) {
        _canceled = true;
    } catch (...) {
        _exception = std::current_exception();
    }
}

TaskPromiseBase& TaskPromiseBase::Root() noexcept {
    TaskPromiseBase* promise = this;
    while (promise->_awaiting != nullptr) {
        promise = promise->_awaiting;
    }
    return *promise;
}

void TaskPromiseBase::ReportUnobserved(std::string_view context) noexcept {
    if (_exception == nullptr || _observed) {
        return;
    }
    _observed = true;
    try {
        std::rethrow_exception(_exception);
    } catch (const std::exception& error) {
        Log::Exception(error, context);
    } catch (...) {
        Log::UnknownException(context);
    }
}

void TaskPromiseBase::RethrowFailure() {
    // Set before throwing, so destroying the frame later does not log a failure the reader already
    // received.
    _observed = true;
    if (_canceled) {
        throw TaskCanceledError();
    }
    if (_exception != nullptr) {
        std::rethrow_exception(_exception);
    }
}

std::coroutine_handle<> TaskPromiseBase::OnFinalSuspend() noexcept {
    if (_continuation) {
        // Returning the handle resumes the awaiting task without nesting another resume call on
        // the stack.
        return _continuation;
    }
    if (_detached) {
        ReportUnobserved("Forgotten task");
        // Nothing of this frame may be touched after this.
        _frame.destroy();
    }
    return std::noop_coroutine();
}

} // namespace Engine::Detail
