/*
 * Drags, releases and wheels a vertical list and follows the content's anchored y over the frames.
 * DragThrough leaves the pointer down, so a test queues Up itself when it wants to see what
 * happens after the release. The cases cover coasting, the elastic pull past an edge, hard
 * clamping and the normalized position. With a 1000-tall list in a 200-tall viewport, y runs from
 * 0 at the top of the list to 800 at its end.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

class ScrollRectTest : public UiFixture {
protected:
    // A 200 x 200 viewport at (100, 100) over a 1000-tall list whose top starts at the viewport's top.
    ScrollRectTest()
        : _canvas(MakeCanvas()), _viewport(MakeBox("Viewport", _canvas.GetTransform(), 100, 100, 200, 200)),
          _scroll(_viewport.GetSceneObject().AddComponent<ScrollRect>()),
          _content(
              MakeRect("Content", _viewport.GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000})) {
        _scroll.SetContent(&_content);
        _scroll.SetHorizontal(false);
    }

    float ContentY() { return _content.GetAnchoredPosition().y; }

    // Presses at y 150 and moves past the threshold (the drag starts there), then to each y in turn,
    // one frame per move.
    void DragThrough(const std::vector<float>& ys) {
        Down({200, 150});
        StepFrame();
        Move({200, ys.front() > 150 ? 180.0f : 120.0f});
        StepFrame();
        for (float y : ys) {
            Move({200, y});
            StepFrame();
        }
    }

    // Members are initialized in this order, and the constructor builds each of the later ones
    // from an earlier one, so the order must stay.
    Canvas& _canvas;
    Image& _viewport;
    ScrollRect& _scroll;
    RectTransform& _content;
};

TEST_F(ScrollRectTest, ReleasedContentCoastsAndSlowsDown) {
    DragThrough({210, 240, 270, 300});
    // The drag counts from 180, so ending at 300 moves the content by 120.
    EXPECT_NEAR(120, ContentY(), 1e-3f);
    const float released = _scroll.GetVelocity().y;
    EXPECT_GT(released, 500);

    Up({200, 300});
    StepFrame();
    const float decay = std::pow(0.135f, Frame);
    EXPECT_NEAR(released * decay, _scroll.GetVelocity().y, 1e-2f);
    // The velocity is reduced before it moves the content, so even the first frame after the
    // release uses the reduced value.
    EXPECT_NEAR(120 + released * decay * Frame, ContentY(), 1e-2f);
    float previous = ContentY();
    StepFrame();
    EXPECT_NEAR(released * decay * decay, _scroll.GetVelocity().y, 1e-2f);
    EXPECT_GT(ContentY(), previous);

    Step(300, Frame);
    // An exact zero: a fading velocity has to be cut off at some point, or the content would creep
    // on.
    EXPECT_EQ(0, _scroll.GetVelocity().y);
    previous = ContentY();
    StepFrame();
    EXPECT_EQ(previous, ContentY());
    // It came to rest inside the list: the coast is about v / ln(1 / rate) long.
    EXPECT_NEAR(120 + released / std::log(1 / 0.135f), ContentY(), 0.05f * released);
}

TEST_F(ScrollRectTest, ElasticContentResistsAndSpringsBack) {
    for (bool inertia : {false, true}) {
        SCOPED_TRACE(inertia);
        _scroll.SetInertia(inertia);
        _content.SetAnchoredPosition({0, 0});
        // Pulled 100 down past the top edge, it follows by less.
        DragThrough({20});
        const float pulled = ContentY();
        // The pull is 120 - 20 = 100. The formula gives 200 * (1 - 1 / 1.275), so the content
        // follows by about 43.
        EXPECT_NEAR(-200 * (1 - 1 / (100 * 0.55f / 200 + 1)), pulled, 1e-2f);
        Up({200, 20});
        float previous = pulled;
        for (int frame = 0; frame < 120; ++frame) {
            StepFrame();
            EXPECT_LE(ContentY(), 1e-3f);
            // With inertia the release speed may first carry the content further out, so a steady
            // return is required only without it.
            if (!inertia) {
                EXPECT_GE(ContentY(), previous - 1e-4f);
            }
            previous = ContentY();
        }
        EXPECT_NEAR(0, ContentY(), 0.01f);
        EXPECT_EQ(0, _scroll.GetVelocity().y);
    }
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdge) {
    _scroll.SetMovementType(ScrollMovementType::Clamped);
    DragThrough({20});
    EXPECT_FLOAT_EQ(0, ContentY());
    // Not stepped here, so this release and the next press are handled in the same frame.
    Up({200, 20});
    // The far end holds too.
    DragThrough({400, 700, 1000, 1300});
    EXPECT_FLOAT_EQ(800, ContentY());
}

TEST_F(ScrollRectTest, NormalizedPositionAndWheel) {
    std::vector<Vector2> reported;
    _scroll.GetOnValueChanged().AddListener(
        Delegate<Vector2>::From([&](Vector2 position) { reported.push_back(position); }));
    StepFrame();
    EXPECT_FLOAT_EQ(1, _scroll.GetVerticalNormalizedPosition());
    // Normalized 1 is the top of the list and 0 its end, opposite to the direction of the anchored
    // y.
    _scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(800, ContentY());
    StepFrame();
    ASSERT_EQ(1u, reported.size());
    ExpectNear({0, 0}, reported.back());
    _scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(400, ContentY());
    StepFrame();
    // A second frame without a change must not add a report.
    StepFrame();
    EXPECT_EQ(2u, reported.size());

    _scroll.SetScrollSensitivity(20);
    // One notch of -1 at a sensitivity of 20 moves the content by +20, further down the list, from
    // 400 to 420.
    Events().QueueScroll(-1, {200, 150}, {0, -1});
    StepFrame();
    EXPECT_FLOAT_EQ(420, ContentY());
    EXPECT_NEAR(1 - 420.0f / 800, _scroll.GetVerticalNormalizedPosition(), 1e-5f);
}

} // namespace
