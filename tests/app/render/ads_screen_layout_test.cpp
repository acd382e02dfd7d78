// Where the simulated advertisements are drawn and which pointer events pass while one covers the game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/frontend/AdsScreenLayout.h"
#include "engine/frontend/PointerGate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::AdsFormat;
using Engine::AdsScreenLayout;
using Engine::AdsViewPosition;
using Engine::PointerButton;
using Engine::PointerPhase;

// Expected holds x, y, width and height in that order, measured from the bottom-left corner of the
// drawable.
struct ViewCase {
    AdsFormat Format;
    AdsViewPosition Position;
    float Scale;
    Engine::Rect Expected;
};

// Sizes follow from a banner of 320 x 50 and a medium rectangle of 300 x 250, multiplied by the
// scale. Centred columns stretch a banner across the full 400. At CenterRight with scale 0.5 it is
// 160 x 25, so x is 400 - 160 = 240 and y is (300 - 25) / 2 = 137.5.
TEST(AdsScreenLayoutTest, ViewsSitAtTheirPositionScaledLikeTheUi) {
    // A 400 x 300 drawable; rectangles from the bottom-left corner.
    const std::vector<ViewCase> cases = {
        {AdsFormat::Banner, AdsViewPosition::BottomCenter, 1.0f, {0, 0, 400, 50}},
        {AdsFormat::Banner, AdsViewPosition::TopCenter, 2.0f, {0, 200, 400, 100}},
        {AdsFormat::Banner, AdsViewPosition::Centered, 1.0f, {0, 125, 400, 50}},
        {AdsFormat::Banner, AdsViewPosition::TopLeft, 1.0f, {0, 250, 320, 50}},
        {AdsFormat::Banner, AdsViewPosition::BottomRight, 1.0f, {80, 0, 320, 50}},
        {AdsFormat::Banner, AdsViewPosition::CenterRight, 0.5f, {240, 137.5f, 160, 25}},
        // Wider than the drawable: clamped, so it stays on screen.
        {AdsFormat::Banner, AdsViewPosition::BottomLeft, 2.0f, {0, 0, 400, 100}},
        // A scale that is not positive reads as 1.
        {AdsFormat::Banner, AdsViewPosition::BottomCenter, 0.0f, {0, 0, 400, 50}},
        {AdsFormat::MRec, AdsViewPosition::Centered, 1.0f, {50, 25, 300, 250}},
        {AdsFormat::MRec, AdsViewPosition::TopRight, 1.0f, {100, 50, 300, 250}},
    };
    for (const ViewCase& c : cases) {
        // The cases share one loop body, so the trace is what tells a failing row from the others.
        SCOPED_TRACE(Engine::EnumToString(c.Format) + " " + Engine::EnumToString(c.Position) + " x" +
                     std::to_string(c.Scale));
        const Engine::Rect rect = AdsScreenLayout::ViewRect(c.Format, c.Position, c.Scale, 400, 300);
        EXPECT_FLOAT_EQ(rect.X, c.Expected.X);
        EXPECT_FLOAT_EQ(rect.Y, c.Expected.Y);
        EXPECT_FLOAT_EQ(rect.Width, c.Expected.Width);
        EXPECT_FLOAT_EQ(rect.Height, c.Expected.Height);
    }
}

// Seconds round up, so the line reads 1 until the time has run out.
TEST(AdsScreenLayoutTest, FullScreenLineNamesTheKindAndTheWholeSecondsLeft) {
    EXPECT_EQ(AdsScreenLayout::FullScreenDetail(AdsFormat::Interstitial, 5.0),
              "interstitial - closes in 5 s");
    EXPECT_EQ(AdsScreenLayout::FullScreenDetail(AdsFormat::Rewarded, 4.2), "rewarded - closes in 5 s");
    EXPECT_EQ(AdsScreenLayout::FullScreenDetail(AdsFormat::AppOpen, 0.01), "app-open - closes in 1 s");
    // The rounding tolerates tiny float residue: 4.0000001 still counts as 4 while 4.01 becomes 5.
    // Time at or below zero gives 0, so an overdue advertisement shows no negative count.
    const std::vector<std::pair<double, int>> seconds = {{5.0, 5}, {4.0000001, 4}, {4.01, 5},
                                                         {0.5, 1}, {0.0, 0},       {-1.0, 0}};
    for (const auto& [left, whole] : seconds) {
        EXPECT_EQ(AdsScreenLayout::WholeSecondsLeft(left), whole) << left;
    }
}

class AdsUiScaleTest : public WorldFixture {
protected:
    // Registration comes first because the tests add Canvas components by type.
    AdsUiScaleTest() { Engine::RegisterUiTypes(); }

    Engine::Canvas& MakeCanvas(Engine::RenderMode mode, float scale) {
        Engine::Canvas& canvas = GetWorld().CreateObject("Canvas").AddComponent<Engine::Canvas>();
        canvas.SetRenderMode(mode);
        canvas.SetScaleFactor(scale);
        return canvas;
    }
};

// The world-space canvas has the largest factor, 3, yet must not count, as it is no part of the
// screen's interface.
TEST_F(AdsUiScaleTest, IsTheLargestScreenCanvasScaleOrOne) {
    EXPECT_FLOAT_EQ(AdsScreenLayout::UiScale(), 1.0f);
    MakeCanvas(Engine::RenderMode::WorldSpace, 3.0f);
    MakeCanvas(Engine::RenderMode::ScreenSpaceOverlay, 1.5f);
    Engine::Canvas& camera = MakeCanvas(Engine::RenderMode::ScreenSpaceCamera, 2.0f);
    EXPECT_FLOAT_EQ(AdsScreenLayout::UiScale(), 2.0f);
    // Disabling the canvas at 2.0 leaves the overlay's 1.5 as the largest, so the scale is worked
    // out from the canvases as they are now and not remembered.
    camera.SetEnabled(false);
    EXPECT_FLOAT_EQ(AdsScreenLayout::UiScale(), 1.5f);
}

// One call to the gate: Covered is whether an advertisement is up at that moment, Passes whether
// the game should get the event.
struct GateStep {
    int Pointer;
    PointerButton Button;
    PointerPhase Phase;
    bool Covered;
    bool Passes;
};

// Whether a release passes depends on its own press having passed, not on the cover at the time of
// release.
TEST(PointerGateTest, CoverStopsNewPointerInputButReleasesEarlierPresses) {
    const std::vector<GateStep> steps = {
        // The mouse presses before the cover: moves stop under it, the release still passes.
        {-1, PointerButton::Left, PointerPhase::Down, false, true},
        {-1, PointerButton::Left, PointerPhase::Move, true, false},
        {-1, PointerButton::Left, PointerPhase::Up, true, true},
        // A touch begun under the cover never reaches the game, not even its release afterwards.
        {3, PointerButton::Left, PointerPhase::Down, true, false},
        {3, PointerButton::Left, PointerPhase::Up, false, false},
        // Buttons of one pointer are held apart; an unmatched release does not pass.
        {-1, PointerButton::Right, PointerPhase::Down, false, true},
        {-1, PointerButton::Left, PointerPhase::Up, false, false},
        {-1, PointerButton::Right, PointerPhase::Up, false, true},
        {-1, PointerButton::Left, PointerPhase::Move, false, true},
    };
    // One gate serves the whole list because it remembers presses between calls; reordering the
    // steps changes the expected answers.
    Engine::PointerGate gate;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const GateStep& step = steps[i];
        EXPECT_EQ(gate.Admit(step.Pointer, step.Button, step.Phase, step.Covered), step.Passes)
            << "step " << i;
    }
    // The left button's release passed under the cover in the third step, and that must also have
    // cleared the held state.
    EXPECT_FALSE(gate.IsHeld(-1, PointerButton::Left));
    // Scrolling has no press and release to pair, so the cover alone decides.
    EXPECT_FALSE(gate.AdmitScroll(true));
    EXPECT_TRUE(gate.AdmitScroll(false));
}

} // namespace
