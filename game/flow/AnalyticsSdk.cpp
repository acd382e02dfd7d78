/*
 * Keeps the registered event log in a service slot; callers must test Service() for null.
 */
#include "game/flow/AnalyticsSdk.h"

#include "engine/core/ServiceSlot.h"

namespace Game {

void AnalyticsSdk::SetService(IAnalyticsSdk* service) {
    Engine::ServiceSlot<IAnalyticsSdk>::Set(service);
}

IAnalyticsSdk* AnalyticsSdk::Service() {
    return Engine::ServiceSlot<IAnalyticsSdk>::Get();
}

} // namespace Game
