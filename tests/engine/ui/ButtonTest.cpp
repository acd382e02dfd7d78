/*
 * Drives a button with queued pointer events and checks its selection state, its tint or sprite,
 * and its click count. The fixture puts a 100 by 100 button on a canvas, with four distinct tints,
 * a 0.1 s fade and a listener that counts clicks. Pointer input is checked after a stepped frame,
 * whereas changes to a group or to the swapped sprite are checked straight after the call.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

// Compares channel by channel with a small tolerance, since colours read during a fade are
// interpolated floats.
void ExpectColor(const Color& expected, const Color& actual) {
    EXPECT_NEAR(expected.R, actual.R, 1e-4f);
    EXPECT_NEAR(expected.G, actual.G, 1e-4f);
    EXPECT_NEAR(expected.B, actual.B, 1e-4f);
    EXPECT_NEAR(expected.A, actual.A, 1e-4f);
}

class ButtonTest : public UiFixture {
protected:
    ButtonTest()
        : _canvas(MakeCanvas()), _image(MakeBox("Button", _canvas.GetTransform(), 0, 0, 100, 100)),
          _button(_image.GetSceneObject().AddComponent<Button>()) {
        ColorBlock colors;
        colors.NormalColor = Color(1, 1, 1, 1);
        colors.HighlightedColor = Color(0.8f, 0.8f, 0.8f, 1);
        colors.PressedColor = Color(0.4f, 0.4f, 0.4f, 1);
        colors.DisabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
        colors.FadeDuration = 0.1f;
        _button.SetColors(colors);
        _button.GetOnClick().AddListener(Delegate<>::From([this] { ++_clicks; }));
    }

    // Frames of 0.05 s: a fade started in one frame is halfway one frame later, done after two.
    void Half() { Step(1, 0.05f); }

    // Members are initialized in declaration order. The image needs the canvas as its parent and
    // the button is added to the image's object, so these three must keep this sequence.
    Canvas& _canvas;
    Image& _image;
    Button& _button;
    int _clicks = 0;
};

TEST_F(ButtonTest, ColorTintFollowsTheStatesOverTheFade) {
    const int mouse = -1;
    EXPECT_EQ(&_image, _button.GetTargetGraphic());
    ExpectColor(Color(1, 1, 1, 1), _image.GetCrossFadeColor());

    // The first frame delivers the pointer and starts the fade, so the colour is still 1. The
    // second reaches 0.9, halfway to 0.8, and the third completes it.
    Move({50, 50}, mouse);
    Half();
    EXPECT_EQ(SelectionState::Highlighted, _button.GetCurrentSelectionState());
    ExpectColor(Color(1, 1, 1, 1), _image.GetCrossFadeColor());
    Half();
    ExpectColor(Color(0.9f, 0.9f, 0.9f, 1), _image.GetCrossFadeColor());
    Half();
    ExpectColor(Color(0.8f, 0.8f, 0.8f, 1), _image.GetCrossFadeColor());

    // Two frames leave the press halfway: from 0.8 towards 0.4 gives 0.6.
    Events().QueuePointer(mouse, PointerPhase::Down, {50, 50});
    Half();
    Half();
    EXPECT_EQ(SelectionState::Pressed, _button.GetCurrentSelectionState());
    ExpectColor(Color(0.6f, 0.6f, 0.6f, 1), _image.GetCrossFadeColor());
    // Dragged off while held, it shows normal; back over it, pressed again.
    Move({300, 50}, mouse);
    Half();
    Half();
    Half();
    EXPECT_EQ(SelectionState::Normal, _button.GetCurrentSelectionState());
    ExpectColor(Color(1, 1, 1, 1), _image.GetCrossFadeColor());
    Move({50, 50}, mouse);
    Half();
    EXPECT_EQ(SelectionState::Pressed, _button.GetCurrentSelectionState());
    // Released over the button, the press counts as one click, and the mouse still hovers, so the
    // state is highlighted rather than normal.
    Events().QueuePointer(mouse, PointerPhase::Up, {50, 50});
    Half();
    EXPECT_EQ(SelectionState::Highlighted, _button.GetCurrentSelectionState());
    EXPECT_EQ(1, _clicks);

    // This fade starts at the call and not inside a frame, so two frames are enough to finish it.
    _button.SetInteractable(false);
    Half();
    Half();
    EXPECT_EQ(SelectionState::Disabled, _button.GetCurrentSelectionState());
    ExpectColor(Color(0.5f, 0.5f, 0.5f, 0.5f), _image.GetCrossFadeColor());
    // The tint multiplies the colour; groups multiply the alpha.
    _image.SetColor(Color(1, 0, 0, 1));
    _image.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // Red is 1 * 0.5 from the tint. Alpha is 1 * 0.5 from the tint * 0.5 from the group, which
    // gives 0.25.
    ExpectColor(Color(0.5f, 0, 0, 0.25f), _image.GetDrawColor());
}

TEST_F(ButtonTest, FadesRunOnUnscaledTime) {
    // With scaled time stopped, the usual three frames must still complete the highlight.
    Time::SetTimeScale(0);
    Move({50, 50}, -1);
    Half();
    Half();
    Half();
    ExpectColor(Color(0.8f, 0.8f, 0.8f, 1), _image.GetCrossFadeColor());
}

TEST_F(ButtonTest, AGroupThatStopsInteractionDisablesTheButtonAtOnce) {
    CanvasGroup& group = _canvas.GetSceneObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    // No frame has run yet: the state follows the group directly, and only the tint needs the two
    // frames below.
    EXPECT_EQ(SelectionState::Disabled, _button.GetCurrentSelectionState());
    Half();
    Half();
    ExpectColor(Color(0.5f, 0.5f, 0.5f, 0.5f), _image.GetCrossFadeColor());
    _button.Press();
    EXPECT_EQ(0, _clicks);

    // A group below that ignores its parents lets the button work again.
    CanvasGroup& own = _image.GetSceneObject().AddComponent<CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(SelectionState::Normal, _button.GetCurrentSelectionState());
    _button.Press();
    EXPECT_EQ(1, _clicks);
}

TEST_F(ButtonTest, SpriteSwapShowsTheStateSprite) {
    Sprite normal;
    Sprite pressed;
    Sprite disabled;
    _image.SetSprite(&normal);
    SpriteState sprites;
    sprites.PressedSprite = &pressed;
    sprites.DisabledSprite = &disabled;
    _button.SetSpriteState(sprites);
    _button.SetTransition(SelectableTransition::SpriteSwap);

    Down({50, 50});
    StepFrame();
    EXPECT_EQ(&pressed, _image.GetActiveSprite());
    Up({50, 50});
    StepFrame();
    // No highlighted sprite is set and the lifted touch left: the image's own sprite.
    EXPECT_EQ(&normal, _image.GetActiveSprite());
    EXPECT_EQ(1, _clicks);
    _button.SetInteractable(false);
    EXPECT_EQ(&disabled, _image.GetActiveSprite());
    // Disabling the component removes the swapped sprite although the button is still not
    // interactable.
    _button.SetEnabled(false);
    EXPECT_EQ(&normal, _image.GetActiveSprite());
}

} // namespace
