/*
 * Checks the static screen settings: size, density, orientation and safe area. Orientation and
 * safe area are derived from the size until a value is set, and an empty optional returns them to
 * that derived state. A new World puts the settings back to their defaults, which keeps one test's
 * changes out of the next.
 */
#include "engine/camera/Screen.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

class ScreenTest : public WorldFixture {};

TEST_F(ScreenTest, StartsAtTheDefaultsWithUnknownDensity) {
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    // A density of 0 stands for unknown, which is when DpiOrFallback uses its fallback.
    EXPECT_EQ(Screen::Dpi(), 0.0f);
    EXPECT_EQ(Screen::DpiOrFallback(), Screen::FallbackDpi);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 0.0f, 1280.0f, 720.0f}));
}

TEST_F(ScreenTest, OrientationFollowsTheSizeUntilFixed) {
    struct Case {
        int Width;
        int Height;
        ScreenOrientation Expected;
    };
    // A square screen counts as landscape; portrait needs the height to be greater than the width.
    const Case cases[] = {{720, 1280, ScreenOrientation::Portrait},
                          {1280, 720, ScreenOrientation::Landscape},
                          {600, 600, ScreenOrientation::Landscape}};
    for (const Case& c : cases) {
        Screen::SetResolution(c.Width, c.Height);
        EXPECT_EQ(Screen::Orientation(), c.Expected) << c.Width << "x" << c.Height;
    }
    Screen::SetOrientation(ScreenOrientation::Portrait);
    // The size is now landscape, but the fixed orientation holds.
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    Screen::SetOrientation(std::nullopt);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
}

TEST_F(ScreenTest, SafeAreaCoversTheScreenUntilSet) {
    Screen::SetResolution(1080, 2340);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 0.0f, 1080.0f, 2340.0f}));
    const Rect notch{0.0f, 60.0f, 1080.0f, 2200.0f};
    Screen::SetSafeArea(notch);
    // A safe area that was set is kept as it is across a resize, neither scaled nor reset.
    Screen::SetResolution(1080, 2400);
    EXPECT_EQ(Screen::SafeArea(), notch);
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 0.0f, 1080.0f, 2400.0f}));
}

TEST_F(ScreenTest, KnownDensityReplacesTheFallback) {
    Screen::SetDpi(326.0f);
    EXPECT_EQ(Screen::DpiOrFallback(), 326.0f);
    Screen::SetDpi(0.0f);
    EXPECT_EQ(Screen::DpiOrFallback(), Screen::FallbackDpi);
}

TEST_F(ScreenTest, RejectsImpossibleValuesAndKeepsTheOldOnes) {
    EXPECT_THROW(Screen::SetResolution(-1, 720), std::invalid_argument);
    EXPECT_THROW(Screen::SetDpi(-1.0f), std::invalid_argument);
    // NaN compares false with every number, so a plain test for negative values would let it
    // through.
    EXPECT_THROW(Screen::SetDpi(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    // A rejected call must leave the earlier value untouched.
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Dpi(), 0.0f);
}

TEST_F(ScreenTest, NewWorldStartsFromTheDefaults) {
    Screen::SetResolution(100, 200);
    Screen::SetDpi(400.0f);
    Screen::SetOrientation(ScreenOrientation::Landscape);
    Screen::SetSafeArea(Rect{1.0f, 2.0f, 3.0f, 4.0f});
    // The old world has to be gone before the new one starts, so the order of these two lines
    // matters.
    _world.reset();
    _world = std::make_unique<World>();
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_EQ(Screen::Dpi(), 0.0f);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 0.0f, 1280.0f, 720.0f}));
}

} // namespace
