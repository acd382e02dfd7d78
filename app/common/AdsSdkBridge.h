#pragma once
// The game's advertisement port served by the publisher's advertisement facade and its remote
// configuration. Stateless: every call reads the facade's and the configuration's current state.
#include "game/ads/AdsSdk.h"

namespace App {

class AdsSdkBridge final : public Game::IAdsSdk {
public:
    // As Game::IAdsSdk documents them; each forwards to QuorviaAdsSdk or reads RemoteConfig::CONFIG().
    bool CheckNeedShowInterstitial() override;
    bool ShowInterstitial(const std::string& placement) override;
    bool IsRewardedReady() override;
    void ShowRewarded(std::function<void(bool)> onReward, const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    void SetBannerPosition(Engine::AdsViewPosition position) override;
    bool AdsBannerEnable() const override;
    bool AdsBreakEnable() const override;
    float AdsGameplayBreakRepeatDuration() const override;
};

} // namespace App
