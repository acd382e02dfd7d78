/*
 * Hands the static type objects of the three logger components to the engine's type registry, one
 * after another, and keeps no state itself.
 */
#include "publisher_sdk/logging/LoggingTypes.h"

#include "engine/core/TypeInfo.h"
#include "publisher_sdk/logging/AnalyticsLogger.h"
#include "publisher_sdk/logging/AttributionLogger.h"
#include "publisher_sdk/logging/QuorviaLogger.h"

namespace Quorvia {

void RegisterLoggingTypes() {
    Engine::TypeRegistry::Register(AnalyticsLogger::StaticType());
    Engine::TypeRegistry::Register(AttributionLogger::StaticType());
    Engine::TypeRegistry::Register(QuorviaLogger::StaticType());
}

} // namespace Quorvia
