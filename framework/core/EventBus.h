#pragma once
// An instance-scoped bus: the same delivery rules as StaticBus, with one listener list per bus and
// payload type. A bus that ever had a listener stays in the dispatcher's table; buses are keyed by
// an id that is never reused, so a new bus at a freed bus's address never inherits its listeners.
#include <atomic>
#include <cstdint>
#include <map>

#include "engine/core/ProcessStatics.h"
#include "engine/events/Event.h"
#include "framework/core/IEvent.h"

namespace VxFramework {

template <class T>
class EventBusDispatcher {
public:
    static void Subscribe(std::uint64_t bus, Engine::Delegate<const T*> listener) {
        Actions()[bus].Add(std::move(listener));
    }
    static void Unsubscribe(std::uint64_t bus, const Engine::Delegate<const T*>& listener) {
        auto found = Actions().find(bus);
        if (found != Actions().end()) {
            found->second.Remove(listener);
        }
    }
    static void Dispatch(std::uint64_t bus, const T* payload) {
        auto found = Actions().find(bus);
        if (found != Actions().end()) {
            const Engine::Event<const T*> event = found->second;
            event.Raise(payload);
        }
    }

private:
    static std::map<std::uint64_t, Engine::Event<const T*>>& Actions() {
        static std::map<std::uint64_t, Engine::Event<const T*>> s_actions;
        static const bool s_resetRegistered = [] {
            Engine::ProcessStatics::AddReset([] { Actions().clear(); });
            return true;
        }();
        (void)s_resetRegistered;
        return s_actions;
    }
};

class IReadOnlyEventBus {
public:
    IReadOnlyEventBus() : _busId(NextBusId()) {}
    IReadOnlyEventBus(const IReadOnlyEventBus&) : _busId(NextBusId()) {}
    IReadOnlyEventBus& operator=(const IReadOnlyEventBus&) { return *this; }
    virtual ~IReadOnlyEventBus() = default;
    template <class T>
    void Subscribe(Engine::Delegate<const T*> listener) const {
        EventBusDispatcher<T>::Subscribe(_busId, std::move(listener));
    }
    template <class T>
    void Unsubscribe(const Engine::Delegate<const T*>& listener) const {
        EventBusDispatcher<T>::Unsubscribe(_busId, listener);
    }

protected:
    std::uint64_t GetBusId() const { return _busId; }

private:
    static std::uint64_t NextBusId() {
        static std::atomic<std::uint64_t> s_next{1};
        return s_next++;
    }
    std::uint64_t _busId;
};

class IEventBus : public IReadOnlyEventBus {
public:
    template <class T>
    void Post(const T* payload) const {
        EventBusDispatcher<T>::Dispatch(GetBusId(), payload);
    }
};

class EventBus final : public IEventBus {};

} // namespace VxFramework
