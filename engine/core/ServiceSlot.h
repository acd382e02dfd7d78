#pragma once
// A process-wide pointer to a service that a higher layer registers at start-up (a port the layer
// below declares). A new world clears it, as it resets every process-wide static.
#include "engine/core/ProcessStatics.h"

namespace Engine {

template <class Service>
class ServiceSlot {
public:
    ServiceSlot() = delete;

    // Registers the service (null: none); the caller keeps it alive while registered.
    static void Set(Service* service) { Slot() = service; }
    // The registered service, or null.
    static Service* Get() { return Slot(); }

private:
    static Service*& Slot() {
        static Service* s_service = nullptr;
        static const bool s_resetRegistered = [] {
            ProcessStatics::AddReset([] { Slot() = nullptr; });
            return true;
        }();
        (void)s_resetRegistered;
        return s_service;
    }
};

} // namespace Engine
