/*
 * Checks that a config value held as text is converted by the typed reads, which throw
 * std::invalid_argument when the text does not fit the type asked for.
 */
#include "engine/analytics/RemoteConfigValue.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using Engine::RemoteConfigValue;
using Engine::RemoteConfigValueSource;

TEST(RemoteConfigValueTest, TypedReadsConvertTheTextOrThrow) {
    const RemoteConfigValue number("42", RemoteConfigValueSource::Remote);
    EXPECT_EQ(number.LongValue(), 42);
    EXPECT_DOUBLE_EQ(number.DoubleValue(), 42.0);
    // Being a number is not enough for a boolean: "42" is refused, while "0" below reads as false.
    EXPECT_THROW((void)number.BooleanValue(), std::invalid_argument);

    EXPECT_EQ(RemoteConfigValue("-7", RemoteConfigValueSource::Remote).LongValue(), -7);
    EXPECT_DOUBLE_EQ(RemoteConfigValue("2.5e1", RemoteConfigValueSource::Remote).DoubleValue(), 25.0);
    EXPECT_TRUE(RemoteConfigValue("TRUE", RemoteConfigValueSource::Remote).BooleanValue());
    EXPECT_FALSE(RemoteConfigValue("0", RemoteConfigValueSource::Remote).BooleanValue());

    // The whole text must be an integer. A plain std::stol would skip the space in " 3" and read
    // "12abc" as 12.
    for (const char* text : {"", "4.5", "12abc", " 3"}) {
        EXPECT_THROW((void)RemoteConfigValue(text, RemoteConfigValueSource::Remote).LongValue(),
                     std::invalid_argument)
            << text;
    }
    // A key with no value reads as an empty static text.
    const RemoteConfigValue none;
    EXPECT_EQ(none.Source(), RemoteConfigValueSource::Static);
    EXPECT_EQ(none.StringValue(), "");
    EXPECT_THROW((void)none.DoubleValue(), std::invalid_argument);
}

} // namespace
