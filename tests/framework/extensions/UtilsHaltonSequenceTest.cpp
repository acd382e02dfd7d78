/*
 * Checks the point sequence against known early values and against separately computed radical
 * inverses in bases 2, 3 and 5 for x, y and z. The sequence is static state: Increment advances a
 * shared counter, returns it and updates the position that CurrentPosition exposes, so the tests
 * call Reset before they count from 1.
 */
#include "framework/extensions/UtilsHaltonSequence.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

using namespace VxFramework;

namespace {

// Mirrors the base's digits of n behind the point, in double precision, as the reference value.
// For n = 6 in base 2 (110) it adds 0/2, 1/4 and 1/8, giving 0.375. n = 0 gives 0, and the base
// must be at least 2 for the loop to end.
double RadicalInverse(std::uint64_t n, std::uint64_t base) {
    double result = 0.0;
    double scale = 1.0 / static_cast<double>(base);
    for (; n > 0; n /= base, scale /= static_cast<double>(base)) {
        result += static_cast<double>(n % base) * scale;
    }
    return result;
}

// A fresh world resets the sequence, as a new process would start it.
class UtilsHaltonSequenceTest : public WorldFixture {};

TEST_F(UtilsHaltonSequenceTest, FirstPointsAfterReset) {
    UtilsHaltonSequence::Reset();
    struct Point {
        float X;
        float Y;
        float Z;
    };
    // Call 3 is 11 in base 2, so x = 1/2 + 1/4, and 10 in base 3, so y = 1/9. Call 5 is the first
    // carry in base 5, so z = 1/25.
    const Point points[] = {{0.5f, 0.33333334f, 0.2f},
                            {0.25f, 0.6666667f, 0.4f},
                            {0.75f, 0.11111112f, 0.6f},
                            {0.125f, 0.44444445f, 0.8f},
                            {0.625f, 0.7777778f, 0.04f}};
    std::uint64_t call = 0;
    for (const Point& point : points) {
        EXPECT_EQ(UtilsHaltonSequence::Increment(true, true, true), ++call);
        const Engine::Vector3& position = UtilsHaltonSequence::CurrentPosition();
        EXPECT_FLOAT_EQ(position.x, point.X) << call;
        EXPECT_FLOAT_EQ(position.y, point.Y) << call;
        EXPECT_NEAR(position.z, point.Z, 1e-6f) << call;
    }
}

// Single-precision steps drift a little (under 3e-5 by call 3000); a wrong carry would be off by at
// least the weight of the digit it breaks (3^-8, about 1.5e-4, for the deepest digit reached here).
TEST_F(UtilsHaltonSequenceTest, FollowsTheRadicalInversesThroughManyCarries) {
    UtilsHaltonSequence::Reset();
    for (std::uint64_t n = 1; n <= 3000; ++n) {
        // Asserting stops at the first bad index instead of repeating a failure for the calls
        // after it.
        ASSERT_EQ(UtilsHaltonSequence::Increment(true, true, true), n);
        const Engine::Vector3& position = UtilsHaltonSequence::CurrentPosition();
        ASSERT_NEAR(position.x, RadicalInverse(n, 2), 1e-4) << n;
        ASSERT_NEAR(position.y, RadicalInverse(n, 3), 1e-4) << n;
        ASSERT_NEAR(position.z, RadicalInverse(n, 5), 1e-4) << n;
    }
}

TEST_F(UtilsHaltonSequenceTest, UnrequestedAxesOnlyAdvanceTheCounters) {
    UtilsHaltonSequence::Reset();
    EXPECT_EQ(UtilsHaltonSequence::Increment(false, false, false), 1u);
    EXPECT_EQ(UtilsHaltonSequence::Increment(false, false, false), 2u);
    EXPECT_EQ(UtilsHaltonSequence::CurrentPosition(), Engine::Vector3(0.0f));
    // Two x-only steps move x to 1/2 and then 1/4, while y and z stay at 0.
    UtilsHaltonSequence::Reset();
    UtilsHaltonSequence::Increment(true, false, false);
    UtilsHaltonSequence::Increment(true, false, false);
    EXPECT_EQ(UtilsHaltonSequence::CurrentPosition(), Engine::Vector3(0.25f, 0.0f, 0.0f));
}

TEST_F(UtilsHaltonSequenceTest, ResetStartsTheSequenceAgain) {
    UtilsHaltonSequence::Increment(true, true, true);
    UtilsHaltonSequence::Increment(true, true, true);
    UtilsHaltonSequence::Reset();
    EXPECT_EQ(UtilsHaltonSequence::CurrentPosition(), Engine::Vector3(0.0f));
    EXPECT_EQ(UtilsHaltonSequence::Increment(true, true, true), 1u);
    EXPECT_FLOAT_EQ(UtilsHaltonSequence::CurrentPosition().x, 0.5f);
}

} // namespace
