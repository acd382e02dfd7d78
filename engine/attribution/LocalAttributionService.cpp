/*
 * Notes the first start in the log and ignores later ones; a start with the Suppress level is
 * silent but still counts.
 */
#include "engine/attribution/LocalAttributionService.h"

#include "engine/log/Log.h"

namespace Engine {

void LocalAttributionService::Start(const AttributionConfig& config) {
    if (_started) {
        return;
    }
    _started = true;
    if (config.LogLevel != AttributionLogLevel::Suppress) {
        Log::Message("Attribution: started in the " +
                     std::string(AttributionEnvironmentName(config.Environment)) + " environment");
    }
}

} // namespace Engine
