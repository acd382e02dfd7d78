#pragma once
// The advertisement catalogue: the screen shown before a gameplay interstitial and how long it
// stays. Content fields "_interstitialBreakView" (asset reference to a view template) and
// "_interstitialBreakDuration" (seconds, default 2).
#include "engine/assets/AssetReference.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace Game {

class AdsSos final : public VxFramework::ConfigAssetSingleton<AdsSos> {
    ENGINE_OBJECT_TYPE(AdsSos, "Game.AdsSos", VxFramework::ConfigAssetSingleton<AdsSos>)
public:
    static constexpr float s_defaultInterstitialBreakDuration = 2.0f;

    // The break screen; none when unset or when the catalogue is missing (logged by the singleton).
    static Engine::AssetReference InterstitialBreakView();
    // Real-time seconds the break screen stays; the default without a catalogue.
    static float InterstitialBreakDuration();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::AssetReference _interstitialBreakView;
    float _interstitialBreakDuration = s_defaultInterstitialBreakDuration;
};

} // namespace Game
