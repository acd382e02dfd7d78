#include "engine/audio/AudioRolloff.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct RolloffCase {
    AudioRolloff Rolloff;
    float Distance;
    float Min;
    float Max;
    float Expected;
};

class AudioRolloffTest : public ::testing::TestWithParam<RolloffCase> {};

TEST_P(AudioRolloffTest, AttenuationFollowsTheCurve) {
    const RolloffCase& c = GetParam();
    EXPECT_NEAR(AudioAttenuation(c.Rolloff, c.Distance, c.Min, c.Max), c.Expected, 1e-6f)
        << "distance " << c.Distance << " in [" << c.Min << ", " << c.Max << "]";
}

constexpr AudioRolloff Log = AudioRolloff::Logarithmic;
constexpr AudioRolloff Lin = AudioRolloff::Linear;

INSTANTIATE_TEST_SUITE_P(
    Curves, AudioRolloffTest,
    ::testing::Values(
        // Full volume up to the minimum distance.
        RolloffCase{Log, 0.0f, 1.0f, 10.0f, 1.0f}, RolloffCase{Log, 1.0f, 1.0f, 10.0f, 1.0f},
        RolloffCase{Lin, 0.5f, 1.0f, 10.0f, 1.0f},
        // Inverse distance between the two, held at the maximum beyond it.
        RolloffCase{Log, 2.0f, 1.0f, 10.0f, 0.5f}, RolloffCase{Log, 4.0f, 2.0f, 10.0f, 0.5f},
        RolloffCase{Log, 10.0f, 1.0f, 10.0f, 0.1f}, RolloffCase{Log, 50.0f, 1.0f, 10.0f, 0.1f},
        // A straight line to silence at the maximum, silent beyond it.
        RolloffCase{Lin, 5.5f, 1.0f, 10.0f, 0.5f}, RolloffCase{Lin, 10.0f, 1.0f, 10.0f, 0.0f},
        RolloffCase{Lin, 50.0f, 1.0f, 10.0f, 0.0f},
        // Degenerate ranges: a maximum below the minimum acts as the minimum; zero distances.
        RolloffCase{Lin, 3.0f, 2.0f, 1.0f, 0.0f}, RolloffCase{Log, 3.0f, 2.0f, 1.0f, 1.0f},
        RolloffCase{Log, 1.0f, 0.0f, 0.0f, 0.0f}, RolloffCase{Lin, 1.0f, 0.0f, 0.0f, 0.0f},
        RolloffCase{Log, 0.0f, 0.0f, 0.0f, 1.0f}));

} // namespace
