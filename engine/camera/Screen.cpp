/*
 * Holds the process-wide description of the output surface in a single state object that the
 * setters check and the getters read. Orientation and safe area are worked out from the size on
 * each read unless a value has been set, so they follow a resolution change without being updated.
 */
#include "engine/camera/Screen.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/ProcessStatics.h"

namespace Engine {
namespace {

// An empty optional means "derive from the size"; a set value holds until it is cleared or Reset
// runs.
struct ScreenState {
    int Width = Screen::DefaultWidth;
    int Height = Screen::DefaultHeight;
    float Dpi = 0.0f;
    std::optional<ScreenOrientation> Orientation;
    std::optional<Rect> SafeArea;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

const bool s_resetRegistered = [] {
    ProcessStatics::AddReset([] { Screen::Reset(); });
    return true;
}();

} // namespace

int Screen::Width() {
    return State().Width;
}

int Screen::Height() {
    return State().Height;
}

void Screen::SetResolution(int width, int height) {
    // Zero is accepted, so readers that divide by the size must handle an empty surface, as
    // Camera::GetAspect does.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("Screen::SetResolution: a negative size");
    }
    State().Width = width;
    State().Height = height;
}

float Screen::Dpi() {
    return State().Dpi;
}

void Screen::SetDpi(float dpi) {
    // NaN would pass the sign test alone, hence the finiteness test.
    if (!std::isfinite(dpi) || dpi < 0.0f) {
        throw std::invalid_argument("Screen::SetDpi: the density must be finite and not negative");
    }
    State().Dpi = dpi;
}

float Screen::DpiOrFallback() {
    const float dpi = State().Dpi;
    return dpi > 0.0f ? dpi : FallbackDpi;
}

ScreenOrientation Screen::Orientation() {
    const ScreenState& state = State();
    if (state.Orientation) {
        return *state.Orientation;
    }
    // A square surface counts as Landscape.
    return state.Height > state.Width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

void Screen::SetOrientation(std::optional<ScreenOrientation> orientation) {
    State().Orientation = orientation;
}

Rect Screen::SafeArea() {
    const ScreenState& state = State();
    if (state.SafeArea) {
        return *state.SafeArea;
    }
    return Rect{0.0f, 0.0f, static_cast<float>(state.Width), static_cast<float>(state.Height)};
}

void Screen::SetSafeArea(std::optional<Rect> area) {
    State().SafeArea = area;
}

void Screen::Reset() {
    (void)s_resetRegistered;
    // Replacing the whole struct also returns fields added later to their initial values.
    State() = ScreenState{};
}

} // namespace Engine
