#pragma once
// The process-wide current ad-mediation service: the local (simulated) one unless another was set.
// Main thread.
#include "engine/ads/IAdsService.h"

namespace Engine {

class AdsService {
public:
    AdsService() = delete;

    // The service in use.
    static IAdsService& Current();
    // Makes service current (null restores the local one) and returns the one it replaces. The caller
    // keeps ownership and keeps the service alive while it is current.
    static IAdsService* SetCurrent(IAdsService* service);
};

} // namespace Engine
