/*
 * Checks the throw preview against arcs small enough to work out by hand. The fixture puts a
 * Trajectory and the LineRenderer it draws into on one object; a test calls Show with a speed,
 * then reads the points back from the line and the collision from Hit. Steps last 0.1 s and
 * gravity is 10, so the vertical speed changes by a round 1 per step.
 */
#include "game/player/Trajectory.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/WorldFixture.h"

using namespace Game;

namespace {

class TrajectoryTest : public WorldFixture {
protected:
    TrajectoryTest() {
        Engine::SceneObject& object = GetWorld().CreateObject("Trajectory");
        _line = &object.AddComponent<Engine::LineRenderer>();
        _trajectory = &object.AddComponent<Trajectory>();
        _trajectory->Setup(_line, 0.1f, 100, 0xFFFFFFFFu);
        Engine::PhysicsWorld::Of(GetWorld()).SetGravity({0.0f, -10.0f, 0.0f});
    }
    Engine::SceneObject& MakeWall(const Engine::Vector3& position, const std::string& tag) {
        Engine::SceneObject& wall = GetWorld().CreateObject("Wall");
        wall.SetTag(tag);
        wall.GetTransform().SetPosition(position);
        wall.AddComponent<Engine::BoxCollider>().SetSize({4.0f, 4.0f, 0.2f});
        // A frame runs after the collider is added, so the wall is in place before a test calls
        // Show.
        Step();
        return wall;
    }

    Engine::LineRenderer* _line = nullptr;
    Trajectory* _trajectory = nullptr;
};

TEST_F(TrajectoryTest, AnOpenPathDrawsEveryPointOfTheBallisticArc) {
    _trajectory->Show(5.0f);
    EXPECT_FALSE(_trajectory->Hit().has_value());
    ASSERT_EQ(_line->GetPositionCount(), 100u);
    EXPECT_TRUE(_line->IsEnabled());
    EXPECT_EQ(_line->GetPosition(0), Engine::Vector3(0.0f));
    // After one step of 0.1 s: v = (0, -1, 5), p = (0, -0.1, 0.5).
    EXPECT_NEAR(_line->GetPosition(1).y, -0.1f, 1e-5f);
    EXPECT_NEAR(_line->GetPosition(1).z, 0.5f, 1e-5f);
}

TEST_F(TrajectoryTest, APathEndsAtTheFirstColliderItMeets) {
    Engine::SceneObject& wall = MakeWall({0.0f, 0.0f, 1.05f}, "Enemy");
    _trajectory->Show(5.0f);
    ASSERT_TRUE(_trajectory->Hit().has_value());
    EXPECT_EQ(&_trajectory->Hit()->Collider->GetSceneObject(), &wall);
    // Steps of 0.5 would put points at z 0, 0.5 and 1.0. The wall is 0.2 thick around 1.05, so its
    // near face at 0.95 cuts the second step short.
    ASSERT_EQ(_line->GetPositionCount(), 3u) << "origin, one open step, then the hit point";
    EXPECT_NEAR(_line->GetPosition(2).z, 0.95f, 1e-3f);

    _trajectory->Hide();
    EXPECT_FALSE(_line->IsEnabled());
}

TEST_F(TrajectoryTest, ATiltedPreviewStillFallsTowardTheWorldsGround) {
    // Pointed straight up, a throw must come back down along the same vertical line.
    _trajectory->GetTransform().SetRotation(Engine::Quat::Euler(-90.0f, 0.0f, 0.0f));
    _trajectory->Show(5.0f);
    // Line points are local to the tilted object, so the last one is turned into world space
    // before it is compared.
    const Engine::Vector3 last = _trajectory->GetTransform().TransformPoint(_line->GetPositions().back());
    EXPECT_NEAR(last.x, 0.0f, 1e-3f);
    EXPECT_NEAR(last.z, 0.0f, 1e-3f);
    // After 99 steps the rise is 49.5 and the fall is 0.1 * (1 + 2 + ... + 99) = 495, which leaves
    // y near -445.
    EXPECT_LT(last.y, -100.0f);
}

} // namespace
