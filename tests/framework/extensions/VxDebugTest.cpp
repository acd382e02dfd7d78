/*
 * Checks the coloured log helper: how a message and an optional header become rich text, which hue
 * a header gets when no colour is given, and when the VX_DEBUG macro writes anything. GetLog
 * returns the text, so formatting is checked on strings, while the macro tests read the entries
 * captured by the fixture's log. Automatic hues are handed out in order of first use and
 * remembered by header text, so the order of calls inside a test decides the colours it expects.
 */
#include "framework/extensions/VxDebug.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/math/Color.h"
#include "tests/support/WorldFixture.h"

namespace ExtensionsTests {
// A plain type in a namespace, for the typed header.
struct NetworkLink {};
} // namespace ExtensionsTests

using namespace Engine;
using namespace VxFramework;

namespace {

// Each test starts from a fresh world, which also forgets the automatic header colours.
class VxDebugTest : public WorldFixture {};

// Gives six hex digits without a leading #, which ExpectHeaderHue relies on when it cuts pairs at
// 0, 2 and 4.
std::string Hex(float hue) {
    return Color::ToHtmlStringRGB(Color::HsvToRgb(hue, 1.0f, 1.0f));
}

// The colour of "[<color=#RRGGBB>...": each channel within one step of the hue's, since the hue is
// accumulated in single precision and may sit a rounding away from the decimal value.
void ExpectHeaderHue(const std::string& text, float hue, const std::string& label) {
    // This prefix is 9 characters long, so the channel pairs start at 9, 11 and 13. Asserting
    // returns early, since std::stoi throws on text that holds no hex digits.
    ASSERT_EQ(text.rfind("[<color=#", 0), 0u) << label;
    const std::string expected = Hex(hue);
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const int actualByte = std::stoi(text.substr(9 + 2 * channel, 2), nullptr, 16);
        const int expectedByte = std::stoi(expected.substr(2 * channel, 2), nullptr, 16);
        EXPECT_NEAR(actualByte, expectedByte, 1) << label << " channel " << channel << ": " << text;
    }
}

TEST_F(VxDebugTest, MessageTextWithAndWithoutColour) {
    EXPECT_EQ(VxDebug::GetLog("hi"), "hi");
    EXPECT_EQ(VxDebug::GetLog("hi", Color::Red), "<color=#FF0000>hi</color>");
    EXPECT_EQ(VxDebug::GetLog(42), "42");
    EXPECT_EQ(VxDebug::GetLog(1.5f, Color(0, 0.5f, 1, 0.2f)), "<color=#0080FF>1.5</color>")
        << "alpha left out";
    EXPECT_EQ(VxDebug::GetLog(std::string("{0}")), "{0}") << "the message is an argument, not a template";
}

TEST_F(VxDebugTest, HeaderTextUsesTheGivenColourOrTheHeadersOwn) {
    EXPECT_EQ(VxDebug::GetLog("Net", "lost", Color::Green), "[<color=#00FF00>Net</color>] lost");
    // The explicit green above used up no automatic hue, or this header would already get 0.575.
    EXPECT_EQ(VxDebug::GetLog("Net", "lost"), "[<color=#00FFFF>Net</color>] lost")
        << "first automatic hue 0.5";
    EXPECT_EQ(VxDebug::GetLog("Net", 3), "[<color=#00FFFF>Net</color>] 3") << "a header keeps its colour";
    // 0.575 * 6 = 3.45, so green has fallen to 1 - 0.45 = 0.55, about 140 or hex 8C, while blue
    // stays full.
    EXPECT_EQ(VxDebug::GetLog("Save", "ok"), "[<color=#008CFF>Save</color>] ok") << "next hue 0.575";
    ExpectHeaderHue(VxDebug::GetLog(7, "x"), 0.65f, "keyed by the header's text");
    EXPECT_EQ(VxDebug::GetLog(7, "y"), VxDebug::GetLog("7", "y"))
        << "a number header and its text share a colour";
}

// Hues step by 0.075 from 0.5 and bounce at 1 (t = 1.025 gives 0.975), then run down to 0 and up.
TEST_F(VxDebugTest, AutomaticHuesPingPong) {
    const float hues[] = {0.5f, 0.575f, 0.65f, 0.725f, 0.8f, 0.875f, 0.95f, 0.975f,
                          0.9f, 0.825f, 0.75f, 0.675f, 0.6f, 0.525f, 0.45f, 0.375f,
                          0.3f, 0.225f, 0.15f, 0.075f, 0.0f, 0.075f, 0.15f};
    for (std::size_t i = 0; i < std::size(hues); ++i) {
        // A new header is needed on each pass, as a repeated one would get its remembered hue and
        // not move the sequence on.
        const std::string header = std::to_string(i) + "H";
        ExpectHeaderHue(VxDebug::GetLog(header, ""), hues[i], header);
    }
}

TEST_F(VxDebugTest, TypedHeaderIsTheTypesFullName) {
    EXPECT_EQ(VxDebug::TypeFullName<Camera>(), "Engine.Camera");
    // NetworkLink is an empty struct with no engine type macro, so its name can't come from a type
    // declaration of its own.
    EXPECT_EQ(VxDebug::TypeFullName<ExtensionsTests::NetworkLink>(), "ExtensionsTests.NetworkLink");
}

TEST_F(VxDebugTest, WritesAtEachLevelInDevelopmentBuildsOnly) {
    VX_DEBUG(Log("plain"));
    VX_DEBUG(LogWarning("Net", "slow", Color::Yellow));
    VX_DEBUG(LogError<ExtensionsTests::NetworkLink>("down", Color::Red));
    VX_DEBUG(Log<Camera>("moved"));
    if constexpr (VxDebug::IsCompiledIn) {
        EXPECT_TRUE(_log.Contains(LogLevel::Log, "plain"));
        EXPECT_TRUE(_log.Contains(LogLevel::Warning, "[<color=#FFFF00>Net</color>] slow"));
        EXPECT_TRUE(
            _log.Contains(LogLevel::Error, "[<color=#FF0000>ExtensionsTests.NetworkLink</color>] down"));
        // The two headers before this one were given colours, so Camera is the first to draw an
        // automatic hue and gets 0.5.
        EXPECT_TRUE(_log.Contains(LogLevel::Log, "[<color=#00FFFF>Engine.Camera</color>] moved"));
    } else {
        EXPECT_TRUE(_log.Entries().empty());
    }
}

TEST_F(VxDebugTest, ArgumentsAreEvaluatedOnlyWhereTheCallIsCompiledIn) {
    int evaluated = 0;
    // The increments are side effects on purpose: where the macro drops the call, its arguments
    // are dropped too and the counter stays at 0. Otherwise two calls give two evaluations and two
    // entries.
    VX_DEBUG(LogWarning(++evaluated));
    VX_DEBUG(Log("header", ++evaluated, Color::Blue));
    const int expected = VxDebug::IsCompiledIn ? 2 : 0;
    EXPECT_EQ(evaluated, expected);
    EXPECT_EQ(_log.Count(LogLevel::Warning) + _log.Count(LogLevel::Log), static_cast<std::size_t>(expected));
}

} // namespace
