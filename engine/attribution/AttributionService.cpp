/*
 * Holds one process-wide pointer to the attribution service in use, where null stands for a local
 * service built on first need.
 */
#include "engine/attribution/AttributionService.h"

#include "engine/attribution/LocalAttributionService.h"

namespace Engine {
namespace {

LocalAttributionService& Local() {
    static LocalAttributionService s_service;
    return s_service;
}

IAttributionService* s_current = nullptr;

} // namespace

std::string_view AttributionEnvironmentName(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

IAttributionService& AttributionService::Current() {
    return s_current != nullptr ? *s_current : Local();
}

IAttributionService* AttributionService::SetCurrent(IAttributionService* service) {
    // Gives the local service rather than null, so the caller can pass the result back later to
    // restore it.
    IAttributionService* previous = s_current != nullptr ? s_current : &Local();
    s_current = service;
    return previous;
}

} // namespace Engine
