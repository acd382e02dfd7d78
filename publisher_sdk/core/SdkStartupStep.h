#pragma once
// The services the SDK start-up brings up, in the order it starts them.
#include "engine/core/Enum.h"

namespace Quorvia {

enum class SdkStartupStep {
    // The HTTP event-log client (it opens its session on creation).
    EventLog,
    // The mobile attribution service.
    Attribution,
    // The analytics service and the remote-configuration fetch (returns at once, fetches on).
    Analytics,
    // The ad-mediation SDK and the app-open trigger.
    Ads,
    Count
};

} // namespace Quorvia

ENGINE_ENUM(Quorvia::SdkStartupStep, "SdkStartupStep", "Quorvia.SdkStartupStep",
            {{"EventLog", 0}, {"Attribution", 1}, {"Analytics", 2}, {"Ads", 3}})
