#pragma once
// The process-wide current attribution service: the local one unless another was set. Main thread.
#include "engine/attribution/IAttributionService.h"

namespace Engine {

class AttributionService {
public:
    AttributionService() = delete;

    // The service in use.
    static IAttributionService& Current();
    // Makes service current (null restores the local one) and returns the one it replaces. The
    // caller keeps ownership and keeps the service alive while it is current.
    static IAttributionService* SetCurrent(IAttributionService* service);
};

} // namespace Engine
