/*
 * Hands advertisement requests to static functions of QuorviaAdsSdk, and looks up the
 * configuration object again for each settings question. Results go back to the caller as they
 * came, with no caching or default put in between.
 */
#include "app/common/AdsSdkBridge.h"

#include <utility>

#include "publisher_sdk/ads/QuorviaAdsSdk.h"
#include "publisher_sdk/analytics/RemoteConfig.h"

namespace App {

bool AdsSdkBridge::CheckNeedShowInterstitial() {
    return Quorvia::QuorviaAdsSdk::CheckNeedShowInterstitial();
}

bool AdsSdkBridge::ShowInterstitial(const std::string& placement) {
    return Quorvia::QuorviaAdsSdk::ShowInterstitial(placement);
}

bool AdsSdkBridge::IsRewardedReady() {
    return Quorvia::QuorviaAdsSdk::IsRewardedReady();
}

// The callback is taken by value and moved on, so onReward must not be used here after the call.
// What its bool means and when it runs is up to the facade.
void AdsSdkBridge::ShowRewarded(std::function<void(bool)> onReward, const std::string& placement) {
    Quorvia::QuorviaAdsSdk::ShowRewarded(std::move(onReward), placement);
}

void AdsSdkBridge::ShowBanner() {
    Quorvia::QuorviaAdsSdk::ShowBanner();
}

void AdsSdkBridge::HideBanner() {
    Quorvia::QuorviaAdsSdk::HideBanner();
}

void AdsSdkBridge::SetBannerPosition(Engine::AdsViewPosition position) {
    Quorvia::QuorviaAdsSdk::SetBannerPosition(position);
}

bool AdsSdkBridge::AdsBannerEnable() const {
    return Quorvia::RemoteConfig::CONFIG().AdsBannerEnable();
}

bool AdsSdkBridge::AdsBreakEnable() const {
    return Quorvia::RemoteConfig::CONFIG().AdsBreakEnable();
}

float AdsSdkBridge::AdsGameplayBreakRepeatDuration() const {
    return Quorvia::RemoteConfig::CONFIG().AdsGameplayBreakRepeatDuration();
}

} // namespace App
