/*
 * Drives a scratch card with synthetic pointer strokes and checks which mask cells are erased,
 * what progress is reported and when completion fires. The fixture subscribes to both surface
 * events and collects them in _progress and _completions, which the tests compare with the
 * surface's own state. Strokes go through the event queue and need a stepped frame to take effect.
 * The sizes are chosen so that cell numbers and fractions can be worked out by hand: the mask has
 * 200 cells and a full-width stroke clears 40 of them. The camera test builds its own card and
 * surface on a second canvas.
 */
#include "engine/ui_effects/ScratchSurface.h"

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/events/Delegate.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

// A 200 x 100 card at screen pixels (100..300, 100..200) with a 20 x 10 mask: 10 x 10 pixel cells.
class ScratchSurfaceTest : public UiFixture {
protected:
    ScratchSurfaceTest()
        : _card(MakeBox("Card", MakeCanvas().GetTransform(), 100, 100, 200, 100)),
          _surface(_card.GetSceneObject().AddComponent<ScratchSurface>()) {
        _surface.SetMaskSize({20, 10});
        _surface.SetBrushSize(10.0f);
        _surface.SetCompleteThreshold(0.5f);
        // Subscribed in the constructor body, when _progress and _completions have already been
        // constructed.
        _surface.EventProgress.Add(Delegate<float>::From([this](float p) { _progress.push_back(p); }, this));
        _surface.EventCompleted.Add(Delegate<>::From([this] { ++_completions; }, this));
    }

    // Presses at from, drags to to over the next frame, releases.
    void Stroke(Vector2 from, Vector2 to, int pointer = 0) {
        // Each phase gets its own frame, so the surface sees a press, then a drag, then a release,
        // rather than the whole stroke at once.
        Down(from, pointer);
        StepFrame();
        Move(to, pointer);
        StepFrame();
        Up(to, pointer);
        StepFrame();
    }
    // A horizontal stroke across the card at screen height y: two rows of cells, a fifth of the card.
    void Row(float y) { Stroke({110, y}, {290, y}); }

    // Must be declared before _surface: members are initialised in declaration order, and the
    // surface is added to this card's object.
    Image& _card;
    ScratchSurface& _surface;
    std::vector<float> _progress;
    int _completions = 0;
};

TEST_F(ScratchSurfaceTest, DragsEraseAlongTheirPathAndCompleteAtTheThreshold) {
    // On the card this is (10, 50), the corner shared by cells 0 and 1 of rows 4 and 5, so those
    // four lie equally close to the brush centre.
    Down({110, 150});
    StepFrame();
    // The press alone erases under the brush: rows 4 and 5 around x = 10.
    EXPECT_EQ(ScratchSurface::Erased, _surface.GetCell(0, 4));
    EXPECT_EQ(ScratchSurface::Erased, _surface.GetCell(1, 5));
    EXPECT_EQ(ScratchSurface::Covered, _surface.GetCell(0, 3));
    EXPECT_EQ(ScratchSurface::Covered, _surface.GetCell(3, 4));
    Move({290, 150});
    StepFrame();
    Up({290, 150});
    StepFrame();
    // Rows 4 and 5 are cleared from end to end: 40 of 200 cells.
    EXPECT_FLOAT_EQ(0.2f, _surface.GetProgress());
    EXPECT_EQ(ScratchSurface::Erased, _surface.GetCell(19, 5));
    EXPECT_EQ(ScratchSurface::Covered, _surface.GetCell(10, 6));
    EXPECT_EQ(0, _completions);

    // Height 130 is 30 on the card, the border of rows 2 and 3. The strokes at 150, 170 and 110
    // meet rows 4-5, 6-7 and 0-1, so no two heights overlap and each adds exactly 0.2.
    Row(130);
    EXPECT_FLOAT_EQ(0.4f, _surface.GetProgress());
    EXPECT_EQ(0, _completions);
    EXPECT_FALSE(_surface.IsCompleted());

    Row(170);
    // Going from 0.4 to 0.6 crosses the threshold of 0.5, which fires completion.
    EXPECT_FLOAT_EQ(0.6f, _surface.GetProgress());
    EXPECT_EQ(1, _completions);
    EXPECT_TRUE(_surface.IsCompleted());

    // More scratching reports progress but completes only once.
    Row(110);
    EXPECT_FLOAT_EQ(0.8f, _surface.GetProgress());
    EXPECT_EQ(1, _completions);
    ASSERT_FALSE(_progress.empty());
    for (std::size_t i = 1; i < _progress.size(); ++i) {
        EXPECT_LT(_progress[i - 1], _progress[i]) << "each report follows new erasing";
    }
    EXPECT_FLOAT_EQ(0.8f, _progress.back());

    // Scratching erased cells again reports nothing.
    const std::size_t reports = _progress.size();
    Row(150);
    EXPECT_EQ(reports, _progress.size());
}

TEST_F(ScratchSurfaceTest, ResetCoversTheCardAndRearmsCompletion) {
    Row(130);
    Row(150);
    Row(170);
    ASSERT_EQ(1, _completions);
    const std::uint64_t revision = _surface.GetMaskRevision();
    const std::size_t reports = _progress.size();

    _surface.Reset();
    EXPECT_FLOAT_EQ(0.0f, _surface.GetProgress());
    EXPECT_FALSE(_surface.IsCompleted());
    // The revision has to change on a reset too, since the mask contents do, although no progress
    // event is sent for it.
    EXPECT_NE(revision, _surface.GetMaskRevision());
    for (std::uint8_t cell : _surface.GetMask()) {
        ASSERT_EQ(ScratchSurface::Covered, cell);
    }
    EXPECT_EQ(reports, _progress.size());

    Row(130);
    Row(150);
    Row(170);
    // The same three strokes reach 0.6 again, and the second completion shows that Reset rearmed
    // the event.
    EXPECT_EQ(2, _completions);
}

TEST_F(ScratchSurfaceTest, DisabledSurfaceIgnoresDrags) {
    struct Case {
        const char* Name;
        void (*Disable)(ScratchSurface&);
        void (*Enable)(ScratchSurface&);
    };
    // Three independent switches, each of which must block scratching by itself and give it back
    // when turned on again.
    const Case cases[] = {
        {"input", [](ScratchSurface& s) { s.SetInputEnabled(false); },
         [](ScratchSurface& s) { s.SetInputEnabled(true); }},
        {"card", [](ScratchSurface& s) { s.SetCardEnabled(false); },
         [](ScratchSurface& s) { s.SetCardEnabled(true); }},
        {"component", [](ScratchSurface& s) { s.SetEnabled(false); },
         [](ScratchSurface& s) { s.SetEnabled(true); }},
    };
    for (const Case& test : cases) {
        // The case before leaves the card at 0.2 with reports recorded, so both are cleared first.
        _surface.Reset();
        _progress.clear();
        test.Disable(_surface);
        Row(150);
        EXPECT_FLOAT_EQ(0.0f, _surface.GetProgress()) << test.Name;
        EXPECT_TRUE(_progress.empty()) << test.Name;

        test.Enable(_surface);
        Row(150);
        EXPECT_FLOAT_EQ(0.2f, _surface.GetProgress()) << test.Name;
    }
}

TEST_F(ScratchSurfaceTest, SwitchedOffMidStrokeDoesNotJoinTheGap) {
    Down({110, 150});
    StepFrame();
    _surface.SetInputEnabled(false);
    Move({200, 150});
    StepFrame();
    _surface.SetInputEnabled(true);
    // The pointer was last seen by the enabled surface at x = 110. Joining that point to 290 would
    // erase cell 10, which lies at x 200 to 210; only the cells around the new position may go.
    Move({290, 150});
    StepFrame();
    Up({290, 150});
    StepFrame();
    EXPECT_EQ(ScratchSurface::Erased, _surface.GetCell(0, 4));
    EXPECT_EQ(ScratchSurface::Covered, _surface.GetCell(10, 4)) << "nothing erased while switched off";
    EXPECT_EQ(ScratchSurface::Erased, _surface.GetCell(19, 4));
}

TEST_F(ScratchSurfaceTest, StrokesAreConvertedThroughTheCamera) {
    SceneObject& cameraObject = GetWorld().CreateObject("GuiCamera");
    // A moved and turned camera makes the conversion depend on its pose, so treating screen pixels
    // as world positions would miss the cells.
    cameraObject.GetTransform().SetPositionAndRotation(
        {1, 2, 3}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    Camera& camera = cameraObject.AddComponent<Camera>();
    Canvas& canvas = MakeCanvas("CameraCanvas");
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(50);
    // Sits above the fixture's card, which ends at y = 200, so the taps cannot land on that one.
    Image& card = MakeBox("Board", canvas.GetTransform(), 100, 300, 200, 100);
    ScratchSurface& surface = card.GetSceneObject().AddComponent<ScratchSurface>();
    surface.SetMaskSize({20, 10});
    // A brush of size zero still erases the cell under the pointer, so two taps clear exactly two
    // cells.
    surface.SetBrushSize(0.0f);
    surface.SetCamera(&camera);
    EXPECT_EQ(&camera, surface.GetCamera());

    // 5 pixels in from the corner is the centre of cell (0, 0); the second tap, at (195, 95) on
    // the card, is the centre of cell (19, 9).
    Tap({105, 305});
    Tap({295, 395});
    EXPECT_EQ(ScratchSurface::Erased, surface.GetCell(0, 0));
    EXPECT_EQ(ScratchSurface::Erased, surface.GetCell(19, 9));
    EXPECT_FLOAT_EQ(2.0f / 200.0f, surface.GetProgress());
}

} // namespace
