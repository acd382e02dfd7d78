/*
 * Drives agents over the baked floor and wall and checks where they go and what they report. A
 * typical test adds the surface, places an agent, gives it a destination or velocity and then
 * steps the world. SetDestination snaps the target to the mesh at once, but the path is planned in
 * a later step, so the state between the two calls is checked as well. Other tests take the mesh
 * away, hide the agent or move its transform from outside, and the last one compares two whole
 * scripted runs.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavFixture.h"

namespace NavTests {
namespace {

using Engine::LogLevel;
using Engine::NavMeshAgent;
using Engine::NavMeshPathStatus;

class NavMeshAgentTest : public NavFixture {};

TEST_F(NavMeshAgentTest, WalksAroundTheWallToItsDestinationAndReportsTheDistanceLeft) {
    ASSERT_NE(_data, nullptr);
    AddSurface();
    NavMeshAgent& agent = AddAgent({0.0f, 0.0f, -5.0f});
    // The walk has to end this far short of the destination, which the distance checks after the
    // loop rely on.
    agent.SetStoppingDistance(0.5f);
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 5.0f}));

    // The path is planned during this step; before it there is no distance to read.
    Step();
    // Round the wall's end: at least the two legs to x = 6.
    const float first = agent.GetRemainingDistance();
    // Two legs of hypot(6, 5) come to about 15.6, less 1 for slack. A path straight through the
    // wall would measure 10 and fail.
    EXPECT_GT(first, 2.0f * std::hypot(s_wallHalfLength, 5.0f) - 1.0f);
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Complete);

    float previous = first;
    bool alignedWhileWalking = false;
    int frames = 0;
    while (frames < 1200) {
        Step();
        ++frames;
        const glm::vec3 position = Position(agent);
        // Checked on every frame, because a cut corner would not show in the final position. The
        // factor 0.9 leaves room for the voxel grid's rounding.
        ASSERT_FALSE(InsideWall(position, _settings.AgentRadius * 0.9f))
            << "frame " << frames << " at " << position.x << ", " << position.z;
        const float remaining = agent.GetRemainingDistance();
        // The distance left may not grow from frame to frame beyond a small rounding allowance, so
        // a detour or a replanned longer path fails here.
        ASSERT_LE(remaining, previous + 1e-3f) << "frame " << frames;
        previous = remaining;
        const glm::vec3 velocity = agent.GetVelocity();
        // Facing is judged near full speed, since the agent may still be turning as it starts or
        // brakes. The speed test also runs first, so normalize does not get a zero vector. A dot
        // product of 0.98 allows about 11 degrees.
        if (glm::length(velocity) > 0.9f * agent.GetSpeed() &&
            glm::dot(agent.GetTransform().Forward(), glm::normalize(velocity)) > 0.98f) {
            alignedWhileWalking = true;
        }
        if (remaining <= agent.GetStoppingDistance() && glm::length(velocity) < 1e-3f) {
            break;
        }
    }
    // Running out of frames leaves the count at 1200, so this tells an arrival from a timeout.
    EXPECT_LT(frames, 1200);
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Complete);
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_LE(agent.GetRemainingDistance(), agent.GetStoppingDistance());
    const float toDestination = glm::distance(Position(agent), agent.GetDestination());
    // Bounds the stop on both sides: the agent may neither halt early nor roll on towards the
    // destination.
    EXPECT_NEAR(toDestination, agent.GetStoppingDistance(), 0.1f);
    EXPECT_NEAR(Position(agent).y, 0.0f, 0.15f);
    EXPECT_TRUE(alignedWhileWalking) << "the agent should face where it walks";
}

TEST_F(NavMeshAgentTest, PathStateAfterSetDestinationDescribesOnlyTheNewDestination) {
    AddSurface();
    NavMeshAgent& agent = AddAgent({-8.0f, 0.0f, -5.0f});
    agent.SetStoppingDistance(0.5f);
    ASSERT_TRUE(agent.SetDestination({-8.0f, 0.0f, -3.0f}));
    ASSERT_GT(WalkUntilArrived(agent), 0);
    ASSERT_LE(agent.GetRemainingDistance(), 0.5f);

    // The old destination was reached; the new one is far and must not read as reached.
    ASSERT_TRUE(agent.SetDestination({-8.0f, 0.0f, 5.0f}));
    EXPECT_TRUE(agent.IsPathPending());
    // Infinity stands until the new path is planned. A caller that polls for a remaining distance
    // within the stopping distance would otherwise take the old arrival for the new one.
    EXPECT_EQ(agent.GetRemainingDistance(), NavMeshAgent::Infinity);
    EXPECT_NE(agent.GetPathStatus(), NavMeshPathStatus::Complete);

    // Two requests before an update: only the last counts.
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, 5.0f}));
    Step();
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Complete);
    EXPECT_NEAR(agent.GetDestination().x, 8.0f, 1e-3f);
    // Plans the same route separately from where the agent now stands, so the agent's own distance
    // is checked against the path query.
    const Engine::NavMeshPath path = Engine::NavMesh::CalculatePath(Position(agent), {8.0f, 0.0f, 5.0f});
    EXPECT_NEAR(agent.GetRemainingDistance(), path.Length(), 0.1f);
    EXPECT_GT(agent.GetRemainingDistance(), 10.0f);
}

TEST_F(NavMeshAgentTest, DestinationsAtAnyHeightSnapOntoTheFloor) {
    AddSurface();
    NavMeshAgent& agent = AddAgent({-8.0f, 0.0f, -8.0f});
    // The height must affect neither x nor z, from well above the floor to below it. The agent
    // does not move during the loop, and the last request, at height -3, is the one it then walks
    // to.
    for (const float height : {0.0f, 0.8f, 7.5f, 40.0f, -3.0f}) {
        SCOPED_TRACE(height);
        ASSERT_TRUE(agent.SetDestination({3.0f, height, -3.0f}));
        const glm::vec3 destination = agent.GetDestination();
        EXPECT_NEAR(destination.x, 3.0f, 1e-3f);
        EXPECT_NEAR(destination.z, -3.0f, 1e-3f);
        EXPECT_NEAR(destination.y, 0.0f, 0.15f);
    }
    ASSERT_GT(WalkUntilArrived(agent), 0);
    // The agent's own y is put into the target, so the distance measured is purely horizontal.
    EXPECT_NEAR(glm::distance(Position(agent), glm::vec3(3.0f, Position(agent).y, -3.0f)), 0.0f, 0.05f);

    // A point inside the wall snaps to its side; one far outside the level is refused.
    ASSERT_TRUE(agent.SetDestination({0.0f, 1.0f, 0.0f}));
    // Either side of the wall is a valid answer for its centre, hence the absolute value. The
    // bound is the wall's face at 0.25 plus most of the agent's radius.
    EXPECT_GE(std::abs(agent.GetDestination().z), s_wallHalfThickness + 0.8f * _settings.AgentRadius);
    EXPECT_FALSE(agent.SetDestination({60.0f, 0.0f, 0.0f}));
    // A refused request also drops the destination that was accepted just before it, so the agent
    // does not keep walking to a place the caller has replaced.
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Invalid);
    EXPECT_EQ(agent.GetRemainingDistance(), NavMeshAgent::Infinity);
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "no navigation mesh within reach"));
}

TEST_F(NavMeshAgentTest, AgentEnabledBeforeTheMeshAttachesWhenTheSurfaceActivates) {
    Engine::NavMeshSurface& surface = AddSurface(false);
    NavMeshAgent& agent = AddAgent({4.0f, 0.0f, -4.0f});
    Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({4.0f, 0.0f, 4.0f}));
    EXPECT_FALSE(agent.SetDestination({4.0f, 0.0f, 4.0f}));
    // Two calls have failed by now, but a script that retries every frame must not flood the log.
    EXPECT_EQ(_log.Count(LogLevel::Error), 1u) << "reported once, not per call";

    // Activating the surface attaches the waiting agent straight away; no step runs between this
    // and the checks below.
    surface.GetSceneObject().SetActive(true);
    EXPECT_TRUE(surface.IsAdded());
    ASSERT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(Position(agent), glm::vec3(4.0f, 0.0f, -4.0f)) << "attaching does not move the transform";
    ASSERT_TRUE(agent.SetDestination({-4.0f, 0.0f, -4.0f}));
    ASSERT_GT(WalkUntilArrived(agent), 0);

    // Taking the mesh away detaches the agent.
    surface.GetSceneObject().SetActive(false);
    EXPECT_FALSE(surface.IsAdded());
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Invalid);
    // The mesh count belongs to NavMesh as a whole, so zero shows that the hidden surface took its
    // mesh out of the queries too.
    EXPECT_EQ(Engine::NavMesh::MeshCount(), 0);
}

TEST_F(NavMeshAgentTest, HidingDetachesAndShowingReattachesAtTheTransform) {
    AddSurface();
    Engine::SceneObject& parent = GetWorld().CreateObject("Group");
    NavMeshAgent& agent = AddAgent({-4.0f, 0.0f, -4.0f});
    // The agent hangs below a group, so hiding the group must reach it through the hierarchy
    // without a call on the agent's own object.
    agent.GetTransform().SetParent(&parent.GetTransform());
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -4.0f}));
    Step(30);
    ASSERT_TRUE(agent.HasPath());

    parent.SetActive(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Moves the object while its agent is detached. Neither the steps that follow nor the later
    // reattachment may pull it back to where it was hidden.
    agent.GetTransform().SetPosition({-6.0f, 0.0f, -7.0f});
    Step(10);
    EXPECT_EQ(Position(agent), glm::vec3(-6.0f, 0.0f, -7.0f));

    parent.SetActive(true);
    ASSERT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath()) << "re-activation starts without the old path";
    // On the mesh without a path the distance is 0, whereas a refused destination or an agent off
    // the mesh reports Infinity.
    EXPECT_EQ(agent.GetRemainingDistance(), 0.0f);
    Step(30);
    EXPECT_EQ(Position(agent), glm::vec3(-6.0f, 0.0f, -7.0f)) << "without a destination it stays put";
    ASSERT_TRUE(agent.SetDestination({-6.0f, 0.0f, -3.0f}));
    ASSERT_GT(WalkUntilArrived(agent), 0);
}

TEST_F(NavMeshAgentTest, WarpAndOutsideMovesRepositionTheAgentWithoutUndoingThem) {
    AddSurface();
    NavMeshAgent& agent = AddAgent({-8.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, 5.0f}));
    // Gets the agent moving first, so that the zero velocity after the warp means something.
    Step(20);

    // The point lies 3 above the floor and is brought down to it. The warp clears the velocity but
    // keeps the destination, whose path must be planned again from the new place.
    ASSERT_TRUE(agent.Warp({5.0f, 3.0f, -5.0f}));
    EXPECT_NEAR(Position(agent).x, 5.0f, 1e-4f);
    EXPECT_NEAR(Position(agent).y, 0.0f, 0.15f) << "warped onto the floor";
    EXPECT_EQ(agent.GetVelocity(), glm::vec3(0.0f));
    EXPECT_TRUE(agent.IsPathPending()) << "the destination is kept and replanned";
    Step();
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Complete);

    // A jump set from outside every frame (as a tween does) stands as set.
    for (int frame = 0; frame < 20; ++frame) {
        // Rises and dips by up to 1.5 and moves 0.1 along z per frame. The exact comparison after
        // the step fails if the agent snaps to the floor or adds a stride of its own.
        const glm::vec3 placed(-3.0f, std::sin(static_cast<float>(frame) * 0.15f) * 1.5f,
                               -7.0f + 0.1f * frame);
        agent.GetTransform().SetPosition(placed);
        Step();
        ASSERT_EQ(Position(agent), placed) << "frame " << frame;
    }
    // The path has been kept up to date through the outside moves, so the agent can go on without
    // a new request.
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Complete);
    // Left alone, it walks on from where it was put.
    const glm::vec3 released = Position(agent);
    Step(5);
    EXPECT_GT(glm::distance(Position(agent), released), 0.05f);
    ASSERT_GT(WalkUntilArrived(agent), 0);
    EXPECT_LT(glm::distance(Position(agent), agent.GetDestination()), 0.05f);

    // A warp off the mesh changes nothing.
    const glm::vec3 before = Position(agent);
    EXPECT_FALSE(agent.Warp({60.0f, 0.0f, 60.0f}));
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(Position(agent), before);
}

TEST_F(NavMeshAgentTest, WrittenVelocityMovesTheAgentAlongTheMeshAndStopsAtWalls) {
    AddSurface();
    NavMeshAgent& agent = AddAgent({-8.0f, 0.0f, -3.0f});
    const glm::vec3 velocity(agent.GetSpeed(), 0.0f, 0.0f);
    for (int frame = 0; frame < 60; ++frame) {
        // Velocity is written again before every step, because the agent brakes when nobody writes
        // it.
        agent.SetVelocity(velocity);
        Step();
    }
    // Sixty steps make one second, so the distance covered equals the speed.
    EXPECT_NEAR(Position(agent).x, -8.0f + agent.GetSpeed(), 0.05f);
    EXPECT_NEAR(Position(agent).z, -3.0f, 1e-3f);
    EXPECT_NEAR(Position(agent).y, 0.0f, 0.15f);
    EXPECT_NEAR(agent.GetVelocity().x, agent.GetSpeed(), 1e-2f);

    // Pushed into the wall it slides to a halt at the mesh's edge and never passes through.
    for (int frame = 0; frame < 120; ++frame) {
        agent.SetVelocity({0.0f, 0.0f, agent.GetSpeed()});
        Step();
        ASSERT_FALSE(InsideWall(Position(agent), _settings.AgentRadius * 0.9f)) << "frame " << frame;
    }
    // It comes to rest about one radius in front of the wall's near face at z = -0.25.
    EXPECT_NEAR(Position(agent).z, -s_wallHalfThickness - _settings.AgentRadius, 0.2f);
    EXPECT_TRUE(agent.IsOnNavMesh());

    // Once nobody writes it, the agent brakes to rest.
    agent.SetVelocity({agent.GetSpeed(), 0.0f, 0.0f});
    Step(60);
    EXPECT_EQ(agent.GetVelocity(), glm::vec3(0.0f));
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathButDoesNotFollowIt) {
    AddSurface();
    NavMeshAgent& agent = AddAgent({-8.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, -5.0f}));
    Step(30);
    agent.SetStopped(true);
    // Leaves time to brake before the position is recorded. After that, 30 more steps must not
    // change it by a single bit.
    Step(60);
    const glm::vec3 halted = Position(agent);
    const float remaining = agent.GetRemainingDistance();
    Step(30);
    EXPECT_EQ(Position(agent), halted);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.GetRemainingDistance(), remaining);

    // The kept path is enough to walk on; no new destination is given.
    agent.SetStopped(false);
    ASSERT_GT(WalkUntilArrived(agent), 0);
}

TEST_F(NavMeshAgentTest, AgentOffTheMeshReportsErrorsWithoutFailingLoudly) {
    AddSurface();
    NavMeshAgent& agent = AddAgent({60.0f, 0.0f, 0.0f});
    Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Three failed calls and a failed warp follow, yet the log must end with a single error. The
    // state is checked after each call, so that no refused request leaves a path pending.
    for (int call = 0; call < 3; ++call) {
        EXPECT_FALSE(agent.SetDestination({0.0f, 0.0f, -5.0f}));
        EXPECT_FALSE(agent.IsPathPending());
        EXPECT_EQ(agent.GetRemainingDistance(), NavMeshAgent::Infinity);
        EXPECT_EQ(agent.GetPathStatus(), NavMeshPathStatus::Invalid);
        EXPECT_FALSE(agent.HasPath());
    }
    EXPECT_FALSE(agent.Warp({70.0f, 0.0f, 0.0f}));
    // Off the mesh a written velocity has nothing to move along, so the transform must stay
    // exactly where it is.
    agent.SetVelocity({1.0f, 0.0f, 0.0f});
    Step(10);
    EXPECT_EQ(Position(agent), glm::vec3(60.0f, 0.0f, 0.0f));
    EXPECT_EQ(_log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "needs the agent on a navigation mesh"));

    // Moved onto the mesh from outside, it attaches there.
    agent.GetTransform().SetPosition({2.0f, 0.0f, -5.0f});
    // The step is what notices the moved transform and attaches the agent there.
    Step();
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({0.0f, 0.0f, -8.0f}));
}

// Positions of a scripted run: two agents, a destination change, a warp and hand steering.
std::vector<glm::vec3> ScriptedRun(Engine::World& world, const std::shared_ptr<Engine::NavMeshData>& data) {
    // Asserts nothing itself and returns two samples per frame, the walker's first and then the
    // steered agent's, 800 in all. The steps have a fixed length, so no clock can influence the
    // result.
    Engine::SceneObject& level = world.CreateObject("Level");
    level.AddComponent<Engine::NavMeshSurface>().SetNavMeshData(data.get());
    Engine::SceneObject& a = world.CreateObject("A");
    a.GetTransform().SetPosition({-7.0f, 0.0f, -6.0f});
    NavMeshAgent& walker = a.AddComponent<NavMeshAgent>();
    Engine::SceneObject& b = world.CreateObject("B");
    b.GetTransform().SetPosition({7.0f, 0.0f, 6.0f});
    NavMeshAgent& steered = b.AddComponent<NavMeshAgent>();
    walker.SetDestination({5.0f, 0.0f, 7.0f});
    std::vector<glm::vec3> positions;
    for (int frame = 0; frame < 400; ++frame) {
        if (frame == 150) {
            walker.SetDestination({-6.0f, 2.0f, 6.0f});
        }
        if (frame == 250) {
            walker.Warp({0.0f, 0.0f, -8.0f});
        }
        // At 3 units per second and 1.2 radians per second the free path would be a circle of
        // radius 2.5. From z = 6 it would reach z = 11, past the floor's edge at 10, so sliding
        // along the border is part of the run.
        const float angle = static_cast<float>(frame) * 0.02f;
        steered.SetVelocity({std::cos(angle) * 3.0f, 0.0f, std::sin(angle) * 3.0f});
        world.Step(1.0f / 60.0f);
        positions.push_back(walker.GetTransform().GetPosition());
        positions.push_back(steered.GetTransform().GetPosition());
    }
    return positions;
}

TEST_F(NavMeshAgentTest, ScriptedRunsAreDeterministic) {
    const std::vector<glm::vec3> first = ScriptedRun(GetWorld(), _data);
    // Destroys the first world before the second is built. Assigning the new one directly would
    // construct it while the old world was still alive.
    _world.reset();
    _world = std::make_unique<Engine::World>();
    // The second run uses a fresh bake, so the comparison covers baking as well as walking.
    const auto rebaked = Engine::NavMeshBaker::Bake(FloorWithWall(), _settings);
    const std::vector<glm::vec3> second = ScriptedRun(GetWorld(), rebaked);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared without a tolerance, since the smallest difference would grow over later
        // frames.
        ASSERT_EQ(first[i], second[i]) << "sample " << i;
    }
    // The samples come in pairs, so the last but one belongs to the walker, as the first does. Two
    // runs that both stood still would otherwise pass.
    EXPECT_NE(first.front(), first[first.size() - 2]) << "the walker moved";
}

} // namespace
} // namespace NavTests
