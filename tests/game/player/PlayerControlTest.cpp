/*
 * Tests the two components that turn input into motion. PlayerControl scales the look gains of the
 * first-person camera by the sensitivity setting, while PlayerMovement turns a stick vector into
 * the velocity of the navigation agent and jumps by moving the child model. Both are attached
 * through the addParts callback of MakePlayer, so they exist before the player begins.
 */
#include "game/player/PlayerControl.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/player/PlayerFixture.h"

using namespace Game;

namespace {

class PlayerControlTest : public PlayerFixture {
protected:
    // Walking and jumping act on different objects: the agent on the root carries the ground
    // velocity, and the model child carries the height. The agent speed of 4 and the jump height
    // of 3 are the numbers the tests below expect.
    PlayerMovement& MakeWalker() {
        MakePlayer(true, [this](Engine::SceneObject& object) {
            _agent = &object.AddComponent<Engine::NavMeshAgent>();
            _agent->SetSpeed(4.0f);
            _model = &GetWorld().CreateObject("Model", &object.GetTransform()).GetTransform();
            _movement = &object.AddComponent<PlayerMovement>();
            _movement->Setup(_model, 3.0f);
        });
        return *_movement;
    }

    Engine::NavMeshAgent* _agent = nullptr;
    Engine::Transform* _model = nullptr;
    PlayerMovement* _movement = nullptr;
};

TEST_F(PlayerControlTest, LookGainsFollowTheSensitivityFromTheirAuthoredValues) {
    PlayerControl* control = nullptr;
    MakePlayer(true, [&](Engine::SceneObject& object) {
        _firstPerson->SetAxisGain(Engine::PovAxis::Horizontal, 0.2f);
        _firstPerson->SetAxisGain(Engine::PovAxis::Vertical, 0.1f);
        control = &object.AddComponent<PlayerControl>();
        control->Setup(nullptr, _firstPerson, false);
    });
    // The cases run in sequence on one camera to show that gains do not compound. After
    // sensitivity 2 gives 0.2 * 2 = 0.4, sensitivity 0.5 must give 0.2 * 0.5 = 0.1 and not 0.4 *
    // 0.5 = 0.2.
    const struct {
        float Sensitivity, Horizontal, Vertical;
    } cases[] = {{2.0f, 0.4f, 0.2f}, {0.5f, 0.1f, 0.05f}, {1.0f, 0.2f, 0.1f}};
    for (const auto& c : cases) {
        SettingsDataBlock::Sensitivity()->SetValue(c.Sensitivity);
        EXPECT_FLOAT_EQ(_firstPerson->GetAxisGain(Engine::PovAxis::Horizontal), c.Horizontal)
            << c.Sensitivity;
        EXPECT_FLOAT_EQ(_firstPerson->GetAxisGain(Engine::PovAxis::Vertical), c.Vertical) << c.Sensitivity;
    }
}

TEST_F(PlayerControlTest, AStoredSensitivityAppliesAtCreation) {
    // Set before the player exists, so no later change of the setting can apply it: the gain of
    // 0.2 * 3 = 0.6 has to come from creation itself.
    SettingsDataBlock::Sensitivity()->SetValue(3.0f);
    MakePlayer(true, [&](Engine::SceneObject& object) {
        _firstPerson->SetAxisGain(Engine::PovAxis::Horizontal, 0.2f);
        object.AddComponent<PlayerControl>().Setup(nullptr, _firstPerson, false);
    });
    EXPECT_FLOAT_EQ(_firstPerson->GetAxisGain(Engine::PovAxis::Horizontal), 0.6f);
}

TEST_F(PlayerControlTest, AnyStickInputWalksAtFullSpeedAlongTheCamerasGroundHeading) {
    PlayerMovement& movement = MakeWalker();
    // Stick length does not scale speed: 0.01 already gives the full 4, while 0.000001 counts as
    // no input. Yaw 90 turns forward into +x. At pitch 45 the z speed stays 4 and does not shrink
    // to about 2.83, because the heading is flattened and normalized again.
    const struct {
        Engine::Vector2 Stick;
        float Yaw, Pitch;
        Engine::Vector3 Velocity;
    } cases[] = {
        {{0.01f, 0.0f}, 0.0f, 0.0f, {4.0f, 0.0f, 0.0f}},     {{0.0f, 1.0f}, 90.0f, 0.0f, {4.0f, 0.0f, 0.0f}},
        {{0.0f, 0.3f}, 0.0f, 45.0f, {0.0f, 0.0f, 4.0f}},     {{0.0f, 0.0f}, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f}},
        {{0.000001f, 0.0f}, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        _firstPerson->SetYawPitch(c.Yaw, c.Pitch);
        movement.Move(c.Stick);
        const Engine::Vector3 velocity = _agent->GetVelocity();
        EXPECT_NEAR(velocity.x, c.Velocity.x, 1e-4f) << c.Yaw << " " << c.Pitch;
        EXPECT_NEAR(velocity.y, c.Velocity.y, 1e-4f) << c.Yaw << " " << c.Pitch;
        EXPECT_NEAR(velocity.z, c.Velocity.z, 1e-4f) << c.Yaw << " " << c.Pitch;
    }
}

TEST_F(PlayerControlTest, AJumpRisesTheModelByTheJumpHeightAndCannotBeRepeatedInTheAir) {
    PlayerMovement& movement = MakeWalker();
    Step(2);
    ASSERT_TRUE(movement.IsGrounded()) << "the first frames settle the model";
    const float gravity = Engine::PhysicsWorld::Of(GetWorld()).GetGravity().y;

    movement.Jump();
    // Take-off speed follows v = sqrt(2 * g * h) with h = 3, hence the 6. With a gravity of 9.81
    // it would be about 7.67.
    EXPECT_FLOAT_EQ(movement.VerticalVelocity().y, std::sqrt(6.0f * std::fabs(gravity)));
    float peak = 0.0f;
    Step();
    // Read after one frame of gravity, so a second jump that took effect would put the speed back
    // to its take-off value and be noticed.
    const float speedInTheAir = movement.VerticalVelocity().y;
    movement.Jump();
    EXPECT_EQ(movement.VerticalVelocity().y, speedInTheAir);
    // The limit of 200 frames makes a model that never lands fail the test instead of hanging it.
    for (int i = 0; i < 200 && !movement.IsGrounded(); ++i) {
        peak = std::max(peak, _model->GetLocalPosition().y);
        Step();
    }
    // The height is sampled once per frame, so the highest sample can miss the true top slightly;
    // the tolerance covers that.
    EXPECT_NEAR(peak, 3.0f, 0.1f);
    EXPECT_TRUE(movement.IsGrounded());
    EXPECT_EQ(_model->GetLocalPosition(), Engine::Vector3(0.0f));
}

} // namespace
