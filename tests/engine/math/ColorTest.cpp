/*
 * Checks the hex text of colours, the hue conversion and the clamped blend against fixed expected
 * values. The hex and hue tests walk a table of cases, and the hue test reads its result through
 * the same hex conversion, so a rounding change there shows up in both.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ColorHex, ChannelsRoundHalfToEvenAndClamp) {
    struct Case {
        Color Value;
        const char* Rgba;
    };
    // 0.5 x 255 is 127.5 and goes to the even 128 (80), while 0.00196078443 x 255 is 0.5 and goes
    // to 0. Channels outside 0 to 1 clamp, and NaN must come out as 00.
    const std::vector<Case> cases = {
        {Color(1, 0.5f, 0, 1), "FF8000FF"},
        {Color::Red, "FF0000FF"},
        {Color::Clear, "00000000"},
        // 0.496078432 x 255 is exactly 126.5: half to even gives 126 (7E), not 127.
        {Color(0.496078432f, 0.00196078443f, 0, 1), "7E0000FF"},
        {Color(2, -1, std::nanf(""), 1), "FF0000FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Color::ToHtmlStringRGBA(c.Value), c.Rgba);
        EXPECT_EQ(Color::ToHtmlStringRGB(c.Value), std::string(c.Rgba, 6));
    }
}

TEST(ColorHsv, HuesMapToTheExpectedHex) {
    struct Case {
        float Hue;
        float Saturation;
        float Value;
        const char* Rgb;
    };
    // Hue is a fraction of a turn: 0.575 x 6 is 3.45, so green is 1 - 0.45 = 0.55, or 140 (8C).
    const std::vector<Case> cases = {
        {0, 1, 1, "FF0000"},    {1.0f / 3.0f, 1, 1, "00FF00"}, {2.0f / 3.0f, 1, 1, "0000FF"},
        {0.5f, 1, 1, "00FFFF"}, {0.575f, 1, 1, "008CFF"},      {0.975f, 1, 1, "FF0026"},
        {1, 1, 1, "FF0000"},    {0.25f, 0, 0.5f, "808080"},    {0.5f, 0.5f, 0.5f, "408080"},
    };
    for (const Case& c : cases) {
        const Color color = Color::HsvToRgb(c.Hue, c.Saturation, c.Value);
        EXPECT_EQ(Color::ToHtmlStringRGB(color), c.Rgb) << "hue " << c.Hue;
        EXPECT_EQ(color.A, 1.0f);
    }
}

TEST(ColorOps, LerpClampsItsFraction) {
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 3), Color::White);
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, -3), Color::Black);
}

} // namespace
} // namespace Engine
