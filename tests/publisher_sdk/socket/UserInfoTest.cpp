/*
 * Exercises the typed reads of a user's text properties: one table of strings is filled once, then
 * read as text, int, float, double, bool and a JSON-backed object. Each read yields either the
 * parsed value or the fallback the caller passed in.
 */
#include "publisher_sdk/socket/UserInfo.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(UserInfoTest, TypedPropertyReadsFallBackOnAbsentOrUnparsableTexts) {
    Quorvia::UserInfo info;
    info.Properties = {{"int", "42"},   {"neg", "-7"},          {"float", "2.5"}, {"bad", "12abc"},
                       {"yes", "TRUE"}, {"no", "false"},        {"maybe", "1"},   {"list", "[1,2]"},
                       {"empty", ""},   {"huge", "99999999999"}};
    EXPECT_EQ(info.GetProperty("int", "d"), "42");
    EXPECT_EQ(info.GetProperty("missing", "d"), "d");

    struct IntCase {
        const char* Key;
        std::int32_t Expected;
    };
    // The whole text must be an int in range: "12abc" and "2.5" give -1, not 12 or 2, and
    // 99999999999 is above the 32-bit maximum of 2147483647.
    for (const IntCase& c : {IntCase{"int", 42}, IntCase{"neg", -7}, IntCase{"float", -1}, IntCase{"bad", -1},
                             IntCase{"empty", -1}, IntCase{"huge", -1}, IntCase{"missing", -1}}) {
        EXPECT_EQ(info.GetIntProperty(c.Key, -1), c.Expected) << c.Key;
    }
    EXPECT_FLOAT_EQ(info.GetFloatProperty("float", -1.0f), 2.5f);
    EXPECT_FLOAT_EQ(info.GetFloatProperty("bad", -1.0f), -1.0f);
    EXPECT_DOUBLE_EQ(info.GetDoubleProperty("int", -1.0), 42.0);
    EXPECT_DOUBLE_EQ(info.GetDoubleProperty("missing", -1.0), -1.0);

    struct BoolCase {
        const char* Key;
        bool Def;
        bool Expected;
    };
    // "TRUE" shows that case is ignored. "maybe" holds "1", which counts as neither true nor
    // false, so it runs with both fallbacks to show that the result follows them.
    for (const BoolCase& c :
         {BoolCase{"yes", false, true}, BoolCase{"no", true, false}, BoolCase{"maybe", true, true},
          BoolCase{"maybe", false, false}, BoolCase{"missing", true, true}}) {
        EXPECT_EQ(info.GetBooleanProperty(c.Key, c.Def), c.Expected) << c.Key;
    }

    EXPECT_EQ(info.GetObjectProperty<std::vector<int>>("list"), (std::vector<int>{1, 2}));
    EXPECT_EQ(info.GetObjectProperty<std::vector<int>>("bad", {9}), (std::vector<int>{9}));
    EXPECT_EQ(info.GetObjectProperty<std::vector<int>>("yes", {9}), (std::vector<int>{9}))
        << "JSON of the wrong kind";
}

} // namespace
