/*
 * Checks the low-level helpers for rounding, UTF-8 and UTF-16 conversion, and culture-independent
 * text changes. Tables pair inputs with exact results, including ties, out-of-range numbers and
 * ill-formed bytes. Bad input never throws in these cases: numbers saturate, and decoding puts a
 * replacement character in place of broken sequences. The lower-casing, trimming and white-space
 * functions instead pass broken bytes through unchanged.
 */
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/InvariantText.h"
#include "engine/text/Rounding.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

TEST(TextRounding, HalfToEvenAndHalfAwayFromZero) {
    struct Case {
        float Value;
        float HalfToEven;
        float HalfAway;
    };
    const std::vector<Case> cases = {
        {2.5f, 2.0f, 3.0f},       {3.5f, 4.0f, 4.0f},
        {-2.5f, -2.0f, -3.0f},    {0.5f, 0.0f, 1.0f},
        {-0.5f, 0.0f, -1.0f},     {1.5f, 2.0f, 2.0f},
        {127.5f, 128.0f, 128.0f}, {126.5f, 126.0f, 127.0f},
        {2.4999998f, 2.0f, 2.0f}, {8388607.5f, 8388608.0f, 8388608.0f},
        {-7.25f, -7.0f, -7.0f},
    };
    for (const Case& c : cases) {
        // Zero results compare equal whatever their sign, so -0.5 may round to -0.0 here.
        EXPECT_EQ(RoundHalfToEven(c.Value), c.HalfToEven) << c.Value;
        EXPECT_EQ(RoundHalfToEven(static_cast<double>(c.Value)), c.HalfToEven) << c.Value;
        EXPECT_EQ(RoundHalfAwayFromZero(c.Value), c.HalfAway) << c.Value;
        // RoundToInt follows the half-to-even rule, not the half-away one.
        EXPECT_EQ(RoundToInt(c.Value), static_cast<int>(c.HalfToEven)) << c.Value;
    }
}

TEST(TextRounding, DoesNotDependOnTheRoundingMode) {
    const int previous = std::fegetround();
    // Under this mode, a rounding that follows the floating-point environment would turn 2.5 into
    // 3.
    std::fesetround(FE_UPWARD);
    const float tie = 2.5f;
    const float result = RoundHalfToEven(tie);
    const int asInt = RoundToInt(-2.5f);
    // The mode is global to the thread, so it is restored before the checks; otherwise they and
    // later tests would run with upward rounding.
    std::fesetround(previous);
    EXPECT_EQ(result, 2.0f);
    EXPECT_EQ(asInt, -2);
}

TEST(TextRounding, IntConversionsSaturateInsteadOfOverflowing) {
    // NaN has no nearest integer and maps to 0.
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    // 3e9 exceeds INT_MAX, and a plain cast of such a value is undefined behaviour, so the limit
    // is returned.
    EXPECT_EQ(RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(RoundToInt(-3e9f), INT_MIN);
    EXPECT_EQ(RoundToInt(INFINITY), INT_MAX);
    // A cast would truncate toward zero and give 0; floor has to go down to -1.
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(0.2f), 1);
    EXPECT_EQ(FloorToInt(-INFINITY), INT_MIN);
}

// A broken sequence gives one replacement for its longest prefix that could still have been valid.
// E2 82 is such a prefix and gives one. ED A0 80 would encode a surrogate, and A0 may not follow
// ED, so the three bytes give three.
TEST(TextUtf8, DecodeReplacesEachMaximalIllFormedSubpart) {
    struct Case {
        std::string Bytes;
        std::u32string Expected;
    };
    const char32_t R = ReplacementCharacter;
    const std::vector<Case> cases = {
        {"abc", U"abc"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\x80", {R}},
        {"\xC3", {R}},
        {"\xE2\x82", {R}},
        {"\xE2\x82"
         "A",
         {R, U'A'}},
        {"\xC0\xAF", {R, R}},
        {"\xE0\x80\x80", {R, R, R}},
        {"\xED\xA0\x80", {R, R, R}},
        {"\xF4\x90\x80\x80", {R, R, R, R}},
        {"\xF0\x9F\x98"
         "A",
         {R, U'A'}},
        {"\xFF", {R}},
        // The standard's own worked example.
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", {U'a', R, R, R, U'b', R, U'c', R, R, U'd'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.Bytes), c.Expected) << testing::PrintToString(c.Bytes);
        // Finding no replacement character in the expected text means valid input; this holds
        // because no row contains a properly encoded U+FFFD.
        EXPECT_EQ(IsValidUtf8(c.Bytes), c.Expected.find(R) == std::u32string::npos);
        EXPECT_EQ(SanitizeUtf8(c.Bytes), EncodeUtf8(c.Expected));
    }
}

TEST(TextUtf8, EncodeRoundTripsAndRefusesNonScalarValues) {
    // Holds characters of one, two, three and four bytes, up to the last code point.
    const std::u32string text = U"A\u00E9\u20AC\U0001F600\U0010FFFF";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
    EXPECT_EQ(EncodeUtf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
    // A surrogate and a value past U+10FFFF are not characters; both are encoded as U+FFFD, the
    // bytes EF BF BD.
    EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
}

TEST(TextUtf8, Utf16LengthCountsCodeUnitsOfTheDecodedText) {
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("OFF"), 3u);
    EXPECT_EQ(Utf16Length("\xC3\xA9"), 1u);
    // Four UTF-8 bytes, one character, but two UTF-16 units, because it lies above U+FFFF.
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);
    // The broken prefix counts as one replacement, plus A. The literal is split because A is a hex
    // digit and would otherwise extend the escape.
    EXPECT_EQ(Utf16Length("\xE2\x82"
                          "A"),
              2u);
}

// The low byte comes first: 3D D8 00 DE reads as D83D DE00, a pair that joins to U+1F600. A
// surrogate without its partner becomes one replacement and the following unit is kept, so a
// reversed pair gives two. An odd last byte also becomes one.
TEST(TextUtf8, Utf16LittleEndianToUtf8) {
    struct Case {
        std::vector<std::uint8_t> Bytes;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {{0x4F, 0x00, 0x46, 0x00, 0x46, 0x00}, "OFF"},
        {{0xE9, 0x00}, "\xC3\xA9"},
        {{0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
        {{0x00, 0xD8, 0x41, 0x00},
         "\xEF\xBF\xBD"
         "A"},
        {{0x00, 0xDC}, "\xEF\xBF\xBD"},
        {{0x00, 0xDE, 0x3D, 0xD8}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {{0x00, 0xD8}, "\xEF\xBF\xBD"},
        {{0x41, 0x00, 0x42}, "A\xEF\xBF\xBD"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16LeToUtf8(c.Bytes), c.Expected) << testing::PrintToString(c.Bytes);
    }
}

// The multiplication sign sits among the capital letters in Latin-1, so shifting that whole range
// would wrongly change it. Lengths may shrink too: the two-byte İ becomes a one-byte i.
TEST(TextInvariant, LowerCaseMapping) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Item_Selection_SELECT", "item_selection_select"},
        {"\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C", "\xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC"}, // ÀÉÎÕÜ
        {"\xC3\x97\xC3\x9F", "\xC3\x97\xC3\x9F"},                 // × ß unchanged
        {"\xC4\x80\xC4\xB9\xC5\xB8", "\xC4\x81\xC4\xBA\xC3\xBF"}, // ĀĹŸ
        {"\xC4\xB0", "i"},                                        // İ
        {"\xCE\x91\xCE\xA9", "\xCE\xB1\xCF\x89"},                 // ΑΩ
        {"\xD0\x96\xD0\x81", "\xD0\xB6\xD1\x91"},                 // ЖЁ
        {"\xFF"
         "A",
         "\xFF"
         "a"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(ToLowerInvariant(input), expected) << input;
    }
}

// White space is recognised by code point, so multi-byte spaces such as U+00A0 and U+3000 go,
// while the zero width space U+200B is not white space and stays.
TEST(TextInvariant, RemoveWhiteSpaceDropsEveryUnicodeWhiteSpaceCodePoint) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Water Gun", "WaterGun"},
        {"  a \t\n\r\v\f b  ", "ab"},
        {"a\xC2\xA0"
         "b\xE3\x80\x80"
         "c\xE2\x80\x89"
         "d\xC2\x85"
         "e\xE2\x80\xA8"
         "f",
         "abcdef"},
        {"zero\xE2\x80\x8Bwidth", "zero\xE2\x80\x8Bwidth"},
        {"\xFF \xFE", "\xFF\xFE"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(RemoveWhiteSpace(input), expected) << testing::PrintToString(input);
    }
}

// Inner spaces survive, text made of white space alone becomes empty, and a broken byte at the
// edge stops the trimming like a letter would.
TEST(TextInvariant, TrimBothEnds) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  a b  ", "a b"}, {"\xC2\xA0x\xE3\x80\x80", "x"}, {"   ", ""}, {"", ""}, {"\xFF ", "\xFF"},
        {"x", "x"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Trim(input), expected) << testing::PrintToString(input);
    }
}

} // namespace
} // namespace Engine
