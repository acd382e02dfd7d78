/*
 * Keeps one process-wide pointer to the advertisement layer and forwards the item bar's requests
 * to it. With no layer registered, an interstitial request is dropped, while a rewarded one is
 * answered with failure, so a waiting caller still gets its callback.
 */
#include "game/item/ItemAds.h"

#include "engine/core/ProcessStatics.h"
#include "engine/log/Log.h"

namespace Game {

namespace {

IItemAds*& Registered() {
    static IItemAds* s_service = nullptr;
    // Initialised once, on the first call, so the reset is added a single time however often the
    // slot is read.
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { Registered() = nullptr; });
        return true;
    }();
    (void)s_resetRegistered;
    return s_service;
}

} // namespace

void ItemAds::SetService(IItemAds* service) {
    Registered() = service;
}

IItemAds* ItemAds::Service() {
    return Registered();
}

void ItemAds::ShowInterstitial(const std::string& placement) {
    if (IItemAds* service = Registered()) {
        service->ShowInterstitial(placement);
    }
}

void ItemAds::ShowRewarded(std::function<void(bool)> onComplete, const std::string& placement) {
    IItemAds* service = Registered();
    if (service == nullptr) {
        Engine::Log::Warning("ItemAds: no advertisement layer; rewarded '" + placement + "' not shown");
        if (onComplete) {
            onComplete(false);
        }
        return;
    }
    service->ShowRewarded(std::move(onComplete), placement);
}

} // namespace Game
