/*
 * Checks how bodies move under gravity, forces, drag, constraints and kinematic moves, and how
 * body and transform stay in step. The tests place crates, change them, advance by fixed steps of
 * 0.02 seconds and compare the result with values worked out by hand. Moves come from two sides:
 * through the body, or through the transform, which the body picks up in the next step. The last
 * test runs one scene in two fresh worlds and compares the raw bits.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, BoxFallsAndComesToRestOnTheFloor) {
    MakeFloor();
    Rigidbody& crate = MakeCrate("Crate", {0.0f, 3.0f, 0.0f});
    StepFixed(10);
    EXPECT_LT(crate.GetTransform().GetPosition().y, 3.0f) << "it falls";
    EXPECT_LT(crate.GetVelocity().y, -1.0f);

    // Together with the first 10 steps this is 3 seconds, enough to land and settle. The crate is
    // 1 high and the floor's top is at y = 0, so its centre rests at 0.5.
    StepFixed(140);
    const Vector3 resting = crate.GetTransform().GetPosition();
    EXPECT_NEAR(resting.y, 0.5f, 0.02f) << "it lies on the floor's top face";
    EXPECT_NEAR(resting.x, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(crate.GetVelocity()), 0.0f, 0.05f);
    EXPECT_EQ(crate.GetPosition(), resting) << "the transform follows the body";

    StepFixed(200);
    EXPECT_TRUE(crate.IsSleeping()) << "a body at rest falls asleep";
    EXPECT_NEAR(crate.GetTransform().GetPosition().y, resting.y, 0.01f);
}

struct ForceCase {
    const char* Name;
    ForceMode Mode;
    // Chooses both the call, AddTorque or AddForce, and the velocity that is read back.
    bool Torque;
    // Velocity (or angular velocity) right after the call and after one step, body of mass 2.
    float AtOnce;
    float AfterStep;
};

class RigidbodyForceTest : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RigidbodyForceTest, ChangesVelocityAsTheModeSays) {
    const ForceCase& test = GetParam();
    Rigidbody& body = MakeCrate("Body", {0.0f, 10.0f, 0.0f});
    body.SetMass(2.0f);
    body.SetUseGravity(false);
    // Drag on the spin would shrink it in every step and spoil the exact values expected for the
    // torque cases.
    body.SetAngularDrag(0.0f);
    const Vector3 push(10.0f, 0.0f, 0.0f);
    if (test.Torque) {
        body.AddTorque(push, test.Mode);
    } else {
        body.AddForce(push, test.Mode);
    }
    auto read = [&] { return test.Torque ? body.GetAngularVelocity().x : body.GetVelocity().x; };
    EXPECT_NEAR(read(), test.AtOnce, 1e-4f);
    StepFixed();
    EXPECT_NEAR(read(), test.AfterStep, 1e-4f);
    // Nothing is added before this step. If the push of the Force case stayed in effect, the
    // velocity would now read 0.2 and not 0.1.
    StepFixed();
    EXPECT_NEAR(read(), test.AfterStep, 1e-4f) << "forces last one step";
}

// The push is 10, the mass 2 and the step 0.02. Force gives 10 / 2 x 0.02 = 0.1 and Acceleration
// ignores the mass, 10 x 0.02 = 0.2. Impulse gives 10 / 2 = 5 and VelocityChange the full 10, both
// with no time factor. Linear Force and Acceleration wait for the step, so they read 0 at first,
// while an angular Acceleration shows at once.
INSTANTIATE_TEST_SUITE_P(
    Modes, RigidbodyForceTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, false, 0.0f, 0.1f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, false, 0.0f, 0.2f},
                      ForceCase{"Impulse", ForceMode::Impulse, false, 5.0f, 5.0f},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, false, 10.0f, 10.0f},
                      ForceCase{"TorqueAcceleration", ForceMode::Acceleration, true, 0.2f, 0.2f},
                      ForceCase{"TorqueVelocityChange", ForceMode::VelocityChange, true, 10.0f, 10.0f}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RigidbodyTest, DragConstraintsAndGravityShapeTheMotion) {
    Rigidbody& dragged = MakeCrate("Dragged", {0.0f, 10.0f, 0.0f});
    dragged.SetUseGravity(false);
    dragged.SetDrag(5.0f);
    dragged.SetVelocity({11.0f, 0.0f, 0.0f});
    StepFixed();
    // The factor is 1 / (1 + 5 x 0.02) = 1 / 1.1, which turns 11 into 10.
    EXPECT_NEAR(dragged.GetVelocity().x, 10.0f, 1e-3f) << "scaled by 1 / (1 + drag x step)";

    Rigidbody& frozen = MakeCrate("Frozen", {5.0f, 10.0f, 0.0f});
    frozen.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    frozen.SetVelocity({1.0f, 3.0f, 0.0f});
    frozen.AddTorque({0.0f, 0.0f, 50.0f}, ForceMode::Impulse);
    StepFixed(10);
    EXPECT_FLOAT_EQ(frozen.GetPosition().y, 10.0f) << "no fall, and the velocity along y was dropped";
    // The free axis still moves: 10 steps of 0.02 at speed 1 add 0.2 to x.
    EXPECT_NEAR(frozen.GetPosition().x, 5.2f, 1e-4f);
    EXPECT_EQ(frozen.GetRotation(), Quat::Identity());

    _physics.SetGravity({0.0f, 0.0f, 9.81f});
    EXPECT_EQ(_physics.GetGravity(), Vector3(0.0f, 0.0f, 9.81f));
    // Created after the gravity change, so its whole velocity comes from the new vector: 50 steps
    // of 0.02 make the one second.
    Rigidbody& falling = MakeCrate("Sideways", {-5.0f, 10.0f, 0.0f});
    StepFixed(50);
    EXPECT_NEAR(falling.GetVelocity().z, 9.81f, 1e-3f) << "one second of the new gravity";
    EXPECT_NEAR(falling.GetPosition().y, 10.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsMovePositionAndItsTransform) {
    Rigidbody& mover = MakeCrate("Mover", {0.0f, 0.0f, 0.0f}, true);
    StepFixed();
    // Both calls only set a target; the next step carries the body there and derives its velocity
    // from the distance covered, here 1 / 0.02 = 50.
    mover.MovePosition({1.0f, 0.0f, 0.0f});
    mover.MoveRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(mover.GetTransform().GetPosition(), Vector3(0.0f)) << "the move happens in the step";
    StepFixed();
    EXPECT_NEAR(mover.GetTransform().GetPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Quat::Angle(mover.GetTransform().GetRotation(), Quat::Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.01f);
    EXPECT_NEAR(mover.GetVelocity().x, 1.0f / FixedStep, 0.01f)
        << "a kinematic body reads its sweep's velocity";

    // A script moving the transform moves the body (and its collider) by the next step.
    mover.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    StepFixed();
    EXPECT_EQ(mover.GetPosition(), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(glm::length(mover.GetVelocity()), 0.0f) << "a teleport carries no velocity";
    // The near face is at 5 - 0.5 = 4.5, which is 9.5 from the ray's start. The earlier quarter
    // turn does not matter for a cube.
    const auto hit = _physics.Raycast({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->Distance, 9.5f, 1e-4f) << "the collider moved with it";
    EXPECT_EQ(hit->Rigidbody, Handle<Rigidbody>(mover));
}

TEST_F(RigidbodyTest, DynamicBodyMovedFromOutsideKeepsItsVelocity) {
    Rigidbody& ball = MakeCrate("Ball", {0.0f, 10.0f, 0.0f});
    ball.SetUseGravity(false);
    ball.SetVelocity({0.0f, 0.0f, 1.0f});
    StepFixed(5);
    // The next step first takes over the new place and then moves on with the old velocity, so z
    // ends at 3 + 0.02 and not at exactly 3.
    ball.GetTransform().SetPosition({3.0f, 3.0f, 3.0f});
    StepFixed();
    EXPECT_NEAR(ball.GetPosition().x, 3.0f, 1e-5f);
    EXPECT_NEAR(ball.GetPosition().z, 3.0f + FixedStep, 1e-5f);
    EXPECT_NEAR(ball.GetVelocity().z, 1.0f, 1e-5f);

    // Setting the position on the body writes the transform in the same call, unlike a move of the
    // transform, which waits for the step.
    ball.SetPosition({-1.0f, 0.0f, 0.0f});
    EXPECT_EQ(ball.GetTransform().GetPosition(), Vector3(-1.0f, 0.0f, 0.0f)) << "Position teleports at once";
}

TEST_F(RigidbodyTest, TimeScaleZeroStopsTheSimulation) {
    MakeFloor();
    Rigidbody& crate = MakeCrate("Crate", {0.0f, 5.0f, 0.0f});
    StepFixed(5);
    const Vector3 before = crate.GetPosition();
    Time::SetTimeScale(0.0f);
    // The frames still run, but scaled by zero they add no simulated time, so body and transform
    // must stay exactly equal to their old values.
    Step(30, FixedStep);
    EXPECT_EQ(crate.GetPosition(), before);
    EXPECT_EQ(crate.GetTransform().GetPosition(), before);
    // The scale is set on Time and not on this world, so it goes back to 1 before the crate is
    // expected to fall again.
    Time::SetTimeScale(1.0f);
    StepFixed();
    EXPECT_LT(crate.GetPosition().y, before.y);
}

// A pile of turned boxes tumbling onto a floor, as positions and rotations after two seconds.
std::vector<float> TumbleOnce(World& world) {
    SceneObject& floor = world.CreateObject("Floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        SceneObject& object = world.CreateObject("Box");
        // Box 5, for example, starts at (0.6, 6.5, 0.2), turned by 35, 55 and 3 degrees.
        // Everything depends on the index alone, so both runs build the same scene in the same
        // order.
        object.GetTransform().SetPosition({0.3f * static_cast<float>(i % 3),
                                           1.0f + 1.1f * static_cast<float>(i),
                                           0.2f * static_cast<float>(i % 2)});
        object.GetTransform().SetRotation(
            Quat::Euler(7.0f * static_cast<float>(i), 11.0f * static_cast<float>(i), 3.0f));
        object.AddComponent<BoxCollider>();
        bodies.push_back(&object.AddComponent<Rigidbody>());
    }
    world.StepFrames(100, 0.02f);
    std::vector<float> state;
    for (const Rigidbody* body : bodies) {
        const Vector3 p = body->GetPosition();
        const Quaternion q = body->GetRotation();
        // Seven floats for each body, in creation order, so 84 for the twelve boxes.
        state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return state;
}

TEST_F(RigidbodyTest, TheSameSceneTwiceGivesBitIdenticalResults) {
    const std::vector<float> first = TumbleOnce(GetWorld());
    // The old world is destroyed before the new one is built; assigning straight away would
    // construct the second while the first still existed.
    _world.reset();
    _world = std::make_unique<World>();
    const std::vector<float> second = TumbleOnce(GetWorld());
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing floats, which would accept 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

} // namespace
