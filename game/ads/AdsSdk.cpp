#include "game/ads/AdsSdk.h"

#include "engine/core/ProcessStatics.h"

namespace Game {

namespace {

IAdsSdk*& Registered() {
    static IAdsSdk* s_service = nullptr;
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { Registered() = nullptr; });
        return true;
    }();
    (void)s_resetRegistered;
    return s_service;
}

} // namespace

void AdsSdk::SetService(IAdsSdk* service) {
    Registered() = service;
}

IAdsSdk* AdsSdk::Service() {
    return Registered();
}

} // namespace Game
