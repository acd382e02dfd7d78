#pragma once
// Where and how the desktop front end shows the simulated advertisements: a full-screen one as a dark
// panel over the whole window naming its kind and the whole seconds until it closes, a view as a strip
// (a banner) or a box (a medium rectangle) at its position, sized in UI pixels times the UI's scale.
// Rectangles are in drawable pixels from the bottom-left corner.
#include <string>

#include "engine/ads/AdsFormat.h"
#include "engine/ads/AdsViewPosition.h"
#include "engine/math/Rect.h"

namespace Engine {

class LocalAdsService;

class AdsScreenLayout {
public:
    AdsScreenLayout() = delete;

    // A banner's height and its width away from the centre positions, in UI pixels.
    static constexpr float BannerHeight = 50.0f;
    static constexpr float BannerWidth = 320.0f;
    // A medium rectangle's size, in UI pixels.
    static constexpr float MRecWidth = 300.0f;
    static constexpr float MRecHeight = 250.0f;
    // The text every simulated advertisement shows.
    static constexpr const char* Title = "Advertisement";

    // The current service when it is the simulated one (the only one the front end draws); else null.
    static const LocalAdsService* Simulated();
    // The kind a full-screen format is shown as: "interstitial", "rewarded" or "app-open".
    static std::string KindName(AdsFormat format);
    // Whole seconds a countdown shows for the seconds left: rounded up, never below 0.
    static int WholeSecondsLeft(double secondsLeft);
    // The line under the full-screen title, e.g. "rewarded - closes in 5 s".
    static std::string FullScreenDetail(AdsFormat format, double secondsLeft);
    // A view's rectangle in a width x height drawable: banners span the width at the horizontally
    // centred positions; everything else keeps its size, clamped to the drawable.
    static Rect ViewRect(AdsFormat format, AdsViewPosition position, float uiScale, int width, int height);
    // The UI's scale: the largest scale factor of the current world's active screen-space root
    // canvases; 1 without one.
    static float UiScale();
};

} // namespace Engine
