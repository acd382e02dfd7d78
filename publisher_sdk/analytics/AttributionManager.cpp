/*
 * Checks the SDK configuration and then hands the attribution service its token and fixed settings
 * in one Start call.
 */
#include "publisher_sdk/analytics/AttributionManager.h"

#include <stdexcept>

#include "engine/attribution/AttributionService.h"
#include "engine/log/Log.h"
#include "publisher_sdk/core/QuorviaConfig.h"

namespace Quorvia {

void AttributionManager::Init() {
    Engine::Log::Message("AttributionManager Init");
    const QuorviaConfig* config = QuorviaConfig::CONFIG();
    if (config == nullptr) {
        return;
    }
    // A missing asset returned quietly above, but an asset without a token is treated as a
    // configuration error. The throw comes before the service is touched, so a failed Init starts
    // nothing.
    if (config->AttributionAppToken().empty()) {
        throw std::runtime_error("The attribution app token is empty: set attributionAppToken in the "
                                 "QuorviaConfig asset (" +
                                 QuorviaConfig::ResourcePath() + ")");
    }
    Engine::AttributionConfig attribution;
    attribution.AppToken = config->AttributionAppToken();
    attribution.Environment = Engine::AttributionEnvironment::Production;
    attribution.LogLevel = Engine::AttributionLogLevel::Suppress;
    Engine::AttributionService::Current().Start(attribution);
}

} // namespace Quorvia
