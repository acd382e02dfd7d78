/*
 * Checks the scalar helpers: a table covers the pure functions, and two further tests cover
 * relative comparison and damped motion. SmoothDamp carries its velocity between calls through a
 * reference, so that test must keep one velocity variable for the whole run.
 */
#include "engine/math/Mathf.h"

#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(MathScalar, TableOfCases) {
    struct Case {
        const char* Name;
        float Actual;
        float Expected;
    };
    // LerpAngle takes the short way but does not wrap its result: 350 + 20 x 0.5 is 360, not 0.
    // PingPong(4, 3) has gone 1 past the end and comes back to 2.
    const std::vector<Case> cases = {
        {"Clamp below", Mathf::Clamp(-1.0f, 0.0f, 5.0f), 0},
        {"Clamp01 above", Mathf::Clamp01(1.5f), 1},
        {"Lerp ends exactly", Mathf::Lerp(0.1f, 0.7f, 1), 0.7f},
        {"Lerp clamps", Mathf::Lerp(2, 4, 3), 4},
        {"LerpUnclamped", Mathf::LerpUnclamped(2, 4, 3), 8},
        {"LerpAngle wraps", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"InverseLerp", Mathf::InverseLerp(10, 20, 15), 0.5f},
        {"InverseLerp equal ends", Mathf::InverseLerp(3, 3, 3), 0},
        {"MoveTowards step", Mathf::MoveTowards(0, 10, 3), 3},
        {"MoveTowards lands", Mathf::MoveTowards(9, 10, 3), 10},
        {"MoveTowards down", Mathf::MoveTowards(0, -10, 3), -3},
        {"MoveTowardsAngle", Mathf::MoveTowardsAngle(350, 10, 5), 355},
        {"Repeat negative", Mathf::Repeat(-1, 3), 2},
        {"Repeat above", Mathf::Repeat(7, 3), 1},
        {"PingPong back", Mathf::PingPong(4, 3), 2},
        {"PingPong past one", Mathf::PingPong(1.025f, 1), 0.975f},
        {"DeltaAngle across zero", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle forward", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0, 180), 180},
        {"DeltaAngle many turns", Mathf::DeltaAngle(0, 725), 5},
        {"Sign of zero", Mathf::Sign(0), 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.Actual, c.Expected, 1e-5f) << c.Name;
    }
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    // Halves go to the even neighbour, so 2.5 gives 2 rather than 3.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
}

TEST(MathScalar, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // A purely relative tolerance would be zero here, so a tiny absolute floor must accept the
    // smallest denormal yet still reject 1e-30.
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
}

TEST(MathScalar, SmoothDampApproachesWithoutOvershoot) {
    float value = 0;
    float velocity = 0;
    float previous = value;
    // 240 frames of 1/60 s are 4 s, more than 13 smoothing times.
    for (int frame = 0; frame < 240; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_GE(value, previous) << "frame " << frame;
        ASSERT_LE(value, 10.0f) << "frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
    float capped = 0;
    float cappedVelocity = 0;
    // The speed limit of 5 over 0.1 s allows a move of at most 0.5.
    capped = Mathf::SmoothDamp(capped, 1000, cappedVelocity, 0.3f, 0.1f, 5.0f);
    EXPECT_LE(capped, 0.5f + 1e-4f);
    const float before = velocity;
    // A zero time step must change neither value nor velocity.
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, 0), 3);
    EXPECT_EQ(velocity, before);
}

} // namespace
} // namespace Engine
