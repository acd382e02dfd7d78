#pragma once
// Handles of asset operations (made by AssetLoader and AssetReference): values that copy freely and
// share one operation. AsyncOperationHandle<T> reads a result of type T (an asset type, SceneObject
// for an instantiation, LoadedScene for a scene load); it converts implicitly to the untyped
// AsyncOperationHandle<>, which converts back with Convert<T>().
//
// A handle keeps what its operation loaded until it is released, once, through AssetLoader::Release
// (or the asset reference that made it). A second release is harmless: it is logged once as a
// warning and frees nothing twice.
//
// Awaiting from a Task: `SceneObject* made = co_await handle;` or `co_await handle.Wait(token)`.
// The task continues at once when the operation has ended, else in the update phase of the frame it
// ends in (see AssetLoader.h for when that is); the result is null when it failed. An operation
// released before it ended ends the awaiting task as cancelled (silently, like a cancelled wait).
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/assets/AssetOperation.h"
#include "engine/assets/AsyncOperationStatus.h"
#include "engine/events/Event.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskWait.h"

namespace Engine {

class AssetLoader;

template <class T = void>
class AsyncOperationHandle;

// The wait behind `co_await handle` (see the top of this file).
class AsyncOperationWait : public TaskWait {
public:
    // Throws std::invalid_argument for an empty handle's (null) operation.
    AsyncOperationWait(std::shared_ptr<Detail::AssetOperation> operation, CancellationToken token);

protected:
    Detail::AssetOperation& Operation() const { return *_operation; }

private:
    bool IsReadyAtCall() override;
    bool Poll(const TimeState& time) override;

    std::shared_ptr<Detail::AssetOperation> _operation;
};

// The same wait, giving the typed result.
template <class T>
class AsyncOperationResultWait final : public AsyncOperationWait {
public:
    using AsyncOperationWait::AsyncOperationWait;
    // The result (null when the operation failed); a cancellation or release ends the task instead.
    T* await_resume() const {
        AsyncOperationWait::await_resume();
        return Detail::TypedResult<T>(Operation());
    }
};

// The untyped handle.
template <>
class AsyncOperationHandle<void> {
public:
    // An empty handle: no operation.
    AsyncOperationHandle() = default;

    // True while the handle refers to an operation that was not released.
    bool IsValid() const { return _operation != nullptr && !_operation->Released; }
    // None while running (or empty), then Succeeded or Failed.
    AsyncOperationStatus GetStatus() const {
        return _operation ? _operation->Status : AsyncOperationStatus::None;
    }
    // True once the operation ended (succeeded or failed).
    bool IsDone() const {
        return _operation != nullptr && _operation->Stage == Detail::AssetOperationStage::Ended;
    }
    // 0 to 1; 1 once done; 0 for an empty handle.
    float GetPercentComplete() const { return _operation ? _operation->Progress() : 0.0f; }
    // Why the operation failed; empty otherwise.
    const std::string& GetError() const;
    // The content path (or scene) the operation works on; empty for an empty handle.
    const std::string& GetPath() const;
    // Raised once when the operation ends (not when it is released first); a handler added after the
    // end is never called (test IsDone). Throws std::logic_error for an empty handle.
    Event<>& EventCompleted() const;

    // The result type the operation was made for; void for an empty handle or a result-less operation.
    std::type_index GetResultType() const { return _operation ? _operation->ResultType : typeid(void); }
    template <class U>
    bool HasResultType() const {
        return _operation != nullptr && _operation->ResultType == typeid(U);
    }
    // The typed handle of the same operation; an empty handle converts to an empty one. Throws
    // std::logic_error when the operation's result type is another.
    template <class U>
    AsyncOperationHandle<U> Convert() const;

    // Awaitable from a Task; the token cancels the wait (not the operation).
    AsyncOperationWait Wait(CancellationToken token = {}) const {
        return AsyncOperationWait(_operation, std::move(token));
    }
    AsyncOperationWait operator co_await() const { return Wait(); }

    // Handles are equal when they share one operation (or are both empty).
    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) {
        return a._operation == b._operation;
    }

protected:
    explicit AsyncOperationHandle(std::shared_ptr<Detail::AssetOperation> operation)
        : _operation(std::move(operation)) {}

    std::shared_ptr<Detail::AssetOperation> _operation;

private:
    friend class AssetLoader;
};

// A typed handle: the untyped one plus its result.
template <class T>
class AsyncOperationHandle : public AsyncOperationHandle<void> {
public:
    // An empty handle: no operation.
    AsyncOperationHandle() = default;

    // The result once succeeded; null while running, after a failure, once released, and once an
    // object result was destroyed.
    T* GetResult() const { return _operation ? Detail::TypedResult<T>(*_operation) : nullptr; }

    // Awaitable from a Task, giving GetResult(); the token cancels the wait (not the operation).
    AsyncOperationResultWait<T> Wait(CancellationToken token = {}) const {
        return AsyncOperationResultWait<T>(_operation, std::move(token));
    }
    AsyncOperationResultWait<T> operator co_await() const { return Wait(); }

private:
    friend class AssetLoader;
    friend class AsyncOperationHandle<void>;

    explicit AsyncOperationHandle(std::shared_ptr<Detail::AssetOperation> operation)
        : AsyncOperationHandle<void>(std::move(operation)) {}
};

template <class U>
AsyncOperationHandle<U> AsyncOperationHandle<void>::Convert() const {
    if (_operation && _operation->ResultType != typeid(U)) {
        throw std::logic_error("AsyncOperationHandle::Convert: the operation on '" + _operation->Path +
                               "' has another result type");
    }
    return AsyncOperationHandle<U>(_operation);
}

} // namespace Engine
