/*
 * Checks UrlEscape against a table: letters, digits and "-_.~" stay, while the other bytes tested
 * become "%" and two upper-case hex digits, so a two-byte UTF-8 character gives two escapes.
 */
#include "engine/http/UrlEscape.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEscapeTest, KeepsUnreservedAndEncodesEverythingElse) {
    const struct {
        const char* Text;
        const char* Escaped;
    } cases[] = {
        {"", ""},
        {"map_start", "map_start"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"two words", "two%20words"},
        {"a&b=c", "a%26b%3Dc"},
        {"x/y?z#w;v", "x%2Fy%3Fz%23w%3Bv"},
        {"100%", "100%25"},
        {"+", "%2B"},
        {"caf\xC3\xA9", "caf%C3%A9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::UrlEscape(c.Text), c.Escaped) << c.Text;
    }
}

} // namespace
