#pragma once
// One process-wide channel per payload type T. Post delivers synchronously, in subscription order,
// to the listeners subscribed when the post began; a nested post runs completely inside the outer
// one; nothing is caught (a failing listener ends the post and reaches the poster). Field-less
// payload kinds are posted as none (a null pointer), so their listeners must not read the payload.
// Lists live for the process (a new world resets them, as a new process would). Main thread only.
#include <type_traits>

#include "engine/core/ProcessStatics.h"
#include "engine/events/Event.h"
#include "framework/core/IEvent.h"

namespace VxFramework {

template <class T>
class StaticBus {
    static_assert(std::is_base_of_v<IEvent, T>, "bus payloads derive from IEvent");

public:
    using Listener = Engine::Delegate<const T*>;

    static void Subscribe(Listener listener) { Action().Add(std::move(listener)); }
    template <auto Method, class Target>
    static void Subscribe(Target* target) {
        Action().template Add<Method>(target);
    }
    // Removes the last equal listener; an unknown one changes nothing.
    static void Unsubscribe(const Listener& listener) { Action().Remove(listener); }
    template <auto Method, class Target>
    static void Unsubscribe(Target* target) {
        Action().template Remove<Method>(target);
    }

    static void Post(const T* payload) { Action().Raise(payload); }
    static void Post(const T& payload) { Action().Raise(&payload); }

    static std::size_t ListenerCount() { return Action().Count(); }

private:
    static Engine::Event<const T*>& Action() {
        static Engine::Event<const T*> s_action;
        static const bool s_resetRegistered = [] {
            Engine::ProcessStatics::AddReset([] { Action().Clear(); });
            return true;
        }();
        (void)s_resetRegistered;
        return s_action;
    }
};

} // namespace VxFramework
