/*
 * Checks number and text formatting through tables of input, format and expected output.
 * FormatValue turns one FormatArgument into text, while FormatArguments and the variadic Format
 * fill the numbered items of a template, which may carry a width and a value format. Bad formats
 * and bad templates must raise FormatError and not yield partial text. Failed rows print their
 * format or template, so a row can be found without a debugger.
 */
#include "engine/text/Format.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Value holds the argument's own type, which matters: -1 prints as eight F digits in X when it is
// an int, and as two when it is an int8_t with X2.
struct ValueCase {
    FormatArgument Value;
    const char* Format;
    const char* Expected;
};

// Some rows show rules that are easy to break. In 0,,.0 each comma before the point divides by
// 1000, so 1500000 gives 1.5. With 00-00, surplus leading digits go in front of the first
// placeholder, so 123456 gives 1234-56. A negative value keeps its minus in front of a single
// section, -(5), but loses it when a second section is given, (5).
TEST(FormatValue, TableOfCases) {
    // Rounding works on the shortest decimal digits and not on the binary value: 0.35f is stored
    // slightly below 0.35 but still gives 0.4 with F1. A value that rounds to zero loses its sign,
    // so -0.4f gives 0, and -0.001 uses the first section of 0.0;(0.0). Rounding may also carry
    // into the exponent: 9.99 with 0.0E0 becomes 1.0E1.
    const std::vector<ValueCase> cases = {
        // Integers: default, D, X (two's complement of the type's own width), F, N, E, G.
        {5, "", "5"},
        {-5, "", "-5"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {0, "D", "0"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {std::int8_t{-1}, "X2", "FF"},
        {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        {3, "F2", "3.00"},
        {3, "F", "3.00"},
        {1234567, "N", "1,234,567.00"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N1", "-1,234.0"},
        {1234, "E2", "1.23E+003"},
        {12345, "G", "12345"},
        {12345, "G3", "1.23E+04"},
        // Integers: custom formats.
        {5, "00", "05"},
        {123, "00", "123"},
        {1234567, "#,##0", "1,234,567"},
        {5, "0,000", "0,005"},
        {0, "#", ""},
        {1500000, "0,,.0", "1.5"},
        {1234567, "#,##0,", "1,235"},
        {42, "Score: 0", "Score: 42"},
        {5, "'#'0", "#5"},
        {5, "\\#0", "#5"},
        {1234, "00-00", "12-34"},
        {123456, "00-00", "1234-56"},
        {-5, "0;(0)", "(5)"},
        {-5, "(0)", "-(5)"},
        {0, "0;(0);zero", "zero"},
        {7, "0;(0);zero", "7"},
        // Floating point: shortest round-trip by default, E notation only for very large or small.
        {1.5f, "", "1.5"},
        {0.1f, "", "0.1"},
        {0.1, "", "0.1"},
        {1.0f / 3.0f, "", "0.33333334"},
        {1.0 / 3.0, "", "0.3333333333333333"},
        {100.0f, "", "100"},
        {16777216.0f, "", "16777216"},
        {1e10f, "", "1E+10"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {0.00005, "", "5E-05"},
        {-0.0f, "", "0"},
        {2.5f, "R", "2.5"},
        // Half away from zero, on the digits as they read.
        {2.5f, "0", "3"},
        {3.5f, "0", "4"},
        {-2.5f, "0", "-3"},
        {12.5f, "0", "13"},
        {0.4f, "0", "0"},
        {-0.4f, "0", "0"},
        {2.45f, "F1", "2.5"},
        {0.35f, "F1", "0.4"},
        {2.0f, "F1", "2.0"},
        {0.125, "F2", "0.13"},
        {-0.004, "F2", "0.00"},
        {99.95, "0.0", "100.0"},
        {1e20, "F0", "100000000000000000000"},
        {1234.5678, "N2", "1,234.57"},
        {0.125, "P1", "12.5 %"},
        {1234.5678, "E", "1.234568E+003"},
        {1234.5678, "e2", "1.23e+003"},
        {0.0, "E2", "0.00E+000"},
        {1234.5678, "G4", "1235"},
        {1234.5678, "G2", "1.2E+03"},
        {0.000012345, "G3", "1.23E-05"},
        // Floating point: custom formats.
        {0.5, "#.##", ".5"},
        {0.5, "0.##", "0.5"},
        {1.5, "0.00", "1.50"},
        {12.5, ".00", "12.50"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.125, "0%", "13%"},
        {1234.5, "0.00E+00", "1.23E+03"},
        {0.00012, "0.0E+0", "1.2E-4"},
        {9.99, "0.0E0", "1.0E1"},
        {1234.0, "00.0E+0", "12.3E+2"},
        {-0.001, "0.0;(0.0)", "0.0"},
        // Values without digits ignore the format.
        {std::nan(""), "F2", "NaN"},
        {std::numeric_limits<double>::infinity(), "0", "Infinity"},
        {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
        {true, "", "True"},
        {false, "F2", "False"},
        {"abc", "F2", "abc"},
        {'x', "", "x"},
        {static_cast<const char*>(nullptr), "", ""},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(FormatValue(c.Value, c.Format), c.Expected) << "format \"" << c.Format << "\"";
    }
}

TEST(FormatValue, FormatsTheTypeCannotTakeThrow) {
    // The rows fail for different reasons: D and X need an integer, R needs a floating-point
    // value, Q is no known format, the precision in F100 is refused, and the last quote is never
    // closed.
    const std::vector<std::pair<FormatArgument, const char*>> cases = {
        {1.5, "D"}, {1.5f, "X2"}, {7, "R"}, {5, "Q"}, {5, "F100"}, {5, "0'unterminated"},
    };
    for (const auto& [value, format] : cases) {
        EXPECT_THROW(FormatValue(value, format), FormatError) << "format \"" << format << "\"";
    }
}

// Also used for malformed templates, where Expected is left empty and is not compared.
struct TemplateCase {
    const char* Template;
    std::vector<FormatArgument> Arguments;
    const char* Expected;
};

// Doubled braces stand for one brace, so {{{0}}} with 7 gives {7}. A positive width pads on the
// left and a negative one on the right: 42 in {0,5} gets three spaces in front. Width is a minimum
// that never cuts text, and it counts characters, not bytes: the two-byte é in width 3 gets two
// spaces.
TEST(FormatTemplate, TableOfCases) {
    // A std::string argument beside the literals, to cover both kinds of text; it stays alive
    // until the loop is done.
    const std::string typeName = "Game.MapSos";
    const std::vector<TemplateCase> cases = {
        {"{0:D2}:{1:D2}", {5, 7}, "05:07"},
        {"{0}:{1:D2}:{2:D2}", {1, 2, 3}, "1:02:03"},
        {"{0:00}:{1:00}", {1, 5}, "01:05"},
        {"Loading... {0}%", {12}, "Loading... 12%"},
        {"{0}/{1}", {"ConfigAssetSingleton", typeName}, "ConfigAssetSingleton/Game.MapSos"},
        {"[<color=#{0}>{1}</color>] {2}", {"00FFFF", "Net", "msg"}, "[<color=#00FFFF>Net</color>] msg"},
        {"<size={0}>{1}</size>", {12, "hi"}, "<size=12>hi</size>"},
        {"Use ({0})", {3}, "Use (3)"},
        {"{0:0}", {49.5f}, "50"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{{0}}}", {7}, "{7}"},
        {"}}{{", {}, "}{"},
        {"{0,5}|", {42}, "   42|"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0, 6:F1}|", {2.5f}, "   2.5|"},
        {"{0,3}|", {"\xC3\xA9"}, "  \xC3\xA9|"},
        {"{0,1}", {"long"}, "long"},
        {"{0:}", {1.5f}, "1.5"},
        {"{0} {1}", {true, 0.1}, "True 0.1"},
        {"no items", {1}, "no items"},
    };
    for (const TemplateCase& c : cases) {
        EXPECT_EQ(FormatArguments(c.Template, c.Arguments), c.Expected)
            << "template \"" << c.Template << "\"";
    }
}

TEST(FormatTemplate, VariadicFormMatchesTheListForm) {
    // The uint8_t must print as the number 200 and not as a character.
    EXPECT_EQ(Format("{0}-{1}-{2}", std::uint8_t{200}, std::string_view("x"), 2.5), "200-x-2.5");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(FormatTemplate, MalformedTemplatesThrow) {
    // Covers unclosed items, lone closing braces, indexes without an argument, signs and letters
    // as index, a missing or huge width, and braces nested in a format. A space before the index
    // is refused, although one after the comma is accepted in the table above.
    const std::vector<TemplateCase> cases = {
        {"{0", {1}, ""},   {"{0}", {}, ""},         {"{1}", {1}, ""},   {"}", {}, ""},
        {"{", {}, ""},     {"{a}", {1}, ""},        {"{0:F1", {1}, ""}, {"{0,}", {1}, ""},
        {"{-1}", {1}, ""}, {"{0:{1}}", {1, 2}, ""}, {"{ 0}", {1}, ""},  {"{0,2000000}", {1}, ""},
        {"a}b", {}, ""},   {"{0}}", {1}, ""},
    };
    for (const TemplateCase& c : cases) {
        EXPECT_THROW(FormatArguments(c.Template, c.Arguments), FormatError)
            << "template \"" << c.Template << "\"";
    }
}

TEST(FormatTemplate, ErrorNamesTheTemplateAndPosition) {
    try {
        // With a single argument, index 1 is out of range. The item's brace is at offset 3,
        // counted from 0, which is the position the message has to name.
        Format("ab {1}", 1);
        // Reached when nothing was thrown; without it the test would pass silently.
        FAIL() << "expected FormatError";
    } catch (const FormatError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"ab {1}\""), std::string::npos) << message;
        EXPECT_NE(message.find(" at 3 "), std::string::npos) << message;
    }
}

} // namespace
} // namespace Engine
