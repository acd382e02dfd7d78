/*
 * Runs a cycle of delayed calls that share one tween handle. Arm starts the wait that leads to
 * Break_Due, which either arms again or begins a break, and Break_End arms the next wait and lets
 * game time run on.
 */
#include "game/ads/AdsGameplay.h"

#include "engine/tween/VirtualTweens.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/AdsPlacement.h"
#include "game/ads/AdsSdk.h"
#include "game/ads/AdsSos.h"
#include "game/common/GameTimeScale.h"

namespace Game {

void AdsGameplay::OnBegin() {
    Arm();
}

void AdsGameplay::OnDestroyed() {
    _tween.Kill();
}

void AdsGameplay::Arm() {
    const IAdsSdk* sdk = AdsSdk::Service();
    const float repeat =
        sdk != nullptr ? sdk->AdsGameplayBreakRepeatDuration() : s_defaultBreakRepeatDuration;
    _tween.Kill();
    // The tween dies with this component, so the callback never outlives it.
    _tween = Engine::VirtualTweens::DelayedCall(*this, repeat, [this] { Break_Due(); });
}

void AdsGameplay::Break_Due() {
    if (!AdsHelper::IsInterstitialOKToShow()) {
        Arm();
        return;
    }
    AdsHelper::ShowInterstitialBreak(AdsPlacement::Gameplay_Break);
    GameTimeScale::Pause();
    _tween.Kill();
    // The final true makes this wait run in real time; on game time, paused just above, it would
    // never end.
    _tween = Engine::VirtualTweens::DelayedCall(
        *this, AdsSos::InterstitialBreakDuration(), [this] { Break_End(); }, true);
}

void AdsGameplay::Break_End() {
    Arm();
    GameTimeScale::Resume();
}

} // namespace Game
