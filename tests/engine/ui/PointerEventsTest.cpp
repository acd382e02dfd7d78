/*
 * Feeds made-up pointer input into the UI event system and checks which objects receive which
 * calls, in what order. Input queued with Down, Move and Up takes effect at the next StepFrame, so
 * where the frames fall is part of a test's meaning. Probe components append "Object.Event"
 * strings to the shared log, and tests compare that log with an expected sequence, clearing it
 * between phases. Raycast results, stored pointer data, button clicks and the engine log are
 * checked alongside it. Box coordinates and pointer positions are used one to one, with y growing
 * upwards.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

using Calls = std::vector<std::string>;

// Throws from its pointer-down callback, so a test can see what one failing component does to the
// other handlers of the same press.
class Thrower : public Component, public IPointerDownHandler {
    ENGINE_OBJECT_TYPE(Thrower, "Tests.Thrower", Component)
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("handler failed"); }
};

// Gives the tests one canvas to build under and name-based views of raycast results, so an
// expectation can list object names instead of comparing pointers.
class PointerEventsTest : public UiFixture {
protected:
    PointerEventsTest() : _canvas(MakeCanvas()) {}

    Transform& Root() { return _canvas.GetTransform(); }
    // The names of the objects hit at a point, topmost first.
    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : Events().RaycastAll(point)) {
            names.push_back(hit.Object->GetName());
        }
        return names;
    }
    // "none" stands for an empty hit list, so no box in these tests may carry that name.
    std::string TopHit(Vector2 point) {
        const auto names = HitNames(point);
        return names.empty() ? "none" : names.front();
    }

    Canvas& _canvas;
};

// Changes one hit-testing rule at a time on two overlapping boxes. Most steps undo the previous
// change first, so a new step must start from the state it expects.
TEST_F(PointerEventsTest, HitsFollowDrawOrderGroupsAndMasks) {
    // Front covers 100..200 on both axes and lies inside Back's 0..400, so (150, 150) is in both,
    // (50, 50) in Back alone and (500, 500) in neither.
    Image& back = MakeBox("Back", Root(), 0, 0, 400, 400);
    Image& front = MakeBox("Front", Root(), 100, 100, 100, 100);
    EXPECT_EQ((std::vector<std::string>{"Front", "Back"}), HitNames({150, 150}));
    EXPECT_EQ("Back", TopHit({50, 50}));
    EXPECT_EQ("none", TopHit({500, 500}));

    front.SetRaycastTarget(false);
    EXPECT_EQ("Back", TopHit({150, 150}));
    front.SetRaycastTarget(true);

    // Sibling order is draw order.
    front.GetTransform().SetAsFirstSibling();
    EXPECT_EQ("Back", TopHit({150, 150}));
    front.GetTransform().SetAsLastSibling();

    // A canvas sorted higher draws over one made later.
    Canvas& popup = MakeCanvas("Popup");
    MakeBox("Veil", popup.GetTransform(), 0, 0, 800, 600);
    EXPECT_EQ("Veil", TopHit({150, 150}));
    // Popup's later creation put Veil on top; a sorting order of -1 now moves the whole canvas
    // beneath the first one.
    popup.SetSortingOrder(-1);
    EXPECT_EQ("Front", TopHit({150, 150}));

    // A group that does not block raycasts lets hits through; one that is only not interactable
    // still catches them.
    CanvasGroup& group = front.GetSceneObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_EQ("Front", TopHit({150, 150}));
    group.SetBlocksRaycasts(false);
    EXPECT_EQ("Back", TopHit({150, 150}));
    // Blocking is still switched off in the group, so Front coming back shows that a disabled
    // group has no say at all.
    group.SetEnabled(false);
    EXPECT_EQ("Front", TopHit({150, 150}));

    // A mask clips its descendants to its rectangle.
    popup.GetSceneObject().SetActive(false);
    // Window spans x 500..600, while Poster starts 50 further left and spans 450..650. At x 460 a
    // point is on Poster but outside the mask, and Back ends at 400, so nothing is left to hit.
    // The popup had to be deactivated first, as its 800 x 600 Veil would have caught that point.
    Image& window = MakeBox("Window", Root(), 500, 100, 100, 100);
    // With Window itself out of the raycast, a hit inside it can come from Poster alone.
    window.SetRaycastTarget(false);
    window.GetSceneObject().AddComponent<RectMask>();
    MakeBox("Poster", window.GetTransform(), -50, 0, 200, 100);
    EXPECT_EQ("Poster", TopHit({550, 150}));
    EXPECT_EQ("none", TopHit({460, 150}));
    EXPECT_EQ("Back", TopHit({390, 150}));
    window.GetSceneObject().GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ("Poster", TopHit({460, 150}));
    (void)back;
}

// The icon handles presses but not drags, and its parent panel handles both. One touch therefore
// ends up with two targets: the icon for the press and the panel for the drag.
TEST_F(PointerEventsTest, EventsGoToTheNearestHandlerOfEachKind) {
    Image& panel = MakeBox("Panel", Root(), 0, 0, 400, 400);
    panel.GetSceneObject().AddComponent<PressProbe>();
    DragProbe& panelDrag = panel.GetSceneObject().AddComponent<DragProbe>();
    Image& icon = MakeBox("Icon", panel.GetTransform(), 10, 10, 50, 50);
    icon.GetSceneObject().AddComponent<PressProbe>();

    Down({20, 20});
    StepFrame();
    // Enter reaches the icon and then its parent, because the pointer is inside both. Down stops
    // at the first object that handles it, so there is no Panel.Down.
    EXPECT_EQ((Calls{"Icon.Enter", "Panel.Enter", "Icon.Down", "Panel.InitDrag"}), _calls.Calls());
    const PointerEventData* data = Events().GetPointerEventData(0);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(&icon.GetSceneObject(), data->PointerPress.Get());
    EXPECT_EQ(&panel.GetSceneObject(), data->PointerDrag.Get());
    EXPECT_EQ(&icon.GetSceneObject(), data->RawPointerPress.Get());
    EXPECT_TRUE(Events().IsPointerOverUi(0));

    // A disabled handler is passed over.
    _calls.Clear();
    Up({20, 20});
    // The release must be processed before the probes are disabled, or Icon.Up and Icon.Click
    // would be missing from the log.
    StepFrame();
    panelDrag.SetEnabled(false);
    icon.GetSceneObject().GetComponent<PressProbe>()->SetEnabled(false);
    // The icon's image is still what the ray hits, but with its probe disabled the search for a
    // handler climbs to the panel, which now gets the press and the click. The disabled drag probe
    // explains why no Panel.InitDrag appears.
    Tap({20, 20});
    EXPECT_EQ((Calls{"Icon.Up", "Icon.Click", "Icon.Exit", "Panel.Exit", "Panel.Enter", "Panel.Down",
                     "Panel.Up", "Panel.Click", "Panel.Exit"}),
              _calls.Calls());
    // A lifted touch is forgotten.
    EXPECT_EQ(nullptr, Events().GetPointerEventData(0));
}

// A spans x 0..100 and B spans 200..300, so x 250 is over B and x 60 is back over A.
TEST_F(PointerEventsTest, ClickOnlyWhenReleasedOverThePressedObject) {
    MakeBox("A", Root(), 0, 0, 100, 100).GetSceneObject().AddComponent<PressProbe>();
    MakeBox("B", Root(), 200, 0, 100, 100).GetSceneObject().AddComponent<PressProbe>();

    Down({50, 50});
    Move({250, 50});
    Up({250, 50});
    StepFrame();
    // All three inputs fall into one frame and are still handled in order. The release goes to A,
    // which holds the press, although the pointer is over B; that mismatch is why A.Click is
    // absent. B.Exit follows because a lifted touch hovers over nothing.
    EXPECT_EQ((Calls{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}), _calls.Calls());

    // Out and back in before the release still clicks.
    _calls.Clear();
    Down({50, 50});
    StepFrame();
    Move({250, 50});
    StepFrame();
    Move({60, 50});
    StepFrame();
    Up({60, 50});
    StepFrame();
    EXPECT_EQ(
        (Calls{"A.Enter", "A.Down", "A.Exit", "B.Enter", "B.Exit", "A.Enter", "A.Up", "A.Click", "A.Exit"}),
        _calls.Calls());
}

// The first pause is 10 steps of 0.01 s, about 0.1 s, and the next tap counts as 2. The second is
// about 0.4 s, long enough for the count to start again at 1.
TEST_F(PointerEventsTest, QuickPressesOnOneObjectCountUp) {
    PressProbe& probe = MakeBox("A", Root(), 0, 0, 100, 100).GetSceneObject().AddComponent<PressProbe>();
    Tap({50, 50});
    EXPECT_EQ(1, probe.LastClickCount);
    Step(10, 0.01f);
    Tap({50, 50});
    EXPECT_EQ(2, probe.LastClickCount);
    Step(40, 0.01f);
    Tap({50, 50});
    EXPECT_EQ(1, probe.LastClickCount);
}

// Front covers the lower-left quarter of Behind, so a tap at (50, 50) could reach either button.
// The two counters tell a click that was swallowed from one that fell through.
TEST_F(PointerEventsTest, NotInteractableGroupsBlockClicksWithoutLettingThemThrough) {
    int behindClicks = 0;
    int frontClicks = 0;
    Button& behind = MakeBox("Behind", Root(), 0, 0, 200, 200).GetSceneObject().AddComponent<Button>();
    behind.GetOnClick().AddListener(Delegate<>::From([&] { ++behindClicks; }));
    Image& frontImage = MakeBox("Front", Root(), 0, 0, 100, 100);
    Button& front = frontImage.GetSceneObject().AddComponent<Button>();
    front.GetOnClick().AddListener(Delegate<>::From([&] { ++frontClicks; }));
    CanvasGroup& group = frontImage.GetSceneObject().AddComponent<CanvasGroup>();

    Tap({50, 50});
    EXPECT_EQ(1, frontClicks);
    group.SetInteractable(false);
    EXPECT_FALSE(front.IsInteractable());
    Tap({50, 50});
    EXPECT_EQ(1, frontClicks);
    EXPECT_EQ(0, behindClicks);
    // Now the ray passes through Front, and the tap lands on Behind for the first time.
    group.SetBlocksRaycasts(false);
    Tap({50, 50});
    EXPECT_EQ(1, frontClicks);
    EXPECT_EQ(1, behindClicks);
    // Here the button's own flag is off while the group allows everything again. Front still
    // catches the ray, so neither counter moves.
    front.SetInteractable(false);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    Tap({50, 50});
    EXPECT_EQ(1, frontClicks);
    EXPECT_EQ(1, behindClicks);
}

// Pairs a screen density with the drag distance in pixels expected for it.
struct ThresholdCase {
    float Dpi;
    float ThresholdPixels;
};

TEST_F(PointerEventsTest, DragStartsPastAThresholdScaledByDensity) {
    MakeBox("Area", Root(), 0, 0, 800, 600).GetSceneObject().AddComponent<DragProbe>();
    // Unknown density (0) uses the documented fallback of 160 dpi.
    const ThresholdCase cases[] = {{160, 10}, {320, 20}, {0, 10}, {480, 30}};
    // The threshold grows in proportion to density: 10 pixels at 160 dpi gives 10 * 320 / 160 = 20
    // at 320 and 30 at 480.
    for (const ThresholdCase& c : cases) {
        SCOPED_TRACE(c.Dpi);
        Screen::SetDpi(c.Dpi);
        EXPECT_FLOAT_EQ(c.ThresholdPixels, Events().GetDragThresholdPixels());
        _calls.Clear();
        Down({100, 100});
        StepFrame();
        // One pixel short of the threshold, the press has announced a possible drag but has not
        // begun one.
        Move({100 + c.ThresholdPixels - 1, 100});
        StepFrame();
        EXPECT_EQ((Calls{"Area.InitDrag"}), _calls.Calls());
        // One pixel past it, the drag begins. The first delta is 2,0, the step from threshold - 1
        // to threshold + 1 since the previous frame, and not the full distance from the press.
        Move({100 + c.ThresholdPixels + 1, 100});
        StepFrame();
        EXPECT_EQ((Calls{"Area.InitDrag", "Area.BeginDrag", "Area.Drag 2,0"}), _calls.Calls());
        Up({100 + c.ThresholdPixels + 1, 100});
        StepFrame();
        EXPECT_EQ("Area.EndDrag", _calls.Calls().back());
    }
}

// The button and the scroll area compete for one touch. Once the pointer passes the threshold, the
// scroll area wins and the item's press is ended early.
TEST_F(PointerEventsTest, AScrollAreaTakingTheDragEndsThePressWithoutAClick) {
    Image& viewport = MakeBox("Viewport", Root(), 0, 0, 300, 300);
    ScrollRect& scroll = viewport.GetSceneObject().AddComponent<ScrollRect>();
    RectTransform& content =
        MakeRect("Content", viewport.GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // Without inertia the content stays where the drag left it, so its position can be checked
    // exactly after the release.
    scroll.SetInertia(false);
    Image& item = MakeRect("Item", content.GetTransform(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 100})
                      .GetSceneObject()
                      .AddComponent<Image>();
    Button& button = item.GetSceneObject().AddComponent<Button>();
    item.GetSceneObject().AddComponent<PressProbe>();
    int clicks = 0;
    button.GetOnClick().AddListener(Delegate<>::From([&] { ++clicks; }));

    // The item covers y 200..300 of the screen.
    Down({150, 250});
    StepFrame();
    // A move of 15 is past the threshold. Item.Up arrives at once, while the finger is still down,
    // and no Item.Click comes with it. The pointer is still over the item, which leaves the button
    // highlighted and not pressed.
    Move({150, 265});
    StepFrame();
    EXPECT_EQ((Calls{"Item.Enter", "Item.Down", "Item.Up"}), _calls.Calls());
    EXPECT_EQ(SelectionState::Highlighted, button.GetCurrentSelectionState());
    Move({150, 285});
    StepFrame();
    Up({150, 285});
    StepFrame();
    EXPECT_EQ(0, clicks);
    EXPECT_EQ((Calls{"Item.Enter", "Item.Down", "Item.Up", "Item.Exit"}), _calls.Calls());
    // The content has moved 285 - 265 = 20: scrolling is measured from where the drag began, not
    // from the press at 250.
    EXPECT_NEAR(20, content.GetAnchoredPosition().y, 1e-3f);

    // Switched off, the scroll area leaves the press to the button.
    scroll.SetEnabled(false);
    // The item now covers y 220..320 because the content moved up by 20, so both 250 and 265 are
    // still on it. With no active drag handler, the same 15 pixel move no longer cancels the
    // click.
    Down({150, 250});
    StepFrame();
    Move({150, 265});
    StepFrame();
    Up({150, 265});
    StepFrame();
    EXPECT_EQ(1, clicks);
}

// Two touches with ids 0 and 1 work at once on the left and right halves, as with a movement stick
// and a look area.
TEST_F(PointerEventsTest, EachPointerKeepsItsOwnTargets) {
    DragProbe& stick = MakeBox("Stick", Root(), 0, 0, 400, 600).GetSceneObject().AddComponent<DragProbe>();
    // Stick begins dragging at any movement, while Look keeps the normal threshold, which its move
    // of 40 exceeds.
    stick.WithoutThreshold = true;
    MakeBox("Look", Root(), 400, 0, 400, 600).GetSceneObject().AddComponent<DragProbe>();

    Down({100, 100}, 0);
    Down({600, 100}, 1);
    StepFrame();
    Move({110, 100}, 0);
    Move({600, 140}, 1);
    StepFrame();
    EXPECT_EQ((Calls{"Stick.InitDrag", "Look.InitDrag", "Stick.BeginDrag", "Stick.Drag 10,0",
                     "Look.BeginDrag", "Look.Drag 0,40"}),
              _calls.Calls());

    _calls.Clear();
    Up({110, 100}, 0);
    Move({600, 150}, 1);
    StepFrame();
    EXPECT_EQ((Calls{"Stick.EndDrag", "Look.Drag 0,10"}), _calls.Calls());
    EXPECT_EQ(nullptr, Events().GetPointerEventData(0));
    // Lifting pointer 0 dropped its data alone. The assertion stops the test here because the next
    // line dereferences the data of pointer 1.
    ASSERT_NE(nullptr, Events().GetPointerEventData(1));
    EXPECT_TRUE(Events().GetPointerEventData(1)->Dragging);
}

// Three moves queued in one frame give one Drag: x goes 100, 105, 112, 115 for a sum of 15, and y
// goes 100, 100, 103, 97 for a sum of -3.
TEST_F(PointerEventsTest, MovesOfAFrameArriveAsOneDragWithTheSummedDelta) {
    DragProbe& area = MakeBox("Area", Root(), 0, 0, 800, 600).GetSceneObject().AddComponent<DragProbe>();
    area.WithoutThreshold = true;
    Down({100, 100});
    StepFrame();
    _calls.Clear();
    Move({105, 100});
    Move({112, 103});
    Move({115, 97});
    StepFrame();
    EXPECT_EQ((Calls{"Area.BeginDrag", "Area.Drag 15,-3"}), _calls.Calls());
    _calls.Clear();
    // A frame without movement must not send a Drag with a zero delta.
    StepFrame();
    EXPECT_TRUE(_calls.Calls().empty());

    // A release inside the frame delivers the moves before it.
    Move({120, 97});
    Move({130, 97});
    // From 115 to 130 the pending delta is 15,0. It has to arrive before EndDrag, or the handler
    // would lose the last stretch of the movement.
    Up({130, 97});
    StepFrame();
    EXPECT_EQ((Calls{"Area.Drag 15,0", "Area.EndDrag"}), _calls.Calls());
}

// The panel is no raycast target, so it gets Enter and Exit purely as the parent of A and B. Going
// from A to B stays inside the panel and causes no Panel.Exit; that comes when the pointer reaches
// x 700, outside both children.
TEST_F(PointerEventsTest, MouseHoverFollowsTheHierarchy) {
    Image& panel = MakeBox("Panel", Root(), 0, 0, 400, 400);
    panel.SetRaycastTarget(false);
    panel.GetSceneObject().AddComponent<PressProbe>();
    MakeBox("A", panel.GetTransform(), 0, 0, 100, 100).GetSceneObject().AddComponent<PressProbe>();
    MakeBox("B", panel.GetTransform(), 200, 0, 100, 100).GetSceneObject().AddComponent<PressProbe>();
    // The mouse uses the id -1, while the touches in these tests use 0 and 1.
    const int mouse = -1;
    Move({50, 50}, mouse);
    StepFrame();
    Move({250, 50}, mouse);
    StepFrame();
    Move({700, 50}, mouse);
    StepFrame();
    EXPECT_EQ((Calls{"A.Enter", "Panel.Enter", "A.Exit", "B.Enter", "B.Exit", "Panel.Exit"}), _calls.Calls());

    // A mouse keeps hovering after a release.
    _calls.Clear();
    Down({50, 50}, mouse);
    Up({50, 50}, mouse);
    StepFrame();
    // Unlike a touch, the released mouse gets no A.Exit or Panel.Exit.
    EXPECT_EQ((Calls{"A.Enter", "Panel.Enter", "A.Down", "A.Up", "A.Click"}), _calls.Calls());
    EXPECT_TRUE(Events().IsPointerOverUi(mouse));
}

// Thrower is added ahead of the probe on the same object. Box.Down shows that the exception is
// contained per handler, and the later calls show that the press itself carries on to a normal
// click.
TEST_F(PointerEventsTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    Image& box = MakeBox("Box", Root(), 0, 0, 100, 100);
    box.GetSceneObject().AddComponent<Thrower>();
    box.GetSceneObject().AddComponent<PressProbe>();
    Tap({50, 50});
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "handler failed"));
    EXPECT_EQ((Calls{"Box.Enter", "Box.Down", "Box.Up", "Box.Click", "Box.Exit"}), _calls.Calls());
}

} // namespace
