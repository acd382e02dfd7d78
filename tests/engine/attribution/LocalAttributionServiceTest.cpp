/*
 * Checks that a local attribution service logs one entry when started at Info level and none at
 * Suppress. Both services share one log capture, so the final count of 1 covers them together.
 */
#include "engine/attribution/LocalAttributionService.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

using Engine::AttributionConfig;
using Engine::AttributionEnvironment;
using Engine::AttributionLogLevel;

TEST(LocalAttributionServiceTest, SuppressedLoggingWritesNothingAndASecondStartIsIgnored) {
    Engine::Log::SetEchoToStandardError(false);
    Engine::LogCapture log;
    Engine::LocalAttributionService quiet;
    quiet.Start(
        AttributionConfig{"token", AttributionEnvironment::Production, AttributionLogLevel::Suppress});
    EXPECT_TRUE(quiet.IsStarted());
    EXPECT_EQ(log.Entries().size(), 0u);

    Engine::LocalAttributionService talkative;
    talkative.Start(
        AttributionConfig{"token", AttributionEnvironment::Production, AttributionLogLevel::Info});
    // Asks for Sandbox, yet the only entry names production, so the first configuration was the
    // one logged.
    talkative.Start(AttributionConfig{"token", AttributionEnvironment::Sandbox, AttributionLogLevel::Info});
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "production"));
}

} // namespace
