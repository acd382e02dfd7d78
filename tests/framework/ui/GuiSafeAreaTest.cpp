/*
 * Sets a simulated screen and safe area and checks the anchors that the component writes to its
 * panel. Anchors are the safe area's edges as fractions of the screen size, applied per axis.
 * Later tests change the screen after the first layout to find out when a refresh writes, when it
 * keeps the old anchors, and when a frame triggers it.
 */
#include "framework/ui/GuiSafeArea.h"

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "tests/framework/ui/UiComponentFixture.h"

using namespace Engine;
using namespace VxFramework;
using namespace UiComponentTests;

namespace {

class GuiSafeAreaTest : public UiComponentFixture {
protected:
    GuiSafeArea& MakeArea(bool conformX, bool conformY) {
        SceneObject& object = MakeChild("Safe", MakeCanvas());
        // The object is inactive while the axes are chosen, so both flags are in place when
        // activation applies the anchors.
        object.SetActive(false);
        GuiSafeArea& area = object.AddComponent<GuiSafeArea>();
        area.SetConformX(conformX);
        area.SetConformY(conformY);
        object.SetActive(true);
        return area;
    }
    static void ExpectAnchors(const RectTransform& rect, Vector2 min, Vector2 max) {
        EXPECT_NEAR(min.x, rect.GetAnchorMin().x, 1e-5f);
        EXPECT_NEAR(min.y, rect.GetAnchorMin().y, 1e-5f);
        EXPECT_NEAR(max.x, rect.GetAnchorMax().x, 1e-5f);
        EXPECT_NEAR(max.y, rect.GetAnchorMax().y, 1e-5f);
    }
};

// A notched phone in portrait: 1000 x 2000 with 100 px cut off the top and 50 px at the bottom.
void UseNotchedPortrait() {
    Screen::SetResolution(1000, 2000);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    // The values are x, y, width and height with y counted from the bottom. The top edge is 50 +
    // 1850 = 1900, which leaves 100 px above it, and the right edge is 20 + 960 = 980.
    Screen::SetSafeArea(Rect{20, 50, 960, 1850});
}

TEST_F(GuiSafeAreaTest, AnchorsFollowTheConformingAxes) {
    UseNotchedPortrait();
    struct Case {
        bool ConformX;
        bool ConformY;
        Vector2 Min;
        Vector2 Max;
    };
    // Minimum anchors are 20 / 1000 = 0.02 and 50 / 2000 = 0.025; maximum anchors are 980 / 1000 =
    // 0.98 and 1900 / 2000 = 0.95. An axis that does not conform spans the full 0 to 1.
    const Case cases[] = {{true, true, {0.02f, 0.025f}, {0.98f, 0.95f}},
                          {false, true, {0.0f, 0.025f}, {1.0f, 0.95f}},
                          {true, false, {0.02f, 0.0f}, {0.98f, 1.0f}}};
    for (const Case& c : cases) {
        GuiSafeArea& area = MakeArea(c.ConformX, c.ConformY);
        ExpectAnchors(area.Panel(), c.Min, c.Max);
    }
}

TEST_F(GuiSafeAreaTest, ZeroScreensAndNegativeAnchorsKeepThePreviousAnchors) {
    UseNotchedPortrait();
    GuiSafeArea& area = MakeArea(true, true);
    // The left edge would give an anchor of -10 / 1000 = -0.01. One negative value rejects the
    // whole update, so the y anchors stay as they were too.
    Screen::SetSafeArea(Rect{-10, 0, 500, 500});
    area.Refresh();
    ExpectAnchors(area.Panel(), {0.02f, 0.025f}, {0.98f, 0.95f});
    // A screen of size zero offers nothing to divide by, so the anchors are left alone.
    Screen::SetResolution(0, 0);
    area.Refresh();
    ExpectAnchors(area.Panel(), {0.02f, 0.025f}, {0.98f, 0.95f});
}

TEST_F(GuiSafeAreaTest, UnchangedScreenWritesNothingAndFramesRefreshOnlyWhenAsked) {
    UseNotchedPortrait();
    GuiSafeArea& area = MakeArea(true, true);
    // The 0.3 is a marker that no layout here would produce; it survives only if Refresh writes
    // nothing.
    area.Panel().SetAnchorMin({0.3f, 0.3f});
    area.Refresh();
    EXPECT_FLOAT_EQ(0.3f, area.Panel().GetAnchorMin().x) << "same screen: no write";

    // The new area gives maximum anchors of 500 / 1000 and 1000 / 2000, both 0.5. They appear only
    // after per-frame refresh is switched on.
    Screen::SetSafeArea(Rect{0, 0, 500, 1000});
    Step();
    EXPECT_FLOAT_EQ(0.3f, area.Panel().GetAnchorMin().x) << "no per-frame refresh by default";
    area.SetRefreshOnUpdate(true);
    Step();
    ExpectAnchors(area.Panel(), {0.0f, 0.0f}, {0.5f, 0.5f});
}

} // namespace
