/*
 * Checks the easing functions and the keyed animation curve as pure functions of time, with no
 * world or tween involved. One table drives two kinds of check: a parameterised test runs its
 * range checks once per row, and a plain test compares the row count with the enum's reflected
 * members. The remaining tests pass explicit shape parameters to single eases and sample small
 * hand-made curves.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Enum.h"
#include "engine/tween/AnimationCurve.h"

using namespace Engine;

namespace {

// One row of the table: an ease and its expected value at t = 0.5 with the shape parameters left
// at their defaults.
struct EaseCase {
    Ease Kind;
    float AtHalf;
};

// Values at t = 0.5 worked out by hand from each curve's formula.
const EaseCase s_easeCases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},  {Ease::Flash, 0.5f},           {Ease::InFlash, 0.75f},
    {Ease::OutFlash, 0.25f},    {Ease::InOutFlash, 0.5f},      {Ease::Custom, 0.5f},
};

class EaseTableTest : public ::testing::TestWithParam<EaseCase> {};

// The two ends are compared exactly because a finished tween has to show its end value itself;
// only the midpoint gets a tolerance, for sine, root and power rounding.
TEST_P(EaseTableTest, StartsAtZeroPassesItsMidpointAndEndsExactlyAtOne) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(Easing::Evaluate(c.Kind, 0.0f), 0.0f);
    EXPECT_NEAR(Easing::Evaluate(c.Kind, 0.5f), c.AtHalf, 1e-5f);
    EXPECT_EQ(Easing::Evaluate(c.Kind, 1.0f), 1.0f);
    // Out of range and NaN inputs are clamped, never extrapolated.
    EXPECT_EQ(Easing::Evaluate(c.Kind, -1.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.Kind, 2.0f), 1.0f);
    // NaN fails every ordered comparison, so a clamp has to treat it deliberately; here it counts
    // as the start.
    EXPECT_EQ(Easing::Evaluate(c.Kind, std::nanf("")), 0.0f);
}

// Test names come from the enum names, which suit GoogleTest because they are plain identifiers.
// Names must be unique within a suite, so a row listed twice is rejected too.
INSTANTIATE_TEST_SUITE_P(EveryEase, EaseTableTest, ::testing::ValuesIn(s_easeCases),
                         [](const ::testing::TestParamInfo<EaseCase>& info) {
                             return EnumToString(info.param.Kind);
                         });

// The size check makes a newly added ease fail here until it gets a row.
TEST(EaseTest, EveryMemberIsCoveredByTheTableAndParsesByName) {
    const auto& members = EnumInfoOf<Ease>().GetMembers();
    EXPECT_EQ(members.size(), std::size(s_easeCases));
    for (const EaseCase& c : s_easeCases) {
        const std::string name = EnumToString(c.Kind);
        EXPECT_EQ(EnumParse<Ease>(name), c.Kind) << name;
    }
    EXPECT_EQ(EnumParse<Ease>("OutBack"), Ease::OutBack);
    // An unknown name gives an empty optional rather than some default ease.
    EXPECT_FALSE(EnumParse<Ease>("Bouncy").has_value());
}

TEST(EaseTest, ParametersShapeBackElasticAndFlash) {
    // Back without overshoot is a plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // A bigger overshoot swings further past the end.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.5f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.5f));
    // A bigger elastic amplitude swings wider; amplitudes below 1 count as 1.
    EXPECT_GT(std::abs(Easing::Evaluate(Ease::OutElastic, 0.1f, 2.0f) - 1.0f),
              std::abs(Easing::Evaluate(Ease::OutElastic, 0.1f) - 1.0f));
    EXPECT_EQ(Easing::Evaluate(Ease::OutElastic, 0.3f, 0.5f), Easing::Evaluate(Ease::OutElastic, 0.3f, 1.0f));
    // One flash is a straight rise; two flashes come back down at the middle stroke.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 1.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 2.0f), 0.5f, 1e-6f);
    // Two flashes make three strokes of a third each: up to 1 at 1/3, down to 0 at 2/3, then up to
    // 1. That is why t = 0.5, the middle of the falling stroke, gives 0.5 above.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3.0f, 2.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 3.0f, 2.0f), 0.0f, 1e-5f);
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsBeyondItsKeys) {
    // The slope is 4 / 2 = 2, so time 0.5 gives 1. The normalized call scales its input by the
    // two-second span: 0.75 becomes time 1.5, which gives 3.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.EvaluateNormalized(0.75f), 3.0f, 1e-6f);
    EXPECT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(3.0f), 4.0f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    // Flat tangents at both ends give 3t² - 2t³, so t = 0.25 yields 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);

    // Keys are sorted whatever order they come in; an infinite tangent holds the value (a step).
    const AnimationCurve stepped({{1.0f, 2.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, INFINITY}});
    // The step holds 1 right up to the next key and changes to 2 exactly at that key's time.
    EXPECT_EQ(stepped.Evaluate(0.9f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

} // namespace
