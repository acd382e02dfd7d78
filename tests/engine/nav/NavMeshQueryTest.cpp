/*
 * Checks the static NavMesh queries for the nearest point, a straight ray and a path, and how an
 * agent follows a path that cannot reach its goal. The queries take no mesh argument: they see
 * what surfaces have put into the world, so each test calls AddSurface before it expects an
 * answer. AddSurface works from the fixture's _data, by default a floor with a wall across its
 * middle, and a test that needs another level replaces _data first. Queries that find nothing
 * return an empty result or an Invalid path.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavFixture.h"

namespace NavTests {
namespace {

using Engine::NavMesh;
using Engine::NavMeshPathStatus;

class NavMeshQueryTest : public NavFixture {};

TEST_F(NavMeshQueryTest, SamplePositionFindsTheNearestMeshPointWithinTheDistance) {
    EXPECT_FALSE(NavMesh::SamplePosition({2.0f, 0.0f, -4.0f}, 1.0f)) << "no mesh yet";
    AddSurface();
    // The point hovers 1.5 above the floor, so a reach of 2 finds the mesh straight below, while
    // the reach of 1 further down does not. Heights get a tolerance of 0.15 because the mesh only
    // approximates the floor.
    const auto above = NavMesh::SamplePosition({2.0f, 1.5f, -4.0f}, 2.0f);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->Position.x, 2.0f, 1e-3f);
    EXPECT_NEAR(above->Position.z, -4.0f, 1e-3f);
    EXPECT_NEAR(above->Position.y, 0.0f, 0.15f);
    EXPECT_NEAR(above->Distance, 1.5f, 0.15f);
    EXPECT_FALSE(NavMesh::SamplePosition({2.0f, 1.5f, -4.0f}, 1.0f));

    // Inside the wall the nearest mesh point is beside it.
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, 0.3f));
    // Starting 0.1 off the wall's centre makes the +z side the nearer one, so the sign of the
    // result is certain.
    const auto beside = NavMesh::SamplePosition({0.0f, 0.0f, 0.1f}, 2.0f);
    ASSERT_TRUE(beside);
    // The mesh ends about an agent radius away from the wall. The factor 0.8 leaves room for the
    // coarseness of that edge.
    EXPECT_GT(beside->Position.z, s_wallHalfThickness + 0.8f * _settings.AgentRadius);
    // A negative distance gives an empty result.
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, -1.0f));
}

TEST_F(NavMeshQueryTest, RaycastStopsAtTheWallAndPassesWhereTheWayIsClear) {
    AddSurface();
    const auto blocked = NavMesh::Raycast({1.0f, 0.0f, -5.0f}, {1.0f, 0.0f, 5.0f});
    ASSERT_TRUE(blocked);
    EXPECT_TRUE(blocked->Blocked);
    EXPECT_NEAR(blocked->Position.x, 1.0f, 1e-3f);
    // The ray stops at the edge of the mesh, an agent radius before the wall's face, not at the
    // face itself.
    EXPECT_NEAR(blocked->Position.z, -s_wallHalfThickness - _settings.AgentRadius, 0.2f);
    EXPECT_LT(blocked->Normal.z, -0.9f) << "the edge faces back toward the start";
    // The ray runs along z from -5, so a stop at z = -0.75 would give a distance of 4.25.
    EXPECT_NEAR(blocked->Distance, blocked->Position.z + 5.0f, 1e-3f);

    const auto clear = NavMesh::Raycast({-8.0f, 0.0f, -5.0f}, {8.0f, 2.0f, -5.0f});
    ASSERT_TRUE(clear);
    EXPECT_FALSE(clear->Blocked);
    EXPECT_NEAR(clear->Position.x, 8.0f, 1e-3f);
    EXPECT_NEAR(clear->Position.y, 0.0f, 0.15f) << "heights follow the mesh";
    // Measured along the ground from x = -8 to 8. Counting the end's height of 2 would give about
    // 16.12.
    EXPECT_NEAR(clear->Distance, 16.0f, 1e-3f);

    // A start off the mesh gives no result at all, which differs from a result with Blocked set.
    EXPECT_FALSE(NavMesh::Raycast({40.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}));
}

TEST_F(NavMeshQueryTest, CalculatePathGoesRoundTheWallWithCornersFromStartToEnd) {
    AddSurface();
    const Engine::NavMeshPath path = NavMesh::CalculatePath({0.0f, 0.0f, -5.0f}, {0.0f, 3.0f, 5.0f});
    EXPECT_EQ(path.Status, NavMeshPathStatus::Complete);
    // At least the start, one turn at the wall's end, and the destination.
    ASSERT_GE(path.Corners.size(), 3u);
    EXPECT_NEAR(path.Corners.front().z, -5.0f, 1e-3f);
    EXPECT_NEAR(path.Corners.back().z, 5.0f, 1e-3f);
    EXPECT_NEAR(path.Corners.back().y, 0.0f, 0.15f);
    // The shortest way touches the wall's end, two equal legs of hypot(half length, 5). For a half
    // length of 6 that is about 15.6, against 10 straight through the wall. The 0.5 is leeway.
    EXPECT_GT(path.Length(), 2.0f * std::hypot(s_wallHalfLength, 5.0f) - 0.5f);
    // Every leg stays on one side of the wall or passes beyond its end.
    for (std::size_t i = 1; i < path.Corners.size(); ++i) {
        const glm::vec3& a = path.Corners[i - 1];
        const glm::vec3& b = path.Corners[i];
        if ((a.z < 0.0f) != (b.z < 0.0f)) {
            // The fraction of the leg at which it crosses z = 0. From z = -1 to z = 3 it is -1 /
            // -4 = 0.25, so x going from 6 to 8 crosses at 6.5. The divisor cannot be zero, since
            // the two ends lie on different sides.
            const float t = a.z / (a.z - b.z);
            EXPECT_GT(std::abs(a.x + (b.x - a.x) * t), s_wallHalfLength);
        }
    }

    const Engine::NavMeshPath offMesh = NavMesh::CalculatePath({40.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f});
    EXPECT_EQ(offMesh.Status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(offMesh.Corners.empty());
}

TEST_F(NavMeshQueryTest, UnreachableDestinationGivesAPartialPathForQueriesAndAgents) {
    // A floor with a closed pen of walls: its inside is walkable but cannot be reached.
    Engine::NavMeshGeometry geometry;
    const glm::mat4 identity(1.0f);
    geometry.AddBox(identity, {0.0f, -0.25f, 0.0f}, {20.0f, 0.5f, 20.0f}, true);
    // The four walls are centred on the sides of a square from 2 to 8 in x and z, and each is 6
    // long, so they overlap at the corners and leave no gap.
    geometry.AddBox(identity, {5.0f, 1.0f, 2.0f}, {6.0f, 2.0f, 0.5f}, false);
    geometry.AddBox(identity, {5.0f, 1.0f, 8.0f}, {6.0f, 2.0f, 0.5f}, false);
    geometry.AddBox(identity, {2.0f, 1.0f, 5.0f}, {0.5f, 2.0f, 6.0f}, false);
    geometry.AddBox(identity, {8.0f, 1.0f, 5.0f}, {0.5f, 2.0f, 6.0f}, false);
    // Replaces the default level, and has to happen before AddSurface puts the mesh into the
    // world.
    _data = Engine::NavMeshBaker::Bake(geometry, _settings, "Pen");
    ASSERT_NE(_data, nullptr);
    AddSurface();

    const Engine::NavMeshPath path = NavMesh::CalculatePath({-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f});
    EXPECT_EQ(path.Status, NavMeshPathStatus::Partial);
    ASSERT_FALSE(path.Corners.empty());
    EXPECT_FALSE(path.Corners.back().x > 2.5f && path.Corners.back().x < 7.5f &&
                 path.Corners.back().z > 2.5f && path.Corners.back().z < 7.5f)
        << "the path ends outside the pen";

    Engine::NavMeshAgent& agent = AddAgent({-5.0f, 0.0f, -5.0f});
    // Accepted although the goal is out of reach; the Partial status below is what tells.
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 5.0f}));
    Step(600);
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Partial);
    // The agent starts where the query above started and has the same goal, so it should come to
    // rest at that path's last corner.
    EXPECT_NEAR(glm::distance(Position(agent), path.Corners.back()), 0.0f, 0.1f);
}

} // namespace
} // namespace NavTests
