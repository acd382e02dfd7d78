#pragma once
// A recording advertisement facade: every call is journalled as text ("interstitial home",
// "banner position 8", ...), interstitials are due and rewarded advertisements ready when the test
// says so, and a rewarded answer waits until the test finishes it. Registered for its lifetime.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "game/ads/AdsSdk.h"

class FakeAdsSdk final : public Game::IAdsSdk {
public:
    FakeAdsSdk() { Game::AdsSdk::SetService(this); }
    ~FakeAdsSdk() override {
        if (Game::AdsSdk::Service() == this) {
            Game::AdsSdk::SetService(nullptr);
        }
    }
    FakeAdsSdk(const FakeAdsSdk&) = delete;
    FakeAdsSdk& operator=(const FakeAdsSdk&) = delete;

    bool CheckNeedShowInterstitial() override {
        _calls.push_back("due?");
        return InterstitialDue;
    }
    bool ShowInterstitial(const std::string& placement) override {
        _calls.push_back("interstitial " + placement);
        return true;
    }
    bool IsRewardedReady() override { return RewardedReady; }
    void ShowRewarded(std::function<void(bool)> onReward, const std::string& placement) override {
        _calls.push_back("rewarded " + placement);
        _pending = std::move(onReward);
    }
    void ShowBanner() override { _calls.push_back("banner show"); }
    void HideBanner() override { _calls.push_back("banner hide"); }
    void SetBannerPosition(Engine::AdsViewPosition position) override {
        _calls.push_back("banner position " + Engine::EnumToString(position));
    }
    bool AdsBannerEnable() const override { return BannerRemote; }
    bool AdsBreakEnable() const override { return BreakRemote; }
    float AdsGameplayBreakRepeatDuration() const override { return BreakRepeat; }

    // Answers the pending rewarded advertisement.
    void Finish(bool earned) {
        auto pending = std::move(_pending);
        _pending = nullptr;
        pending(earned);
    }
    bool HasPending() const { return static_cast<bool>(_pending); }
    const std::vector<std::string>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

    bool InterstitialDue = true;
    bool RewardedReady = true;
    bool BannerRemote = true;
    bool BreakRemote = true;
    float BreakRepeat = 45.0f;

private:
    std::vector<std::string> _calls;
    std::function<void(bool)> _pending;
};
