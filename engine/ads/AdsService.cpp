#include "engine/ads/AdsService.h"

#include "engine/ads/LocalAdsService.h"
#include "engine/core/ProcessStatics.h"

namespace Engine {
namespace {

// Never freed: a world may still be torn down after statics are destroyed.
LocalAdsService& Local() {
    static LocalAdsService* s_service = [] {
        auto* service = new LocalAdsService();
        // A new world starts as a fresh process: nothing started, loaded or subscribed.
        ProcessStatics::AddReset([service] { service->Reset(); });
        return service;
    }();
    return *s_service;
}

IAdsService* s_current = nullptr;

} // namespace

IAdsService& AdsService::Current() {
    return s_current != nullptr ? *s_current : Local();
}

IAdsService* AdsService::SetCurrent(IAdsService* service) {
    IAdsService* previous = s_current != nullptr ? s_current : &Local();
    s_current = service;
    return previous;
}

} // namespace Engine
