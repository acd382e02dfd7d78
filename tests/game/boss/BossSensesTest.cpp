// The teacher's view cone, its turning and walking over a real agent, and its eyes.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/time/Time.h"
#include "game/boss/BossEyes.h"
#include "game/boss/BossFieldOfView.h"
#include "game/boss/BossMovement.h"
#include "tests/game/boss/BossFixture.h"

namespace {

using Engine::Vector3;

// A turn about the vertical axis. Zero faces +Z and 90 faces +X, the same sense of rotation as
// AtAngle.
Engine::Quaternion Yaw(float degrees) {
    return Engine::Quat::Euler(0.0f, degrees, 0.0f);
}

class BossSensesTest : public BossFixture {
protected:
    // Makes a new object on every call, so one row's target is never moved by a later row.
    Engine::Transform& Target(const Vector3& position) {
        Engine::Transform& transform = GetWorld().CreateObject("Target").GetTransform();
        transform.SetPosition(position);
        return transform;
    }
};

// One row of the cone table. AngleOffset turns the cone relative to the teacher's forward, whereas
// TeacherYaw turns the teacher itself.
struct ConeCase {
    std::string Name;
    float TeacherYaw;
    float AngleOffset;
    Vector3 Target;
    bool Expected;
};

// A point on the flat, measured from +Z towards +X: 90 degrees at distance 5 gives about (5, 0,
// 0), and negative angles fall on the -X side.
Vector3 AtAngle(float degrees, float distance) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return {std::sin(radians) * distance, 0.0f, std::cos(radians) * distance};
}

TEST_F(BossSensesTest, TheConeIsAFlatSectorOfTheConfiguredRadiusAndOpeningAboutTheTurnedForward) {
    Game::Boss& boss = MakeBoss();
    Game::BossFieldOfView& cone = boss.GetSceneObject().AddComponent<Game::BossFieldOfView>();
    // The rows close in on a radius of 10 and a half opening between 44 and 46 degrees. The target
    // 9 away and 20 higher is about 21.9 away in a straight line, so it passes only if height is
    // dropped. The target on the teacher's spot has no flat direction to measure an angle from,
    // and counts as in.
    const std::vector<ConeCase> cases = {
        {"10.5 away on the flat is out", 0.0f, 0.0f, {0.0f, 0.0f, 10.5f}, false},
        {"9 away and 20 higher is in", 0.0f, 0.0f, {0.0f, 20.0f, 9.0f}, true},
        {"exactly on the radius is in", 0.0f, 0.0f, {0.0f, 0.0f, 10.0f}, true},
        {"44 degrees off is in", 0.0f, 0.0f, AtAngle(44.0f, 5.0f), true},
        {"46 degrees off is out", 0.0f, 0.0f, AtAngle(-46.0f, 5.0f), false},
        {"behind is out", 0.0f, 0.0f, {0.0f, 0.0f, -5.0f}, false},
        {"behind is in while looking backward", 0.0f, 180.0f, {0.0f, 0.0f, -5.0f}, true},
        {"ahead is out while looking backward", 0.0f, 180.0f, {0.0f, 0.0f, 5.0f}, false},
        {"the teacher's own turn counts", 90.0f, 0.0f, {5.0f, 0.0f, 0.0f}, true},
        {"on the teacher's spot is in", 0.0f, 0.0f, {0.0f, 3.0f, 0.0f}, true},
    };
    for (const ConeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both the yaw and the offset are set for every row, so the order of the rows does not
        // matter.
        boss.GetTransform().SetRotation(Yaw(c.TeacherYaw));
        cone.SetAngleOffset(c.AngleOffset);
        EXPECT_EQ(cone.IsTargetInRange(Target(c.Target)), c.Expected);
    }
}

TEST_F(BossSensesTest, WithoutATeacherTheConeSeesNothing) {
    Engine::SceneObject& object = GetWorld().CreateObject("Loose Cone");
    Game::BossFieldOfView& cone = object.AddComponent<Game::BossFieldOfView>();
    // The target is one unit straight ahead, well inside the cone, so only the lack of a teacher
    // can make the answer false.
    EXPECT_FALSE(cone.IsTargetInRange(Target({0.0f, 0.0f, 1.0f})));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "no teacher"));
}

class BossMovementTest : public BossFixture {
protected:
    BossMovementTest() {
        Engine::NavMeshGeometry floor;
        // The centre lies half the box's height of 0.5 below zero, which puts the walkable top at
        // y = 0, the height of the walk targets.
        floor.AddBox(glm::mat4(1.0f), Vector3(0.0f, -0.25f, 0.0f), Vector3(20.0f, 0.5f, 20.0f), true);
        _data = Engine::NavMeshBaker::Bake(floor, Engine::NavMeshBuildSettings{}, "BossFloor");
        GetWorld().CreateObject("Floor").AddComponent<Engine::NavMeshSurface>().SetNavMeshData(_data.get());
        Engine::SceneObject& object = GetWorld().CreateObject("Walker");
        _agent = &object.AddComponent<Engine::NavMeshAgent>();
        _agent->SetSpeed(4.0f);
        _agent->SetAngularSpeed(90.0f);
        _agent->SetStoppingDistance(0.1f);
        _movement = &object.AddComponent<Game::BossMovement>();
        // The surface has its mesh before the agent is created, and this frame lets both settle
        // before a test asks for a path.
        Step();
    }

    // The surface is handed a raw pointer, so the fixture holds the baked mesh while a test runs.
    std::shared_ptr<Engine::NavMeshData> _data;
    Engine::NavMeshAgent* _agent = nullptr;
    Game::BossMovement* _movement = nullptr;
};

TEST_F(BossMovementTest, ArrivalNeedsAComputedCompletePathWalkedWhileNotStopped) {
    ASSERT_EQ(_movement->Agent(), _agent);
    _movement->MoveTo({4.0f, 0.0f, 0.0f});
    // No path has been computed yet in the frame of the call, and an agent without one must not be
    // taken for an agent that has arrived.
    EXPECT_FALSE(_movement->IsReachedDestination()) << "pending";
    int frames = 0;
    // The cap turns a walk that never ends into a failed assertion instead of a hang. Four units
    // at speed 4 take about a second, far less than 600 ordinary frames.
    while (!_movement->IsReachedDestination() && frames < 600) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(_movement->IsReachedDestination());
    EXPECT_LE(_movement->DistanceToDestination(), 0.1f);

    _movement->Stop();
    EXPECT_TRUE(_agent->IsStopped());
    // The walker still stands within the stopping distance, so being stopped is the only thing
    // that changes the answer.
    EXPECT_FALSE(_movement->IsReachedDestination()) << "a stopped teacher has not arrived";

    _movement->MoveTo({-4.0f, 0.0f, 0.0f});
    // MoveTo has to release the earlier stop, or the agent would keep its new destination without
    // walking.
    EXPECT_FALSE(_agent->IsStopped());
    Step();
    // The new goal is about 8 units away, and one frame of walking covers little of that. A
    // distance left over from the finished walk would be at most 0.1.
    EXPECT_GT(_movement->DistanceToDestination(), 4.0f);
    EXPECT_FALSE(_movement->IsReachedDestination());

    _movement->SetPosition({0.0f, 0.0f, 6.0f});
    // Placing the walker directly also stops it, so it does not walk on towards the old goal.
    EXPECT_TRUE(_agent->IsStopped());
    EXPECT_NEAR(_agent->GetTransform().GetPosition().z, 6.0f, 1e-3f);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

// RotateTo answers for the heading it found and then turns. The second call finishes the quarter
// turn yet returns false, and only the third finds the walker already facing +X.
TEST_F(BossMovementTest, TurningReportsFacingAsItWasBeforeTheStepAndStepsByTheAngularSpeed) {
    Engine::Transform& transform = _agent->GetTransform();
    transform.SetRotation(Engine::Quat::Identity());
    Step(1, 0.25f);
    // An angular speed that turns 45 degrees in this frame's delta: two steps to face +X, then facing.
    ASSERT_GT(Engine::Time::DeltaTime(), 0.0f);
    // Derived from the measured delta, so each call turns 45 degrees whatever the frame length
    // came to; with a delta of 0.25 it would be 180 degrees per second.
    _agent->SetAngularSpeed(45.0f / Engine::Time::DeltaTime());
    EXPECT_FALSE(_movement->RotateTo({1.0f, 3.0f, 0.0f}));
    EXPECT_NEAR(Engine::Quat::Angle(transform.GetRotation(), Yaw(45.0f)), 0.0f, 0.05f);
    EXPECT_FALSE(_movement->RotateTo({1.0f, 3.0f, 0.0f}));
    EXPECT_NEAR(Engine::Quat::Angle(transform.GetRotation(), Yaw(90.0f)), 0.0f, 0.05f);
    EXPECT_TRUE(_movement->RotateTo({2.0f, -1.0f, 0.0f})) << "the height is ignored";

    // Straight up has no heading: faced, and nothing turns.
    EXPECT_TRUE(_movement->RotateTo({0.0f, 1.0f, 0.0f}));
    EXPECT_NEAR(Engine::Quat::Angle(transform.GetRotation(), Yaw(90.0f)), 0.0f, 0.05f);
}

class BossEyesTest : public BossFixture {
protected:
    BossEyesTest() {
        _head = &GetWorld().CreateObject("Head");
        _left = &GetWorld().CreateObject("Eye Left", &_head->GetTransform()).GetTransform();
        _right = &GetWorld().CreateObject("Eye Right", &_head->GetTransform()).GetTransform();
        _left->SetLocalPosition({-0.2f, 1.8f, 0.4f});
        _right->SetLocalPosition({0.2f, 1.8f, 0.4f});
        // The right eye rests at 10 degrees, so the return test can tell going back to the
        // starting rotation from simply being reset to identity.
        _right->SetLocalRotation(Yaw(10.0f));
        _eyes = &_head->AddComponent<Game::BossEyes>();
        _eyes->SetEyes(_left, _right);
    }

    // The straight-ahead look of an eye with its offset.
    Engine::Quaternion Rest(const Vector3& offset) const {
        // The offset is multiplied on the right, so it applies in the frame of the look direction
        // and not about the world axes.
        return Engine::Quat::LookRotation(_head->GetTransform().Forward()) * Engine::Quat::Euler(offset);
    }
    // The rotation an eye has when its aim is not limited. The aim point is 0.8 above the target's
    // position: from the left eye at (-0.2, 1.8, 0.4) to a target at (0.5, 0.5, 8) the look is
    // (0.7, -0.5, 7.6).
    Engine::Quaternion Aim(const Engine::Transform& eye, const Engine::Transform& target,
                           const Vector3& offset) const {
        const Vector3 look = target.GetPosition() + Vector3(0.0f, 0.8f, 0.0f) - eye.GetPosition();
        return Engine::Quat::LookRotation(look) * Engine::Quat::Euler(offset);
    }

    Engine::SceneObject* _head = nullptr;
    Engine::Transform* _left = nullptr;
    Engine::Transform* _right = nullptr;
    Game::BossEyes* _eyes = nullptr;
    // The offsets share their pitch and mirror their yaw. They have to agree with the ones
    // BossEyes applies, as Rest and Aim build the expected rotations from them.
    const Vector3 _leftOffset{33.0f, 15.0f, 0.0f};
    const Vector3 _rightOffset{33.0f, -15.0f, 0.0f};
};

TEST_F(BossEyesTest, EyesAimAtTheTargetsHeadButNeverTurnMoreThanTheMaximumFromStraightAhead) {
    // At this speed a single ordinary frame completes any turn, so the test sees the final
    // rotation and only the 30-degree limit can hold an eye back.
    _eyes->SetRotation(100000.0f, 30.0f);
    Step();
    Engine::Transform& ahead = GetWorld().CreateObject("Ahead").GetTransform();
    // Only a few degrees off straight ahead for both eyes, so the limit plays no part and the full
    // aim is expected.
    ahead.SetPosition({0.5f, 0.5f, 8.0f});
    _eyes->SetTarget(&ahead);
    Step();
    EXPECT_NEAR(Engine::Quat::Angle(_left->GetRotation(), Aim(*_left, ahead, _leftOffset)), 0.0f, 0.1f);
    EXPECT_NEAR(Engine::Quat::Angle(_right->GetRotation(), Aim(*_right, ahead, _rightOffset)), 0.0f, 0.1f);

    Engine::Transform& aside = GetWorld().CreateObject("Aside").GetTransform();
    // Raised by 0.8 this is level with the eyes and about 93 degrees to the side of the left one.
    // The eye stops at 30 degrees, leaving some 63 to the full aim.
    aside.SetPosition({8.0f, 1.0f, 0.0f});
    _eyes->SetTarget(&aside);
    Step();
    EXPECT_NEAR(Engine::Quat::Angle(_left->GetRotation(), Rest(_leftOffset)), 30.0f, 0.1f);
    EXPECT_NEAR(Engine::Quat::Angle(_right->GetRotation(), Rest(_rightOffset)), 30.0f, 0.1f);
    EXPECT_GT(Engine::Quat::Angle(_left->GetRotation(), Aim(*_left, aside, _leftOffset)), 30.0f);
}

TEST_F(BossEyesTest, EyesTurnAtTheirSpeedAndReturnToTheirRestingRotationWithoutATarget) {
    _eyes->SetRotation(10.0f, 30.0f);
    // This frame runs without a target, so the eyes are still at rest when the turn begins.
    Step();
    Engine::Transform& aside = GetWorld().CreateObject("Aside").GetTransform();
    aside.SetPosition({8.0f, 1.0f, 0.0f});
    _eyes->SetTarget(&aside);
    const Engine::Quaternion before = _left->GetRotation();
    Step(1, 0.25f);
    // 10 degrees per second over 0.25 seconds is 2.5 degrees, far less than the turn to the target
    // still needs.
    EXPECT_NEAR(Engine::Quat::Angle(before, _left->GetRotation()), 2.5f, 0.05f);

    _eyes->SetTarget(nullptr);
    // 40 frames of 0.25 seconds allow 100 degrees of turning, much more than the eyes have moved,
    // so they have time to reach rest and must then stay there.
    Step(40, 0.25f);
    EXPECT_NEAR(Engine::Quat::Angle(_left->GetLocalRotation(), Engine::Quat::Identity()), 0.0f, 0.05f);
    EXPECT_NEAR(Engine::Quat::Angle(_right->GetLocalRotation(), Yaw(10.0f)), 0.0f, 0.05f);
}

TEST_F(BossEyesTest, WithOneEyeUnsetTheEyesStayStill) {
    _eyes->SetEyes(_left, nullptr);
    // Speed and target would swing a working eye at once, so the left eye staying at identity
    // shows that one missing eye holds both.
    _eyes->SetRotation(100000.0f, 30.0f);
    Engine::Transform& aside = GetWorld().CreateObject("Aside").GetTransform();
    aside.SetPosition({8.0f, 1.0f, 0.0f});
    _eyes->SetTarget(&aside);
    Step(3);
    EXPECT_NEAR(Engine::Quat::Angle(_left->GetLocalRotation(), Engine::Quat::Identity()), 0.0f, 1e-3f);
}

} // namespace
