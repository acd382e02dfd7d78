/*
 * Fixes the text form that values and key/value lists take in a request address. The tests call
 * static functions of QuorviaLog directly, so no client, world or server is involved. Lists pass
 * through ToParameters first, and BuildParams or BuildUrl then turns the result into text.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "publisher_sdk/eventlog/QuorviaLog.h"

namespace {

using Quorvia::LogKeyValues;
using Quorvia::LogValue;
using Quorvia::QuorviaLog;

TEST(QuorviaLogEncodingTest, ConvertValueTagsEachTypeAndEscapesOnlyTexts) {
    // The letter after the underscore names the type, lower case for one value and upper case for
    // a list, whose elements are joined by semicolons. A single text has no tag, and an empty list
    // is its tag alone.
    const struct {
        LogValue Value;
        const char* Text;
    } cases[] = {
        {std::int32_t{7}, "_i7"},
        {std::int32_t{-3}, "_i-3"},
        {1.5f, "_f1.5"},
        {true, "_bTrue"},
        {false, "_bFalse"},
        {std::int64_t{9000000000}, "_l9000000000"},
        {0.25, "_d0.25"},
        {std::vector<std::int32_t>{1, 2, 3}, "_I1;2;3"},
        {std::vector<float>{0.5f, 2.0f}, "_F0.5;2"},
        {std::vector<bool>{true, false}, "_BTrue;False"},
        {std::vector<std::int64_t>{5, 6}, "_L5;6"},
        {std::vector<double>{1.25}, "_D1.25"},
        {std::vector<std::string>{"a b", "c&d"}, "_Sa%20b;c%26d"},
        {std::vector<std::int32_t>{}, "_I"},
        {std::vector<std::string>{}, "_S"},
        {std::string("PLAY"), "PLAY"},
        {std::string("Water Balloon & co"), "Water%20Balloon%20%26%20co"},
        {std::string("caf\xC3\xA9"), "caf%C3%A9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuorviaLog::ConvertValue(c.Value), c.Text) << c.Text;
    }
}

TEST(QuorviaLogEncodingTest, PairsKeepFirstPlaceTakeLastValueAndBuildTheAddress) {
    // The key state comes third with OLD and fifth with PLAY: the result has it third, with PLAY.
    const LogKeyValues play{
        "map", 1, "phase", 1, "state", std::string("OLD"), "countPlay", 3, "state", std::string("PLAY")};
    const auto parameters = QuorviaLog::ToParameters(play);
    EXPECT_EQ(QuorviaLog::BuildParams(parameters), "map=_i1&phase=_i1&state=PLAY&countPlay=_i3");
    EXPECT_EQ(QuorviaLog::BuildUrl("https://h:8181/log/v1", "log/T/C/log_play", parameters),
              "https://h:8181/log/v1/log/T/C/log_play?map=_i1&phase=_i1&state=PLAY&countPlay=_i3");
    // Without parameters the address ends at the path, with no question mark.
    EXPECT_EQ(QuorviaLog::BuildUrl("https://h:8181/log/v1", "set/T/C", {}), "https://h:8181/log/v1/set/T/C");
    // A key cannot add parameters of its own.
    EXPECT_EQ(QuorviaLog::BuildParams(QuorviaLog::ToParameters({"a&b=c", 1})), "a%26b%3Dc=_i1");
}

TEST(QuorviaLogEncodingTest, AnOddListDropsItsLastKeyWithAWarning) {
    Engine::LogCapture log;
    // Three entries make one full pair and a key without a value; the full pair is still used.
    EXPECT_EQ(QuorviaLog::BuildParams(QuorviaLog::ToParameters({"map", 2, "orphan"})), "map=_i2");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "odd key/value list"));
}

} // namespace
