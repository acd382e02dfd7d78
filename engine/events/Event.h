#pragma once
// A multicast event. A raise calls, synchronously and in subscription order, the handlers as they
// stood when the raise began: a handler added during a raise first runs at the next one, a handler
// removed during a raise still runs in it. A handler added twice runs twice; Remove drops the last
// equal handler (a missing one changes nothing). Nothing is caught: a failing handler ends the raise
// and its error reaches the raiser. Handlers whose owner object was freed are skipped.
// Main thread only; subscriptions copy the list, raises never allocate.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/events/Delegate.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        auto list = _handlers ? std::make_shared<std::vector<Handler>>(*_handlers)
                              : std::make_shared<std::vector<Handler>>();
        list->push_back(std::move(handler));
        _handlers = std::move(list);
    }

    void Remove(const Handler& handler) {
        if (!_handlers) {
            return;
        }
        for (std::size_t i = _handlers->size(); i-- > 0;) {
            if ((*_handlers)[i] == handler) {
                auto list = std::make_shared<std::vector<Handler>>(*_handlers);
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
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
        const std::shared_ptr<const std::vector<Handler>> list = _handlers;
        if (!list) {
            return;
        }
        for (const Handler& handler : *list) {
            if (!handler.IsOwnerFreed()) {
                handler(args...);
            }
        }
    }

    std::size_t Count() const { return _handlers ? _handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() { _handlers.reset(); }

private:
    std::shared_ptr<const std::vector<Handler>> _handlers;
};

} // namespace Engine
