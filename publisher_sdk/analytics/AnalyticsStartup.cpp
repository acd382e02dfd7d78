/*
 * Registers both Init functions as start-up steps without calling them, so they run when the SDK
 * performs those steps, not here.
 */
#include "publisher_sdk/analytics/AnalyticsStartup.h"

#include "publisher_sdk/analytics/AnalyticsManager.h"
#include "publisher_sdk/analytics/AttributionManager.h"
#include "publisher_sdk/core/QuorviaSdk.h"

namespace Quorvia {

void InstallAnalyticsStartup() {
    QuorviaSdk::SetStartupStep(SdkStartupStep::Attribution, &AttributionManager::Init);
    QuorviaSdk::SetStartupStep(SdkStartupStep::Analytics, &AnalyticsManager::Init);
}

} // namespace Quorvia
