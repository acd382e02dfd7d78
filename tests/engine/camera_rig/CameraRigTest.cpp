/*
 * Drives a real camera through a rig in which a brain picks the live virtual camera by priority
 * and copies its state to the output, blending when the choice changes. The fixture makes the one
 * object that carries both the Camera and the CameraBrain; tests add virtual cameras and call Step
 * to let the rig act. Follow, mouse look and impulse shake feed into the same result. What a
 * virtual camera holds and what is shown can differ, during a blend or a shake.
 */
#include "engine/camera_rig/CameraRig.h"

#include <algorithm>
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera_rig/CameraBrain.h"
#include "engine/camera_rig/ImpulseListener.h"
#include "engine/camera_rig/ImpulseSource.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Moves a target in the late callback, after which the rig must still see the final position.
class LateMover final : public Component {
public:
    std::function<void()> Action;
    // Asks for the late callback, without which OnLateFrame is not among the callbacks this
    // component declares.
    unsigned FrameCallbacks() const override { return LateFrameCallback; }

protected:
    void OnLateFrame() override {
        if (Action) {
            Action();
        }
    }
};

class CameraRigTest : public WorldFixture {
protected:
    CameraRigTest() {
        SceneObject& object = GetWorld().CreateObject("Main Camera");
        // Held as plain pointers: the scene object owns both components, and the tests here leave
        // that object alive.
        _camera = &object.AddComponent<Camera>();
        _brain = &object.AddComponent<CameraBrain>();
    }

    VirtualCamera& MakeCamera(std::string_view name, int priority, const Vector3& position = Vector3(0.0f)) {
        SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        camera.SetPriority(priority);
        return camera;
    }

    Camera* _camera = nullptr;
    CameraBrain* _brain = nullptr;
};

TEST_F(CameraRigTest, HighestPriorityEnabledCameraIsLive) {
    // A cut makes the new camera's position visible after one Step, with no blend in between.
    _brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.0f});
    // The GUI camera has no brain: the rig leaves it alone.
    SceneObject& gui = GetWorld().CreateObject("GUI Camera");
    gui.GetTransform().SetPosition({0, 0, -10});
    gui.AddComponent<Camera>().SetOrthographic(true);
    VirtualCamera& low = MakeCamera("Low", 10, {1, 0, 0});
    VirtualCamera& high = MakeCamera("High", 20, {2, 0, 0});
    VirtualCamera& middle = MakeCamera("Middle", 15, {3, 0, 0});
    Step();
    EXPECT_EQ(_brain->GetLiveCamera(), &high);
    EXPECT_TRUE(high.IsLive());
    EXPECT_FALSE(low.IsLive());
    EXPECT_EQ(_brain->GetTransform().GetPosition(), Vector3(2, 0, 0));

    // A negative priority ranks the camera below the others but does not exclude it: it goes live
    // again below, once middle is disabled and low is inactive.
    high.SetPriority(-1); // the game's "off"
    Step();
    EXPECT_EQ(_brain->GetLiveCamera(), &middle);
    middle.SetEnabled(false);
    Step();
    EXPECT_EQ(_brain->GetLiveCamera(), &low);
    low.GetSceneObject().SetActive(false);
    Step();
    EXPECT_EQ(_brain->GetLiveCamera(), &high);
    EXPECT_EQ(gui.GetTransform().GetPosition(), Vector3(0, 0, -10));
}

TEST_F(CameraRigTest, AmongEqualPrioritiesTheMostRecentlyRaisedWins) {
    VirtualCamera& first = MakeCamera("First", 10);
    VirtualCamera& second = MakeCamera("Second", 10);
    // The steps build on each other, so their order matters. Raising the priority and restoring it
    // counts as a new raise even though the value ends up the same; setting an equal value does
    // not.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"enabled later", [] {}},
        {"prioritized", [&] { first.Prioritize(); }},
        {"re-enabled", [&] { second.SetEnabled(false), second.SetEnabled(true); }},
        {"priority changed back and forth", [&] { first.SetPriority(11), first.SetPriority(10); }},
        {"same priority set again raises nothing", [&] { second.SetPriority(10); }},
    };
    const VirtualCamera* expected[] = {&second, &first, &second, &first, &first};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].second();
        Step();
        EXPECT_EQ(_brain->GetLiveCamera(), expected[i]) << steps[i].first;
    }
}

TEST_F(CameraRigTest, BlendsToTheNewLiveCameraByStyleAndTime) {
    struct Case {
        CameraBlend Blend;
        // Position x of the brain a quarter second into the blend from x = 0 to x = 10.
        float QuarterX;
        // The elapsed share of the blend's time, before easing: EaseInOut over one second reports
        // 0.25 while the position has covered 0.15625 of the way.
        float QuarterProgress;
    };
    // Fifteen frames of 1/60 make 0.25 seconds. Linear over 0.5 seconds is halfway, so x = 5.
    // EaseInOut at t = 0.25 gives 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625. A cut ignores its time,
    // and a blend of zero length jumps as a cut does.
    const Case cases[] = {
        {{CameraBlendStyle::Linear, 0.5f}, 5.0f, 0.5f},
        {{CameraBlendStyle::EaseInOut, 1.0f}, 10.0f * 0.15625f, 0.25f},
        {{CameraBlendStyle::Cut, 0.5f}, 10.0f, 1.0f},
        {{CameraBlendStyle::Linear, 0.0f}, 10.0f, 1.0f},
    };
    EXPECT_EQ(CameraBlend().Style, CameraBlendStyle::EaseInOut);
    EXPECT_EQ(CameraBlend().Time, 0.5f);
    for (const Case& c : cases) {
        const std::string label = EnumToString(c.Blend.Style) + " " + std::to_string(c.Blend.Time);
        // Cutting to the start camera keeps the previous case's end position from blending into
        // this one.
        _brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.0f});
        VirtualCamera& from = MakeCamera("From", 30, {0, 0, 0});
        from.SetFieldOfView(40.0f);
        Step();
        ASSERT_EQ(_brain->GetLiveCamera(), &from) << label;
        ASSERT_EQ(_brain->GetTransform().GetPosition(), Vector3(0.0f)) << label;
        // Set before the new camera appears, so that the switch uses the blend under test.
        _brain->SetDefaultBlend(c.Blend);
        VirtualCamera& to = MakeCamera("To", 31, {10, 0, 0});
        to.SetFieldOfView(80.0f);
        Step(15, Frame);
        EXPECT_EQ(_brain->GetLiveCamera(), &to) << label;
        EXPECT_NEAR(_brain->GetCurrentState().Position.x, c.QuarterX, 1e-3f) << label;
        EXPECT_NEAR(_brain->GetBlendProgress(), c.QuarterProgress, 1e-3f) << label;
        // The field of view blends by the same eased weight as the position: in the EaseInOut case
        // it is 40 + 40 * 0.15625 = 46.25.
        EXPECT_NEAR(_camera->GetFieldOfView(), 40.0f + 40.0f * c.QuarterX / 10.0f, 1e-2f) << label;
        // With the first 15 frames this comes to 1.25 seconds, longer than the longest blend in
        // the table.
        Step(60, Frame);
        EXPECT_FALSE(_brain->IsBlending()) << label;
        EXPECT_EQ(_brain->GetTransform().GetPosition(), Vector3(10, 0, 0)) << label;
        // Both cameras must leave, or this case's priority 31 would beat the next case's start
        // camera at 30.
        from.GetSceneObject().SetActive(false);
        to.GetSceneObject().SetActive(false);
    }
}

TEST_F(CameraRigTest, PovFollowsTheLookInputThroughPerAxisGains) {
    auto actions = InputActionAsset::MakePlayerDefaults();
    VirtualCamera& pov = MakeCamera("FirstPerson", 10);
    pov.SetAim(VirtualCameraAim::Pov);
    pov.SetLookInput(actions->FindAction(InputActionAsset::Look));
    pov.SetAxisGain(PovAxis::Horizontal, 2.0f);
    pov.SetAxisGain(PovAxis::Vertical, 3.0f);
    MouseState& mouse = InputSystem::Current().GetMouse();

    mouse.AddDelta({10, 5});
    Step();
    // Yaw is 10 * 2 = 20; pitch is 5 * 3 with its sign turned, since a positive pitch looks down.
    EXPECT_FLOAT_EQ(pov.GetYaw(), 20.0f);
    EXPECT_FLOAT_EQ(pov.GetPitch(), -15.0f); // moving up looks up
    const Vector3 forward = _brain->GetTransform().Forward();
    const Vector3 expected = Quat::Euler(-15.0f, 20.0f, 0.0f) * Vector3(0, 0, 1);
    EXPECT_NEAR(glm::length(forward - expected), 0.0f, 1e-5f);

    // The gains are live settings (look sensitivity), and pitch stops at its limit.
    pov.SetAxisGain(PovAxis::Vertical, 100.0f);
    EXPECT_FLOAT_EQ(pov.GetAxisGain(PovAxis::Vertical), 100.0f);
    mouse.AddDelta({0, -10});
    // The mouse asks for 10 * 100 = 1000 degrees downward, far past the limit.
    Step();
    EXPECT_FLOAT_EQ(pov.GetPitch(), pov.GetPitchMax());

    // A camera that is not live ignores the input.
    MakeCamera("Focus", 20);
    // This Step makes the new camera live before the mouse moves; otherwise the delta could still
    // reach the first-person one.
    Step();
    mouse.AddDelta({30, 0});
    Step();
    EXPECT_FLOAT_EQ(pov.GetYaw(), 20.0f);
}

TEST_F(CameraRigTest, ForceCameraPositionUpdatesYawAndPitch) {
    auto actions = InputActionAsset::MakePlayerDefaults();
    VirtualCamera& pov = MakeCamera("FirstPerson", 10);
    pov.SetAim(VirtualCameraAim::Pov);
    pov.SetLookInput(actions->FindAction(InputActionAsset::Look));
    pov.SetAxisGain(PovAxis::Horizontal, 1.0f);
    Step();

    // The angles are taken back out of the rotation, so later mouse input continues from the
    // forced view instead of snapping to the old one.
    pov.ForceCameraPosition({1, 2, 3}, Quat::Euler(20.0f, -150.0f, 0.0f));
    EXPECT_NEAR(pov.GetYaw(), -150.0f, 1e-3f);
    EXPECT_NEAR(pov.GetPitch(), 20.0f, 1e-3f);
    InputSystem::Current().GetMouse().AddDelta({-40, 0});
    Step();
    // -150 - 40 = -190, and adding 360 gives 170.
    EXPECT_NEAR(pov.GetYaw(), 170.0f, 1e-3f); // wraps into (-180, 180]
    EXPECT_NEAR(glm::length(_brain->GetTransform().GetPosition() - Vector3(1, 2, 3)), 0.0f, 1e-5f);

    // Beyond the pitch limits the forced pitch is clamped.
    pov.ForceCameraPosition({0, 0, 0}, Quat::Euler(-85.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(pov.GetPitch(), pov.GetPitchMin());
}

TEST_F(CameraRigTest, FollowSeesTheFramesFinalPositions) {
    SceneObject& target = GetWorld().CreateObject("Player");
    LateMover& mover = target.AddComponent<LateMover>();
    VirtualCamera& follow = MakeCamera("Follow", 10);
    follow.SetFollow(&target.GetTransform());
    follow.SetFollowOffset({0, 2, -4});
    follow.SetAim(VirtualCameraAim::LookAt);
    follow.SetLookAt(&target.GetTransform());
    mover.Action = [&] { target.GetTransform().Translate({1, 0, 0}, true); };
    Step(3, Frame);
    // After three late moves the target is at x = 3, and the offset (0, 2, -4) is added to it. A
    // rig that ran before the late callback would still show x = 2.
    EXPECT_EQ(_brain->GetTransform().GetPosition(), Vector3(3, 2, -4));
    const Vector3 toTarget = glm::normalize(Vector3(0, -2, 4));
    EXPECT_NEAR(glm::length(_brain->GetTransform().Forward() - toTarget), 0.0f, 1e-5f);

    // With damping the camera closes part of the gap each frame, never overshooting.
    follow.SetFollowDamping(0.5f);
    // Stops the mover, so the gap is just the 6 units added next, from x = 3 to x = 9.
    mover.Action = nullptr;
    target.GetTransform().Translate({6, 0, 0}, true);
    Step(1, Frame);
    const float x = _brain->GetTransform().GetPosition().x;
    EXPECT_GT(x, 3.0f);
    EXPECT_LT(x, 9.0f);
    // Five seconds, ten times the damping value, closes the gap to within the tolerance.
    Step(300, Frame);
    EXPECT_NEAR(_brain->GetTransform().GetPosition().x, 9.0f, 1e-3f);
}

TEST_F(CameraRigTest, ImpulseShakesTheLiveCameraThenSettles) {
    _brain->GetSceneObject().AddComponent<ImpulseListener>();
    VirtualCamera& view = MakeCamera("View", 10, {0, 1, 0});
    SceneObject& bomb = GetWorld().CreateObject("Dynamite");
    ImpulseSource& source = bomb.AddComponent<ImpulseSource>();
    source.SetShape(ImpulseShape::Explosion);
    source.SetAmplitude(2.0f);
    source.SetDuration(0.5f);
    source.SetDissipationDistance(20.0f);
    // Makes the view live before the impulse starts, so its 0.5 seconds are counted from the
    // loop's first frame.
    Step();

    source.GenerateImpulse();
    CameraRig& rig = *CameraRig::Find(GetWorld());
    EXPECT_EQ(rig.GetImpulseCount(), 1u);
    float largest = 0.0f;
    // 29 frames last about 0.483 seconds, just short of the impulse's duration.
    for (int frame = 0; frame < 29; ++frame) {
        Step(1, Frame);
        largest = std::max(largest, glm::length(_brain->GetImpulseOffset()));
        // The shake moves only what is shown; the virtual camera keeps its place.
        EXPECT_EQ(view.GetState().Position, Vector3(0, 1, 0));
        EXPECT_EQ(rig.GetImpulseDisplacement({0, 0, 25}), Vector3(0.0f)); // beyond its reach
    }
    // The shake must be noticeable but stay within the amplitude of 2.
    EXPECT_GT(largest, 0.5f);
    EXPECT_LT(largest, 2.0f + 1e-4f);

    // Two more frames reach about 0.517 seconds. The impulse is then removed and the camera is
    // back exactly where it was, with no leftover offset.
    Step(2, Frame);
    EXPECT_EQ(rig.GetImpulseCount(), 0u);
    EXPECT_EQ(_brain->GetImpulseOffset(), Vector3(0.0f));
    EXPECT_EQ(_brain->GetTransform().GetPosition(), Vector3(0, 1, 0));

    // An impulse without duration is not registered at all, so the count stays 0 even before a
    // Step.
    source.SetDuration(0.0f);
    source.GenerateImpulse();
    EXPECT_EQ(rig.GetImpulseCount(), 0u);
}

} // namespace
