#pragma once
// The output surface as the front end reports it: size in pixels, density, orientation and the
// safe area (the part not covered by notches or rounded corners). Process-wide; the front end (or a
// test) sets it, everything else reads it. A new World puts every value back to its default. Main
// thread only.
#include <optional>

#include "engine/core/Enum.h"
#include "engine/math/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
public:
    // Default surface size before the front end reports one.
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;
    // Density assumed by DpiOrFallback while the real one is unknown (a typical phone panel).
    static constexpr float FallbackDpi = 160.0f;

    // Width in pixels (never negative).
    static int Width();
    // Height in pixels (never negative).
    static int Height();
    // Sets the size; a negative value throws std::invalid_argument. A safe area never set follows.
    static void SetResolution(int width, int height);

    // Dots per inch as reported; 0 means unknown.
    static float Dpi();
    // A negative or non-finite value throws std::invalid_argument; 0 marks the density unknown.
    static void SetDpi(float dpi);
    // Dpi(), or FallbackDpi while it is unknown: for callers that scale by density (drag thresholds).
    static float DpiOrFallback();

    // The orientation set, else derived from the size: Portrait when taller than wide.
    static ScreenOrientation Orientation();
    // Fixes the orientation (a device lock); none derives it from the size again.
    static void SetOrientation(std::optional<ScreenOrientation> orientation);

    // In pixels from the bottom-left; the full screen until set.
    static Rect SafeArea();
    // Fixes the safe area; none makes it follow the full screen again.
    static void SetSafeArea(std::optional<Rect> area);

    // Every value back to its default (a new World calls this).
    static void Reset();
};

} // namespace Engine

ENGINE_ENUM(Engine::ScreenOrientation, "ScreenOrientation", "Engine.ScreenOrientation",
            {{"Portrait", 0}, {"Landscape", 1}})
