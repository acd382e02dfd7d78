#pragma once
// A multicast event. A raise calls, synchronously and in subscription order, the handlers as they
// stood when the raise began: a handler added during a raise first runs at the next one, a handler
// removed during a raise still runs in it. A handler added twice runs twice; Remove drops the last
// equal handler (a missing one changes nothing). Nothing is caught: a failing handler ends the raise
// and its error reaches the raiser. Handlers whose owner object was freed are skipped (and dropped).
// Main thread only; subscriptions copy the list, raises allocate only to drop freed handlers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/events/Delegate.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        auto list = _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>();
        list->Calls.push_back(Call{handler.GetInvokeTarget(), handler.GetThunk(), handler.GetOwner()});
        list->Handlers.push_back(std::move(handler));
        _handlers = std::move(list);
    }

    void Remove(const Handler& handler) {
        if (!_handlers) {
            return;
        }
        const auto& handlers = _handlers->Handlers;
        for (std::size_t i = handlers.size(); i-- > 0;) {
            if (handlers[i] == handler) {
                auto list = std::make_shared<List>(*_handlers);
                list->Handlers.erase(list->Handlers.begin() + static_cast<std::ptrdiff_t>(i));
                list->Calls.erase(list->Calls.begin() + static_cast<std::ptrdiff_t>(i));
                _handlers = std::move(list);
                return;
            }
        }
    }

    template <auto Method, class T>
    void Add(T* target) {
        Add(Handler::template Bind<Method>(target));
    }
    template <auto Method, class T>
    void Remove(T* target) {
        Remove(Handler::template Bind<Method>(target));
    }

    void Raise(Args... args) const {
        if (_checkedEpoch != ObjectRegistry::FreeEpoch()) {
            DropFreedOwners();
        }
        const std::shared_ptr<const List> list = _handlers;
        if (!list) {
            return;
        }
        // Memory is freed only at the frame's end, never during a raise, so the list checked above
        // stays valid for the whole raise.
        for (const Call& call : list->Calls) {
            call.Thunk(call.Target, args...);
        }
    }

    std::size_t Count() const { return _handlers ? _handlers->Handlers.size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() { _handlers.reset(); }

private:
    // Handlers whose owner's memory is gone are skipped for ever, so they are dropped from the list.
    void DropFreedOwners() const {
        _checkedEpoch = ObjectRegistry::FreeEpoch();
        if (!_handlers) {
            return;
        }
        const auto& calls = _handlers->Calls;
        const auto freed = [](const Call& call) {
            return call.Owner != 0 && !ObjectRegistry::IsAllocated(call.Owner);
        };
        if (std::none_of(calls.begin(), calls.end(), freed)) {
            return;
        }
        auto list = std::make_shared<List>();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (!freed(calls[i])) {
                list->Calls.push_back(calls[i]);
                list->Handlers.push_back(_handlers->Handlers[i]);
            }
        }
        _handlers = std::move(list);
    }

    // What a raise reads, compact and in order; the full delegates (identity, callable ownership)
    // sit beside it at the same indices.
    struct Call {
        void* Target;
        typename Handler::Thunk Thunk;
        ObjectId Owner;
    };
    struct List {
        std::vector<Call> Calls;
        std::vector<Handler> Handlers;
    };
    mutable std::shared_ptr<const List> _handlers;
    mutable std::uint64_t _checkedEpoch = ~std::uint64_t(0);
};

} // namespace Engine
