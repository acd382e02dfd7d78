#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "game/common/ControlGuiButton.h"
#include "game/common/ControlGuiDrag.h"
#include "game/common/ControlGuiJoystick.h"
#include "game/common/ControlGuiOnScreenButton.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace Game;
using UiTests::ExpectNear;

namespace {

// An 800 x 600 overlay at 160 dpi with the player's actions bound to the virtual controls.
class ControlGuiTest : public UiTests::UiFixture {
protected:
    ControlGuiTest() : _canvas(MakeCanvas()) {
        _actions.AddAction(std::string(InputActionAsset::Move), InputActionType::Value,
                           {InputBinding::Control("<VirtualJoystick>/stick")});
        _actions.AddAction(std::string(InputActionAsset::Look), InputActionType::Value,
                           {InputBinding::Control("<VirtualJoystick>/look")});
        _actions.AddAction(std::string(InputActionAsset::Jump), InputActionType::Button,
                           {InputBinding::Control("<VirtualJoystick>/jump")});
    }
    ~ControlGuiTest() override { Screen::SetDpi(160.0f); }

    Vector2 Read(std::string_view action) const { return _actions.FindAction(action)->ReadVector2(); }

    // A stick over the screen's left half: its rectangle's origin is the screen's bottom-left corner,
    // the pad starts at (100, 100) and the knob sits at the pad's centre.
    ControlGuiJoystick& MakeStick() {
        Image& area = MakeBox("Stick", _canvas.GetTransform(), 0, 0, 400, 600);
        _pad = &MakeRect("Pad", area.GetTransform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {200, 200});
        _knob = &MakeRect("Knob", _pad->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                          {60, 60});
        auto& stick = area.GetSceneObject().AddComponent<ControlGuiJoystick>();
        stick.SetBackground(_pad);
        stick.SetHandle(_knob);
        stick.SetControlPath("<VirtualJoystick>/stick");
        StepFrame();
        return stick;
    }
    Vector2 PadPosition() const { return Vector2(_pad->GetTransform().GetLocalPosition()); }
    Vector2 KnobPosition() const { return Vector2(_knob->GetTransform().GetLocalPosition()); }

    Canvas& _canvas;
    InputActionAsset _actions;
    RectTransform* _pad = nullptr;
    RectTransform* _knob = nullptr;
};

TEST_F(ControlGuiTest, StickFollowsTheFingerWithinItsRangeAndRecentresOnRelease) {
    MakeStick();
    Down({150, 150});
    StepFrame();
    ExpectNear({150, 150}, PadPosition());
    ExpectNear({0, 0}, KnobPosition());
    ExpectNear({0, 0}, Read(InputActionAsset::Move));

    // Inside the range the knob is under the finger and the value is its share of the range.
    Move({180, 130});
    StepFrame();
    ExpectNear({30, -20}, KnobPosition());
    ExpectNear({0.6f, -0.4f}, Read(InputActionAsset::Move));

    // 80 units out along (0.6, 0.8): the knob stops at 50 and the value has length 1.
    Move({198, 214});
    StepFrame();
    ExpectNear({30, 40}, KnobPosition());
    ExpectNear({0.6f, 0.8f}, Read(InputActionAsset::Move));
    EXPECT_NEAR(1.0f, glm::length(Read(InputActionAsset::Move)), 1e-4f);

    // The pad goes back to where it began, not to where the touch put it.
    Up({198, 214});
    StepFrame();
    ExpectNear({100, 100}, PadPosition());
    ExpectNear({0, 0}, KnobPosition());
    ExpectNear({0, 0}, Read(InputActionAsset::Move));
}

TEST_F(ControlGuiTest, LookDragSendsEachMovementForOneFrameOnly) {
    Image& area = MakeBox("Look", _canvas.GetTransform(), 400, 0, 400, 600);
    auto& look = area.GetSceneObject().AddComponent<ControlGuiDrag>();
    look.SetMultiple(2.0f);
    look.SetControlPath("<VirtualJoystick>/look");
    StepFrame();

    for (const float dpi : {160.0f, 0.0f}) {
        SCOPED_TRACE(dpi);
        // An unknown density reads as the fallback, never as a division by zero.
        Screen::SetDpi(dpi);
        Down({500, 300});
        StepFrame();
        // 80 pixels at 160 dpi are half an inch; the gain doubles it.
        Move({580, 300});
        StepFrame();
        ExpectNear({0, 0}, Read(InputActionAsset::Look));
        StepFrame();
        ExpectNear({1.0f, 0.0f}, Read(InputActionAsset::Look));
        // The finger stays down without moving: zero from the next frame on.
        StepFrame();
        ExpectNear({0, 0}, Read(InputActionAsset::Look));
        StepFrame();
        ExpectNear({0, 0}, Read(InputActionAsset::Look));
        Up({580, 300});
        Step(3, Frame);
        ExpectNear({0, 0}, Read(InputActionAsset::Look));
    }
}

TEST_F(ControlGuiTest, ButtonsReportPressAndRelease) {
    Image& jump = MakeBox("Jump", _canvas.GetTransform(), 600, 0, 100, 100);
    jump.GetSceneObject().AddComponent<ControlGuiOnScreenButton>().SetControlPath("<VirtualJoystick>/jump");
    Image& use = MakeBox("Use", _canvas.GetTransform(), 700, 0, 100, 100);
    int downs = 0;
    use.GetSceneObject().AddComponent<ControlGuiButton>().EventPointerDown().Add(
        Delegate<>::From([&downs] { ++downs; }, &downs, nullptr));
    StepFrame();

    Down({650, 50});
    Down({750, 50}, 1);
    StepFrame();
    EXPECT_TRUE(_actions.FindAction(InputActionAsset::Jump)->WasPressedThisFrame());
    EXPECT_EQ(1, downs);
    StepFrame();
    EXPECT_TRUE(_actions.FindAction(InputActionAsset::Jump)->IsPressed());

    Up({650, 50});
    Up({750, 50}, 1);
    StepFrame();
    EXPECT_TRUE(_actions.FindAction(InputActionAsset::Jump)->WasReleasedThisFrame());
    EXPECT_FALSE(_actions.FindAction(InputActionAsset::Jump)->IsPressed());
    EXPECT_EQ(1, downs);
}

} // namespace
