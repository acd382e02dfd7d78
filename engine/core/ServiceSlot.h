#pragma once
// A process-wide pointer to a service that a higher layer registers at start-up (a port the layer
// below declares). A new world clears it, as it resets every process-wide static.
#include "engine/core/ProcessStatic.h"

namespace Engine {

template <class Service>
class ServiceSlot {
public:
    ServiceSlot() = delete;

    // Registers the service (null: none); the caller keeps it alive while registered.
    static void Set(Service* service) { ProcessStatic<Service*>::Get() = service; }
    // The registered service, or null.
    static Service* Get() { return ProcessStatic<Service*>::Get(); }
};

} // namespace Engine
