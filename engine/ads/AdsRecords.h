#pragma once
// What the ad-mediation service reports with its callbacks: the advertisement concerned, an error,
// or a reward.
#include <string>

namespace Engine {

// One advertisement as the service knows it once loaded or shown.
struct AdsInfo {
    // The unit the advertisement was loaded for.
    std::string UnitId;
    // The format as the service names it ("Interstitial", "Rewarded", ...).
    std::string Format;
    // The network that served it.
    std::string NetworkName;
    // The placement given when it was shown; empty when none.
    std::string Placement;
    // What the impression earned, in US dollars; 0 until it was shown.
    double Revenue = 0.0;
};

// Why a load or a display failed.
struct AdsError {
    int Code = 0;
    std::string Message;
};

// What a rewarded advertisement grants once watched.
struct AdsReward {
    std::string Label;
    int Amount = 0;
};

} // namespace Engine
