#include "engine/assets/AsyncOperationHandle.h"

#include "engine/tasks/TaskCanceledError.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

const std::string s_empty;

// A task must not continue past an operation that was let go before it ended.
void ThrowIfReleasedEarly(const Detail::AssetOperation& operation) {
    if (operation.Released && operation.Stage != Detail::AssetOperationStage::Ended) {
        throw TaskCanceledError();
    }
}

} // namespace

AsyncOperationWait::AsyncOperationWait(std::shared_ptr<Detail::AssetOperation> operation,
                                       CancellationToken token)
    : TaskWait(std::move(token)), _operation(std::move(operation)) {
    if (!_operation) {
        throw std::invalid_argument("awaited an empty asset operation handle");
    }
}

bool AsyncOperationWait::IsReadyAtCall() {
    ThrowIfReleasedEarly(*_operation);
    return _operation->Stage == Detail::AssetOperationStage::Ended;
}

bool AsyncOperationWait::Poll(const TimeState& time) {
    // A completion handler may destroy this wait: keep the operation, touch no member after it.
    const std::shared_ptr<Detail::AssetOperation> operation = _operation;
    ThrowIfReleasedEarly(*operation);
    // Polls run in the update phase only, so an arrival that is due may end here, whichever of the
    // loader's and the scheduler's update hooks runs first.
    operation->EndArrivalIfDue(time.FrameCount);
    return operation->Stage == Detail::AssetOperationStage::Ended;
}

const std::string& AsyncOperationHandle<void>::GetError() const {
    return _operation ? _operation->Error : s_empty;
}

const std::string& AsyncOperationHandle<void>::GetPath() const {
    return _operation ? _operation->Path : s_empty;
}

Event<>& AsyncOperationHandle<void>::EventCompleted() const {
    if (!_operation) {
        throw std::logic_error("AsyncOperationHandle::EventCompleted: the handle is empty");
    }
    return _operation->EventCompleted;
}

} // namespace Engine
