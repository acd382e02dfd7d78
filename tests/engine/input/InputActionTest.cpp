/*
 * Checks how input actions read keyboard, mouse and on-screen controls, frame by frame. Tests
 * change device state directly, and Step() runs a frame that first samples it; actions answer from
 * that sample, so a change shows only after the next Step(). FrameProbe reads actions from inside
 * a frame, while TestStick feeds values through a control path. The WorldFixture base supplies the
 * world, the stepping and the log whose errors are counted.
 */
#include "engine/input/InputAction.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenControl.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

// An on-screen control whose value the test sets, as a stick's drag would.
class TestStick final : public OnScreenControl {
public:
    // Makes the base class's send callable from a test.
    void Send(const Vector2& value) { SendValueToControl(value); }
};

// Runs a test's code in the components' frame callback, as a script's Tick would.
class FrameProbe final : public Component {
public:
    std::function<void()> Action;
    // Asks for the frame callback, which is what gets OnFrame() called.
    unsigned FrameCallbacks() const override { return FrameCallback; }

protected:
    void OnFrame() override {
        // An empty Action is allowed, so a test can silence the probe by assigning nullptr.
        if (Action) {
            Action();
        }
    }
};

class InputActionTest : public WorldFixture {
protected:
    // The WorldFixture base is constructed before these members, so its set-up has run by the time
    // Current() is called.
    InputActionTest() : _actions(InputActionAsset::MakePlayerDefaults()), _input(InputSystem::Current()) {}

    // The result is dereferenced unchecked, so the name must be one that the player defaults
    // contain.
    InputAction& Action(std::string_view name) { return *_actions->FindAction(name); }
    KeyboardState& Keyboard() { return _input.GetKeyboard(); }

    std::unique_ptr<InputActionAsset> _actions;
    InputSystem& _input;
};

TEST_F(InputActionTest, PressAndReleaseInsideOneFrameStillReadPressedThisFrame) {
    InputAction& jump = Action(InputActionAsset::Jump);
    // The key is already up again when the frame samples it. The action must still report both
    // edges for that frame, though IsPressed() is false.
    Keyboard().Press(Key::Space);
    Keyboard().Release(Key::Space);
    EXPECT_FALSE(jump.WasPressedThisFrame()); // nothing is read before the sample
    Step();
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    EXPECT_FALSE(jump.IsPressed());
    Step();
    EXPECT_FALSE(jump.WasPressedThisFrame());
    EXPECT_FALSE(jump.WasReleasedThisFrame());

    // Held: pressed in the first frame only, pressed throughout, released once.
    Keyboard().Press(Key::Space);
    Step();
    EXPECT_TRUE(jump.WasPressedThisFrame());
    Step();
    EXPECT_FALSE(jump.WasPressedThisFrame());
    EXPECT_TRUE(jump.IsPressed());
    Keyboard().Release(Key::Space);
    Step();
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    EXPECT_FALSE(jump.IsPressed());
}

TEST_F(InputActionTest, EveryReaderOfAFrameSeesTheSample) {
    InputAction& use = Action(InputActionAsset::Use);
    std::vector<bool> seen;
    FrameProbe& probe = GetWorld().CreateObject("Probe").AddComponent<FrameProbe>();
    // In the first frame both reads give false, before and after the key goes down, because the
    // sample is already taken. The second frame's single read gives true.
    probe.Action = [&] {
        seen.push_back(use.WasPressedThisFrame());
        // A key that goes down during the frame shows from the next sample on.
        Keyboard().Press(Key::F);
        seen.push_back(use.WasPressedThisFrame());
    };
    Step();
    // Replaced so that the second frame only reads and does not press the key again.
    probe.Action = [&] { seen.push_back(use.WasPressedThisFrame()); };
    Step();
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));

    // Another binding held throughout hides a click of this one.
    probe.Action = nullptr;
    // F is still down from the probe, so the action is already pressed and the mouse button adds
    // no new press.
    _input.GetMouse().SetButton(MouseButton::Left, true);
    Step();
    EXPECT_FALSE(use.WasPressedThisFrame());
    // The mouse button still holds the action, so letting go of F is no release either.
    Keyboard().Release(Key::F);
    Step();
    EXPECT_FALSE(use.WasReleasedThisFrame());
    EXPECT_TRUE(use.IsPressed());
}

TEST_F(InputActionTest, KeyboardKeysMakeTheMoveVector) {
    struct Case {
        std::string Label;
        std::vector<Key> Keys;
        Vector2 Expected;
    };
    // W and D give (1, 1), which is scaled to length 1: each part becomes 1/√2, about 0.707.
    const float diagonal = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {"none", {}, {0, 0}},
        {"W", {Key::W}, {0, 1}},
        {"S", {Key::S}, {0, -1}},
        {"A", {Key::A}, {-1, 0}},
        {"W and D", {Key::W, Key::D}, {diagonal, diagonal}},
        {"A and D cancel", {Key::A, Key::D}, {0, 0}},
        {"down arrow", {Key::DownArrow}, {0, -1}},
        {"left arrow and W", {Key::LeftArrow, Key::W}, {0, 1}}, // equal lengths: the first binding wins
    };
    InputAction& move = Action(InputActionAsset::Move);
    for (const Case& c : cases) {
        for (Key key : c.Keys) {
            Keyboard().Press(key);
        }
        Step();
        const Vector2 value = move.ReadValue<Vector2>();
        EXPECT_NEAR(value.x, c.Expected.x, 1e-6f) << c.Label;
        EXPECT_NEAR(value.y, c.Expected.y, 1e-6f) << c.Label;
        // Released without a step of its own; the next case's Step() samples these releases
        // together with its new presses, so no key carries over.
        for (Key key : c.Keys) {
            Keyboard().Release(key);
        }
    }
}

TEST_F(InputActionTest, MouseDeltaIsSummedPerFrame) {
    InputAction& look = Action(InputActionAsset::Look);
    // The two movements add up to (3 + 2, 1 - 4) = (5, -3). The second step has no movement and
    // must read zero, as the sum does not carry over.
    _input.GetMouse().AddDelta({3, 1});
    _input.GetMouse().AddDelta({2, -4});
    Step();
    EXPECT_EQ(look.ReadVector2(), Vector2(5, -3));
    Step();
    EXPECT_EQ(look.ReadVector2(), Vector2(0, 0));
}

TEST_F(InputActionTest, OnScreenControlsWriteTheVirtualDeviceByPath) {
    InputAction stick("Move", InputActionType::Value, {InputBinding::Control("<VirtualJoystick>/stick")});
    InputAction music("Music", InputActionType::Button, {InputBinding::Control("<Gamepad>/buttonNorth")});
    TestStick& joystick = GetWorld().CreateObject("Joystick").AddComponent<TestStick>();
    joystick.SetControlPath("<VirtualJoystick>/stick");
    TestStick& button = GetWorld().CreateObject("MusicButton").AddComponent<TestStick>();
    button.SetControlPath("<gamepad>/BUTTONNORTH"); // names match without regard to case

    FrameProbe& probe = GetWorld().CreateObject("Probe").AddComponent<FrameProbe>();
    std::vector<Vector2> seen;
    probe.Action = [&] {
        seen.push_back(stick.ReadVector2());
        // Sends in the first frame only. The probe has read (0, 0) by then and sees the sent value
        // in the second frame.
        if (seen.size() == 1) {
            // Two writes in one frame: applied in order at the next front-end phase, the last wins.
            joystick.Send({1, 0});
            joystick.Send({0.3f, 0.4f});
            button.Send({1, 0});
        }
    };
    Step(2);
    EXPECT_EQ(seen, (std::vector<Vector2>{{0, 0}, {0.3f, 0.4f}}));
    // The button's write arrived in the second frame's sample, the latest one, so it still counts
    // as pressed in this frame.
    EXPECT_TRUE(music.WasPressedThisFrame());
    EXPECT_FLOAT_EQ(music.ReadFloat(), 1.0f);

    // Hiding a control zeroes it from the next frame on.
    joystick.GetSceneObject().SetActive(false);
    Step();
    EXPECT_EQ(stick.ReadVector2(), Vector2(0, 0));
}

TEST_F(InputActionTest, MalformedPathsAreReportedOnceAndReadNothing) {
    TestStick& broken = GetWorld().CreateObject("Broken").AddComponent<TestStick>();
    // The device name lacks its angle brackets. Switching the object off and on again, and then
    // sending, must not log the error a second time.
    broken.SetControlPath("VirtualJoystick/stick");
    broken.GetSceneObject().SetActive(false);
    broken.GetSceneObject().SetActive(true);
    broken.Send({1, 1});
    EXPECT_EQ(_log.Count(LogLevel::Error), 1u);

    // This path names a device but no control, which adds the second error and leaves the action
    // without anything to read.
    InputAction action("Bad", InputActionType::Button, {InputBinding::Control("<Keyboard>")});
    Keyboard().Press(Key::Space);
    Step();
    EXPECT_FALSE(action.IsPressed());
    EXPECT_EQ(_log.Count(LogLevel::Error), 2u);

    // A space inside the device name and an empty device name are both rejected.
    EXPECT_FALSE(InputControlPath::Parse("<Key board>/space"));
    EXPECT_FALSE(InputControlPath::Parse("<>/space"));
    // "Pointer" is read as the mouse, and the parsed name comes out in lower case.
    EXPECT_EQ(InputControlPath::Parse("<Pointer>/delta")->ToString(), "<mouse>/delta");
}

TEST_F(InputActionTest, DisabledActionsReadNothing) {
    InputAction& jump = Action(InputActionAsset::Jump);
    Keyboard().Press(Key::Space);
    Step();
    // Disabling takes effect at once, without a step, although Space is still held.
    _actions->SetEnabled(false);
    EXPECT_FALSE(jump.IsPressed());
    jump.Enable();
    // Enabling is immediate too: the held key reads as pressed with no new sample.
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_THROW(_actions->AddAction("Jump", InputActionType::Button), std::invalid_argument);
}

} // namespace
