/*
 * Applies the saved and remote switches, then forwards requests to the registered facade, which is
 * looked up on each call and may be absent. RunInterstitialBreak is the longest path: a coroutine
 * that opens a screen, waits, closes the screen and finishes in ShowInterstitial. Breaks share one
 * cancel source, which is how a new one stops the wait of the one before.
 */
#include "game/ads/AdsHelper.h"

#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/ProcessStatics.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/text/InvariantText.h"
#include "framework/core/CancelToken.h"
#include "framework/view/View.h"
#include "framework/view/ViewHelper.h"
#include "game/ads/AdsDataBlock.h"
#include "game/ads/AdsSdk.h"
#include "game/ads/AdsSos.h"
#include "game/common/GuiNotificationTextHelper.h"

namespace Game {

namespace {

constexpr const char* s_toastNoRewarded = "No ads available at the moment, try again later!";

// The source of the running break's waits; a newer break cancels it and takes a fresh one.
VxFramework::CancelToken& BreakCancelToken() {
    static VxFramework::CancelToken s_cancelToken;
    // A static initializer runs once, so the reset is registered on first use only. The reset
    // assigns a fresh source in place, so a cancelled state is not carried over.
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { BreakCancelToken() = VxFramework::CancelToken(); });
        return true;
    }();
    (void)s_resetRegistered;
    return s_cancelToken;
}

// Without a facade the remote switches read as their built-in defaults (on).
bool BannerRemoteEnabled() {
    const IAdsSdk* sdk = AdsSdk::Service();
    return sdk == nullptr || sdk->AdsBannerEnable();
}

Engine::Task<> RunInterstitialBreak(AdsPlacement placement) {
    // Tested before the screen opens, so that none appears for an advertisement that is not due.
    // ShowInterstitial tests again after the wait, when the answer may have changed.
    if (!AdsHelper::IsInterstitialOKToShow()) {
        co_return;
    }
    // With the break switch off, the screen and the wait are skipped and the advertisement is
    // requested at once.
    if (AdsHelper::AdsBreakEnabled()) {
        VxFramework::CancelToken& cancelToken = BreakCancelToken();
        cancelToken.Cancel();
        // Taken after Cancel, so it belongs to this break and not to the one just stopped. The
        // waits below use this local token, not the shared source, which a newer break will
        // cancel.
        const Engine::CancellationToken token = cancelToken.Token();
        const float duration = AdsSos::InterstitialBreakDuration();
        const Engine::AssetReference viewAsset = AdsSos::InterstitialBreakView();
        // Kept as a handle because the view may be gone by the time the wait ends; Get then gives
        // null.
        Engine::Handle<VxFramework::View> view;
        if (viewAsset.HasPath()) {
            view = co_await VxFramework::ViewHelper::PushAsync(viewAsset, token);
        } else {
            Engine::Log::Error("AdsSos: no interstitial break view is set");
        }
        try {
            co_await Engine::Delay(duration, Engine::DelayType::Unscaled, token);
        } catch (const Engine::TaskCanceledError&) {
            // A newer break took over: its own screen replaces this one, which must not stay stacked.
            if (VxFramework::View* open = view.Get()) {
                open->Close();
            }
            // Rethrowing ends the cancelled break here, so it never reaches the ShowInterstitial
            // call at the end.
            throw;
        }
        VxFramework::View* open = view.Get();
        if (open == nullptr) {
            // The screen was refused (or is gone): the break ends without its advertisement.
            co_return;
        }
        open->Close();
    }
    AdsHelper::ShowInterstitial(placement);
}

} // namespace

bool AdsHelper::IsInterstitialOKToShow() {
    if (!AdsDataBlock::InterstitialEnabled()->GetValue()) {
        return false;
    }
    IAdsSdk* sdk = AdsSdk::Service();
    return sdk != nullptr && sdk->CheckNeedShowInterstitial();
}

void AdsHelper::ShowInterstitial(AdsPlacement placement) {
    ShowInterstitial(Engine::EnumToString(placement));
}

void AdsHelper::ShowInterstitial(const std::string& placement) {
    if (!IsInterstitialOKToShow()) {
        return;
    }
    // The facade needs no null check here, since IsInterstitialOKToShow is true only when one is
    // registered. The name is lower-cased on the way out: Gameplay_Break is sent as
    // "gameplay_break".
    AdsSdk::Service()->ShowInterstitial(Engine::ToLowerInvariant(placement));
}

void AdsHelper::ShowRewarded(std::function<void(bool)> onReward, AdsPlacement placement) {
    ShowRewarded(std::move(onReward), Engine::EnumToString(placement));
}

void AdsHelper::ShowRewarded(std::function<void(bool)> onReward, const std::string& placement) {
    IAdsSdk* sdk = AdsSdk::Service();
    if (sdk != nullptr && sdk->IsRewardedReady()) {
        // The facade always answers, so it gets a callable even when the caller wants no answer.
        if (!onReward) {
            onReward = [](bool) {};
        }
        sdk->ShowRewarded(std::move(onReward), Engine::ToLowerInvariant(placement));
        return;
    }
    // Reached both when no facade is registered and when nothing is loaded, so the caller gets the
    // same answer in either case.
    GuiNotificationTextHelper::Push(s_toastNoRewarded);
    if (onReward) {
        onReward(false);
    }
}

void AdsHelper::ShowBanner() {
    IAdsSdk* sdk = AdsSdk::Service();
    if (sdk != nullptr && BannerRemoteEnabled()) {
        sdk->ShowBanner();
    }
}

void AdsHelper::HideBanner() {
    if (IAdsSdk* sdk = AdsSdk::Service()) {
        sdk->HideBanner();
    }
}

bool AdsHelper::AdsBreakEnabled() {
    const IAdsSdk* sdk = AdsSdk::Service();
    return sdk == nullptr || sdk->AdsBreakEnable();
}

void AdsHelper::ShowInterstitialBreak(AdsPlacement placement) {
    RunInterstitialBreak(placement).Forget();
}

} // namespace Game
