#pragma once
// An instance-scoped bus: the same delivery rules as StaticBus, with one listener list per bus and
// payload type. A bus that ever had a listener stays in the dispatcher's table.
#include <map>

#include "engine/events/Event.h"
#include "framework/core/IEvent.h"

namespace VxFramework {

class IReadOnlyEventBus;

template <class T>
class EventBusDispatcher {
public:
    static void Subscribe(const IReadOnlyEventBus* bus, Engine::Delegate<const T*> listener) {
        Actions()[bus].Add(std::move(listener));
    }
    static void Unsubscribe(const IReadOnlyEventBus* bus, const Engine::Delegate<const T*>& listener) {
        auto found = Actions().find(bus);
        if (found != Actions().end()) {
            found->second.Remove(listener);
        }
    }
    static void Dispatch(const IReadOnlyEventBus* bus, const T* payload) {
        auto found = Actions().find(bus);
        if (found != Actions().end()) {
            const Engine::Event<const T*> event = found->second;
            event.Raise(payload);
        }
    }

private:
    static std::map<const IReadOnlyEventBus*, Engine::Event<const T*>>& Actions() {
        static std::map<const IReadOnlyEventBus*, Engine::Event<const T*>> s_actions;
        return s_actions;
    }
};

class IReadOnlyEventBus {
public:
    virtual ~IReadOnlyEventBus() = default;
    template <class T>
    void Subscribe(Engine::Delegate<const T*> listener) const {
        EventBusDispatcher<T>::Subscribe(this, std::move(listener));
    }
    template <class T>
    void Unsubscribe(const Engine::Delegate<const T*>& listener) const {
        EventBusDispatcher<T>::Unsubscribe(this, listener);
    }
};

class IEventBus : public IReadOnlyEventBus {
public:
    template <class T>
    void Post(const T* payload) const {
        EventBusDispatcher<T>::Dispatch(this, payload);
    }
};

class EventBus final : public IEventBus {};

} // namespace VxFramework
