#include "game/flow/AnalyticsSdk.h"

#include "engine/core/ProcessStatics.h"

namespace Game {

namespace {

IAnalyticsSdk*& Registered() {
    static IAnalyticsSdk* s_service = nullptr;
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { Registered() = nullptr; });
        return true;
    }();
    (void)s_resetRegistered;
    return s_service;
}

} // namespace

void AnalyticsSdk::SetService(IAnalyticsSdk* service) {
    Registered() = service;
}

IAnalyticsSdk* AnalyticsSdk::Service() {
    return Registered();
}

} // namespace Game
