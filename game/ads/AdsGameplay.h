#pragma once
// The periodic gameplay break: from its first frame, every "adsGameplayBreakRepeatDuration" seconds
// of game time (so never while game time is paused) it asks for the timed break before a gameplay
// interstitial and stops game time for AdsSos::InterstitialBreakDuration real-time seconds, counted
// from the request. When no interstitial is due the wait simply starts again. One per gameplay scene.
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Game {

class AdsGameplay final : public Engine::Component {
    ENGINE_OBJECT_TYPE(AdsGameplay, "Game.AdsGameplay", Engine::Component)
public:
    static constexpr float s_defaultBreakRepeatDuration = 45.0f;

protected:
    // Arms the first break.
    void OnBegin() override;
    // Kills the pending wait.
    void OnDestroyed() override;

private:
    void Arm();
    void Break_Due();
    void Break_End();

    Engine::TweenHandle _tween;
};

} // namespace Game
