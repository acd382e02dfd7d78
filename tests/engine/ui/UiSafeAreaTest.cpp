/*
 * Checks how a safe area in screen pixels becomes anchors, first as arithmetic and then on a live
 * canvas. The table test calls the static SafeAreaFitter::ComputeAnchors with sizes of its own and
 * needs no world. The fixture test changes the global Screen safe area and watches one rectangle's
 * anchors and world corners, before and after per-frame refreshing is switched on.
 */
#include <gtest/gtest.h>

#include "engine/ui/SafeAreaFitter.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

struct AnchorCase {
    const char* Name;
    Rect SafeArea;
    int Width, Height;
    bool ConformX, ConformY;
    // Expected return value; Min and Max are compared only when it is true.
    bool Applied;
    Vector2 Min, Max;
};

TEST(UiSafeAreaTest, AnchorsCoverTheSafeArea) {
    const AnchorCase cases[] = {
        {"notched portrait",
         {0, 100, 1080, 2140},
         1080,
         2340,
         true,
         true,
         true,
         {0, 100.0f / 2340},
         {1, 2240.0f / 2340}},
        {"x not conforming",
         {40, 100, 1000, 2140},
         1080,
         2340,
         false,
         true,
         true,
         {0, 100.0f / 2340},
         {1, 2240.0f / 2340}},
        {"y not conforming",
         {40, 100, 1000, 2140},
         1080,
         2340,
         true,
         false,
         true,
         {40.0f / 1080, 0},
         {1040.0f / 1080, 1}},
        {"no screen", {0, 0, 0, 0}, 0, 0, true, true, false, {}, {}},
        {"negative", {-10, 0, 100, 100}, 100, 100, true, true, false, {}, {}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // No expected anchor is -7, so a rejected call that wrote to min would show.
        Vector2 min(-7.0f);
        Vector2 max(-7.0f);
        EXPECT_EQ(c.Applied, SafeAreaFitter::ComputeAnchors(c.SafeArea, c.Width, c.Height, c.ConformX,
                                                            c.ConformY, min, max));
        if (c.Applied) {
            ExpectNear(c.Min, min, 1e-6f);
            ExpectNear(c.Max, max, 1e-6f);
        } else {
            ExpectNear(Vector2(-7.0f), min);
        }
    }
}

class UiSafeAreaFitterTest : public UiFixture {};

TEST_F(UiSafeAreaFitterTest, FitsOnActivationAndFollowsChangesWhenAsked) {
    Screen::SetSafeArea(Rect{0, 0, 760, 600});
    Canvas& canvas = MakeCanvas();
    RectTransform& area =
        MakeRect("Safe", canvas.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    SafeAreaFitter& fitter = area.GetSceneObject().AddComponent<SafeAreaFitter>();
    // The right edge is 760 / 800 = 0.95, already in place when AddComponent returns, with no
    // frame stepped.
    ExpectNear({0.95f, 1}, area.GetAnchorMax());
    ExpectNear({760, 600, 0}, area.GetWorldCorners()[2]);
    // False because the safe area has not changed since that fit.
    EXPECT_FALSE(fitter.Refresh());

    Screen::SetSafeArea(Rect{40, 0, 760, 600});
    StepFrame();
    // Without per-frame refresh the new area is ignored, so the left anchor is still 0.
    ExpectNear({0, 0}, area.GetAnchorMin());
    fitter.SetRefreshEveryFrame(true);
    StepFrame();
    // 40 / 800 = 0.05.
    ExpectNear({0.05f, 0}, area.GetAnchorMin());
    ExpectNear({40, 0, 0}, area.GetWorldCorners()[0]);
}

} // namespace
