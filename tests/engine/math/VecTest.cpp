/*
 * Checks the vector helpers on ordinary values and on the inputs where a formula would divide by
 * zero or round away from its end. EXPECT_EQ is used where an input or a constant must come back
 * unchanged, and Near where arithmetic may round.
 */
#include "engine/math/Vec.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(VecAngle, UnsignedAndSigned) {
    struct Case {
        Vector3 From;
        Vector3 To;
        float Angle;
        float SignedAboutUp;
    };
    // Signs follow the turn about up, so forward to right is positive. The parallel pair guards
    // against a cosine rounded above 1, whose acos would be NaN, and a zero vector must give 0.
    const std::vector<Case> cases = {
        {Vec::Forward, Vec::Right, 90, 90},
        {Vec::Forward, Vec::Left, 90, -90},
        {Vec::Forward, Vec::Back, 180, 180},
        {Vec::Forward, Vector3(1, 0, 1), 45, 45},
        {Vector3(0.1f, 0.2f, 0.3f), Vector3(0.3f, 0.6f, 0.9f), 0, 0},
        {Vec::Zero, Vec::Right, 0, 0},
        {Vector3(1e-9f, 0, 0), Vec::Right, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vec::Angle(c.From, c.To), c.Angle, 2e-3f) << Testing::ToText(c.From);
        EXPECT_NEAR(Vec::SignedAngle(c.From, c.To, Vec::Up), c.SignedAboutUp, 2e-3f)
            << Testing::ToText(c.From);
    }
    EXPECT_NEAR(Vec::Angle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f, 1e-4f);
}

TEST(VecOps, MoveTowardsLandsExactlyOnTarget) {
    const Vector3 target(10, 0, 0);
    EXPECT_TRUE(Near(Vec::MoveTowards(Vec::Zero, target, 3), Vector3(3, 0, 0)));
    // Just 0.1 is left, less than the step of 3, so the result is the target itself. The next
    // check has no distance at all, where normalising the direction would divide by zero.
    EXPECT_EQ(Vec::MoveTowards(Vector3(9.9f, 0, 0), target, 3), target);
    EXPECT_EQ(Vec::MoveTowards(target, target, 0), target);
    EXPECT_TRUE(Near(Vec::MoveTowards(Vec::Zero, target, -2), Vector3(-2, 0, 0)));
    EXPECT_EQ(Vec::MoveTowards(Vector2(0, 0), Vector2(0, 1), 5), Vector2(0, 1));
}

TEST(VecOps, LerpClampsAndEndsExactly) {
    const Vector3 a(0.1f, 0.2f, 0.3f);
    const Vector3 b(0.7f, -0.3f, 1.9f);
    // Computing a + (b - a) can miss b by a rounding step, so the end must be exact.
    EXPECT_EQ(Vec::Lerp(a, b, 1.0f), b);
    EXPECT_EQ(Vec::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vec::Lerp(a, b, -1.0f), a);
    EXPECT_TRUE(Near(Vec::Lerp(a, b, 0.5f), (a + b) * 0.5f));
    EXPECT_TRUE(Near(Vec::LerpUnclamped(Vec::Zero, Vec::One, 2.0f), Vector3(2, 2, 2)));
}

TEST(VecOps, MagnitudeProjectionAndNormalisation) {
    EXPECT_TRUE(Near(Vec::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0)));
    EXPECT_EQ(Vec::ClampMagnitude(Vector3(0.3f, 0.4f, 0), 2.5f), Vector3(0.3f, 0.4f, 0));
    // The axis need not have unit length: the dot product 2 over the squared length 4 gives 0.5,
    // and 0.5 x (0, 2, 0) is (0, 1, 0).
    EXPECT_TRUE(Near(Vec::Project(Vector3(1, 1, 0), Vector3(0, 2, 0)), Vector3(0, 1, 0)));
    EXPECT_EQ(Vec::Project(Vector3(1, 1, 0), Vec::Zero), Vec::Zero);
    EXPECT_TRUE(Near(Vec::ProjectOnPlane(Vector3(1, 1, 0), Vec::Up), Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(Vec::Normalized(Vector3(3, 4, 0)), Vector3(0.6f, 0.8f, 0)));
    // A vector this short counts as zero instead of being scaled up.
    EXPECT_EQ(Vec::Normalized(Vector3(1e-6f, 0, 0)), Vec::Zero);
    EXPECT_EQ(Vec::Normalized(Vector2(0, 0)), Vector2(0, 0));
    EXPECT_FLOAT_EQ(Vec::Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5.0f);
}

} // namespace
} // namespace Engine
