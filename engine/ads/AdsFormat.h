#pragma once
// The advertisement formats of the ad-mediation service: three full-screen formats that are loaded,
// shown and closed, and two view formats that sit on the screen at a position.
#include "engine/core/Enum.h"

namespace Engine {

enum class AdsFormat { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4 };

// The number of formats (for tables indexed by format).
inline constexpr int s_adsFormatCount = 5;

// True for the formats that are shown full screen (interstitial, rewarded, app-open).
constexpr bool IsFullScreenFormat(AdsFormat format) {
    return format == AdsFormat::Interstitial || format == AdsFormat::Rewarded || format == AdsFormat::AppOpen;
}

} // namespace Engine

ENGINE_ENUM(Engine::AdsFormat, "AdsFormat", "Engine.AdsFormat",
            {{"Interstitial", 0}, {"Rewarded", 1}, {"AppOpen", 2}, {"Banner", 3}, {"MRec", 4}})
