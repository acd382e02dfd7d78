/*
 * Pins down the rotation conventions and the behaviour of the quaternion helpers at their edges.
 * The convention tests fix axis directions, the order of the Euler turns and the range of the
 * angles read back; the others cover looking, stepping, blending and building from vectors. Most
 * comparisons go through SameRotation, because q and -q describe one rotation; EXPECT_EQ appears
 * where the target itself must be returned.
 */
#include "engine/math/Quat.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/random/RandomStream.h"
#include "tests/engine/math/MathExpect.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::SameRotation;

TEST(QuatConvention, EulerTurnsAxesAsTheEngineDefines) {
    struct Case {
        Vector3 Euler;
        Vector3 Input;
        Vector3 Expected;
    };
    // For {0, 90, 90} the Z turn takes up to left, then the Y turn takes left to forward. Turning
    // about Y first would leave up alone and end at left, so the mixed cases catch a wrong order.
    const std::vector<Case> cases = {
        {{0, 90, 0}, Vec::Forward, Vec::Right},
        {{0, -90, 0}, Vec::Forward, Vec::Left},
        {{0, 180, 0}, Vec::Forward, Vec::Back},
        {{90, 0, 0}, Vec::Forward, Vec::Down},
        {{-90, 0, 0}, Vec::Forward, Vec::Up},
        {{0, 0, 90}, Vec::Right, Vec::Up},
        // Order: Z first, then X, then Y.
        {{0, 90, 90}, Vec::Up, Vec::Forward},
        {{90, 90, 0}, Vec::Right, Vec::Back},
        {{90, 0, 90}, Vec::Right, Vec::Forward},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quat::Euler(c.Euler) * c.Input, c.Expected)) << "euler " << Testing::ToText(c.Euler);
    }
}

TEST(QuatConvention, EulerIsYTimesXTimesZ) {
    // In a quaternion product the rightmost factor acts first, so Z stands last.
    const Quaternion expected =
        Quat::AngleAxis(40, Vec::Up) * Quat::AngleAxis(-8, Vec::Right) * Quat::AngleAxis(25, Vec::Forward);
    EXPECT_TRUE(SameRotation(Quat::Euler(-8, 40, 25), expected));
}

TEST(QuatConvention, ToEulerGivesDegreesInZeroTo360) {
    struct Case {
        Vector3 Euler;
        Vector3 Expected;
    };
    // Negative angles wrap, so -8 reads as 352. A pitch of 120 comes back as 60 with yaw and roll
    // of 180, the same rotation. At a pitch of 90, yaw and roll turn about one axis, and the
    // expected split puts it all into yaw.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},        {{-8, -1.5f, 0}, {352, 358.5f, 0}}, {{30, 45, 60}, {30, 45, 60}},
        {{-90, 0, 0}, {270, 0, 0}},    {{10, 370, -20}, {10, 10, 340}},    {{0, 359.9f, 0}, {0, 359.9f, 0}},
        {{120, 0, 0}, {60, 180, 180}}, {{90, 30, 0}, {90, 30, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quat::ToEuler(Quat::Euler(c.Euler)), c.Expected, 2e-3f)) << Testing::ToText(c.Euler);
    }
}

TEST(QuatConvention, ToEulerRoundTripsAnyRotation) {
    // A fixed seed makes a failure repeatable.
    RandomStream stream(7);
    for (int i = 0; i < 2000; ++i) {
        // A draw of 0.25 becomes -180 and one of 0.75 becomes 180, so the inputs also fall outside
        // the range that ToEuler returns.
        const Vector3 euler(stream.NextFloat() * 720 - 360, stream.NextFloat() * 720 - 360,
                            stream.NextFloat() * 720 - 360);
        const Quaternion rotation = Quat::Euler(euler);
        const Vector3 back = Quat::ToEuler(rotation);
        // Rotations are compared, not angles, since several Euler triples can give the same
        // rotation.
        ASSERT_TRUE(SameRotation(Quat::Euler(back), rotation, 0.02f)) << Testing::ToText(euler);
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_GE(back[axis], 0.0f);
            // The upper bound is strict: a full turn must read as 0, even when rounding brings a
            // tiny negative angle up to 360.
            ASSERT_LT(back[axis], 360.0f);
        }
    }
}

TEST(QuatLookRotation, PointsForwardAndKeepsUpUp) {
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec::Right), Quat::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec::Forward), Quat::Identity()));
    const Vector3 direction(1, 0.5f, 1);
    const Quaternion look = Quat::LookRotation(direction * 3.0f);
    EXPECT_TRUE(Near(look * Vec::Forward, Vec::Normalized(direction)));
    // The direction has squared length 2.25, so the sine of its pitch is 0.5 / 1.5. The up axis
    // leans by the same pitch, and its height is the cosine, about 0.943.
    EXPECT_NEAR(glm::dot(look * Vec::Up, Vec::Up), std::sqrt(1.0f - 0.5f * 0.5f / 2.25f), 1e-5f);
    // A level right axis means the look rotation added no roll.
    EXPECT_NEAR((look * Vec::Right).y, 0.0f, 1e-6f);
}

TEST(QuatLookRotation, DegenerateInputsGiveDefinedRotations) {
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec::Zero), Quat::Identity()));
    // Forward parallel to up: still faces forward.
    EXPECT_TRUE(Near(Quat::LookRotation(Vec::Down) * Vec::Forward, Vec::Down));
    EXPECT_TRUE(Near(Quat::LookRotation(Vec::Up * 2.0f) * Vec::Forward, Vec::Up));
    EXPECT_TRUE(Near(Quat::LookRotation(Vec::Right, Vec::Zero) * Vec::Forward, Vec::Right));
}

TEST(QuatOps, AngleBetweenRotations) {
    const Quaternion yaw90 = Quat::Euler(0, 90, 0);
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), yaw90), 90.0f, 1e-4f);
    EXPECT_NEAR(Quat::Angle(yaw90, -yaw90), 0.0f, 1e-4f);
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Euler(0, 180, 0)), 180.0f, 1e-4f);
    // Small angles stay accurate (a dot-product acos would lose them).
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::AngleAxis(0.05f, Vec::Up)), 0.05f, 1e-4f);
}

TEST(QuatOps, RotateTowardsStepsAndLandsExactly) {
    const Quaternion target = Quat::Euler(0, 90, 0);
    const Quaternion step = Quat::RotateTowards(Quat::Identity(), target, 30);
    EXPECT_TRUE(SameRotation(step, Quat::Euler(0, 30, 0)));
    // The step of 200 exceeds the 90 degrees left, so the target comes back bit for bit, without
    // rounding from a blend.
    EXPECT_EQ(Quat::RotateTowards(Quat::Identity(), target, 200), target);
    EXPECT_EQ(Quat::RotateTowards(target, target, 5), target);
    // A negative step turns away from the target: from 30 degrees back to 0.
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(step, target, -30), Quat::Identity()));
}

TEST(QuatOps, SlerpTakesTheShorterArcAndClamps) {
    const Quaternion target = Quat::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quat::Slerp(Quat::Identity(), target, 0.5f), Quat::Euler(0, 45, 0)));
    // The negated target has a negative dot product with the identity. Without flipping a sign,
    // the blend would take the long way round.
    EXPECT_TRUE(SameRotation(Quat::Slerp(Quat::Identity(), -target, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Slerp(Quat::Identity(), target, 2.0f), target));
    EXPECT_TRUE(SameRotation(Quat::Slerp(Quat::Identity(), target, -1.0f), Quat::Identity()));
    EXPECT_TRUE(SameRotation(Quat::SlerpUnclamped(Quat::Identity(), target, 1.5f), Quat::Euler(0, 135, 0)));
    // At so small an angle the sines used in a slerp are close to zero, so the result must still
    // have unit length.
    const Quaternion nearTarget = Quat::AngleAxis(0.01f, Vec::Up);
    EXPECT_NEAR(glm::length(Quat::Slerp(Quat::Identity(), nearTarget, 0.5f)), 1.0f, 1e-6f);
}

TEST(QuatOps, FromToRotationAndAngleAxis) {
    EXPECT_TRUE(Near(Quat::FromToRotation(Vec::Forward, Vec::Right * 4.0f) * Vec::Forward, Vec::Right));
    // Opposite vectors have a zero cross product and so give no axis. Two different pairs are
    // tried, as one fixed substitute axis could be parallel to the input.
    EXPECT_TRUE(Near(Quat::FromToRotation(Vec::Forward, Vec::Back) * Vec::Forward, Vec::Back));
    EXPECT_TRUE(Near(Quat::FromToRotation(Vec::Right, Vec::Left) * Vec::Right, Vec::Left));
    EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec::Zero, Vec::Up), Quat::Identity()));
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, Vec::Up * 2.0f), Quat::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, Vec::Zero), Quat::Identity()));
}

} // namespace
} // namespace Engine
