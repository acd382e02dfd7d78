/*
 * Checks the turning and the arrival of a walking component on its own, without a bot. Turning is
 * tested by one direct RotateTo call per table row, which uses the time of the frame stepped just
 * before it. Arrival is tested by stepping frames until the path has been walked.
 */
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "tests/game/bot/BotFixture.h"

namespace {

// A walking front with its agent and no bot, so that nothing else turns it (100 degrees per
// second, the code default).
Game::BotMovement& MakeMovement(Engine::World& world, const Engine::Vector3& position) {
    Engine::SceneObject& object = world.CreateObject("Walker");
    object.GetTransform().SetPosition(position);
    object.AddComponent<Engine::NavMeshAgent>().SetStoppingDistance(0.05f);
    return object.AddComponent<Game::BotMovement>();
}

// Heading in degrees, whatever the height: 0 along +z, 90 along +x, negative toward -x.
float Yaw(const Engine::Transform& transform) {
    const Engine::Vector3 forward = transform.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

struct TurnCase {
    const char* Name;
    float StartYaw;
    Engine::Vector3 Direction;
    float EndYaw;
    // What RotateTo returns. It describes the heading before the turn: going from 85 to 90 degrees
    // ends on the target and still gives false.
    bool WasFacing;
};

} // namespace

class BotTurnTest : public BotFixture, public ::testing::WithParamInterface<TurnCase> {};

// One frame of 0.1 s: at most 10 degrees.
TEST_P(BotTurnTest, TurnsAtMostTheSpeedTowardTheFlatHeading) {
    const TurnCase& c = GetParam();
    Game::BotMovement& movement = MakeMovement(GetWorld(), {});
    Step(1, 0.1f);
    // Set after the step, so that the step cannot disturb the starting heading.
    movement.GetTransform().SetRotation(Engine::Quat::AngleAxis(c.StartYaw, Engine::Vec::Up));
    EXPECT_EQ(movement.RotateTo(c.Direction), c.WasFacing);
    EXPECT_NEAR(Yaw(movement.GetTransform()), c.EndYaw, 1e-3f);
}

// A direction with no horizontal part means world forward, yaw 0, and not the current heading:
// from 30 degrees one call leads to 20, and from -5 the limit of 10 is enough to reach 0.
INSTANTIATE_TEST_SUITE_P(
    Headings, BotTurnTest,
    ::testing::Values(TurnCase{"Facing", 0.0f, {0.0f, 0.0f, 2.0f}, 0.0f, true},
                      TurnCase{"WithinATenthOfADegree", 0.05f, {0.0f, 0.0f, 1.0f}, 0.0f, true},
                      TurnCase{"LimitedBySpeed", 0.0f, {1.0f, 0.0f, 0.0f}, 10.0f, false},
                      TurnCase{"NeverOvershoots", 85.0f, {1.0f, 0.0f, 0.0f}, 90.0f, false},
                      TurnCase{"HeightIgnored", 0.0f, {1.0f, 5.0f, 0.0f}, 10.0f, false},
                      TurnCase{"VerticalMeansForward", 30.0f, {0.0f, -1.0f, 0.0f}, 20.0f, false},
                      TurnCase{"NoneMeansForward", -5.0f, {0.0f, 0.0f, 0.0f}, 0.0f, false}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.Name); });

TEST_F(BotFixture, ArrivalNeedsAComputedCompletePathWalkedWhileNotStopped) {
    Game::BotMovement& movement = MakeMovement(GetWorld(), {0.0f, 0.0f, 0.0f});
    Step(1, Frame);
    movement.MoveTo({2.0f, 0.0f, 0.0f});
    EXPECT_FALSE(movement.IsReachedDestination()) << "pending";
    bool reached = false;
    // The cap of 200 frames makes a walk that does not arrive fail the test instead of looping
    // forever.
    for (int frame = 0; frame < 200 && !reached; ++frame) {
        Step(1, Frame);
        reached = movement.IsReachedDestination();
    }
    EXPECT_TRUE(reached);
    movement.Stop();
    EXPECT_FALSE(movement.IsReachedDestination()) << "stopped";
    movement.MoveTo({2.0f, 0.0f, 0.0f});
    EXPECT_FALSE(movement.Agent()->IsStopped());

    // There is no mesh under this walker, so it gets no complete path; standing one unit from its
    // goal must not count as arrival.
    Game::BotMovement& lost = MakeMovement(GetWorld(), {100.0f, 0.0f, 100.0f});
    Step(1, Frame);
    lost.MoveTo({101.0f, 0.0f, 100.0f});
    Step(2, Frame);
    EXPECT_FALSE(lost.IsReachedDestination()) << "off every mesh";
}
