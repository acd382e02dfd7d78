/*
 * Compares the tool's own sine, cosine and arctangent with the standard library within small
 * absolute tolerances, then pins the arctangent's values on the axes.
 */
#include "tools/generate_sprites/Angle.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using Tools::Angle;

TEST(AngleTest, SineAndCosineMatchTheStandardLibraryOverSeveralTurns) {
    // 4000 steps of 0.005 make 20 radians, just over three turns in each direction.
    for (int i = -4000; i <= 4000; ++i) {
        const float radians = static_cast<float>(i) * 0.005f;
        ASSERT_NEAR(Angle::Sin(radians), std::sin(radians), 2e-6f) << "at " << radians;
        ASSERT_NEAR(Angle::Cos(radians), std::cos(radians), 2e-6f) << "at " << radians;
    }
}

TEST(AngleTest, Atan2MatchesTheStandardLibraryInEveryOctant) {
    for (const float radius : {0.25f, 1.0f, 300.0f}) {
        // Steps of a quarter degree. Starting at -719 leaves out -pi, which is the same direction
        // as the +pi at 720.
        for (int i = -719; i <= 720; ++i) {
            const float radians = static_cast<float>(i) * Angle::kPi / 720.0f;
            const float x = radius * std::cos(radians);
            const float y = radius * std::sin(radians);
            ASSERT_NEAR(Angle::Atan2(y, x), std::atan2(y, x), 2e-5f) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST(AngleTest, Atan2OnTheAxes) {
    struct Case {
        float Y;
        float X;
        float Expected;
    };
    // The origin has no direction, so 0 is fixed for it by convention.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f},
        {0.0f, 2.0f, 0.0f},
        {3.0f, 0.0f, 0.5f * Angle::kPi},
        {0.0f, -1.0f, Angle::kPi},
        {-3.0f, 0.0f, -0.5f * Angle::kPi},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle::Atan2(c.Y, c.X), c.Expected, 2e-5f) << "at (" << c.X << ", " << c.Y << ")";
    }
}

} // namespace
