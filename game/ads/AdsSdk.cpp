/*
 * Keeps the facade pointer in the engine's service slot for its interface type.
 */
#include "game/ads/AdsSdk.h"

#include "engine/core/ServiceSlot.h"

namespace Game {

void AdsSdk::SetService(IAdsSdk* service) {
    Engine::ServiceSlot<IAdsSdk>::Set(service);
}

IAdsSdk* AdsSdk::Service() {
    return Engine::ServiceSlot<IAdsSdk>::Get();
}

} // namespace Game
