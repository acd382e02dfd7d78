/*
 * Tests the game's analytics calls as the request texts the SDK finally sends. Arguments are flat
 * lists of alternating names and values; in the texts an integer carries the prefix _i and a
 * string is percent-encoded. The tests move time on by stepping, because plays logged too close
 * together are not sent.
 */
#include "app/common/AnalyticsSdkBridge.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/common/GameSetup.h"
#include "engine/core/World.h"
#include "game/flow/AnalyticsSdk.h"
#include "game/flow/LogHelper.h"
#include "tests/publisher_sdk/logging/LoggingFixture.h"

namespace {

using Game::AnalyticsPlayState;
using Sent = std::vector<std::string>;

class AnalyticsSdkBridgeTest : public LoggingFixture {
protected:
    App::AnalyticsSdkBridge _bridge;
};

TEST_F(AnalyticsSdkBridgeTest, PairsKeepTheirKindsAndEachStateGoesByItsName) {
    StartSdk();
    _bridge.LogEvent("item_use", {std::string("item"), std::string("Paper Knife")});
    _bridge.LogPlay(AnalyticsPlayState::Play, {std::string("map"), 3, std::string("phase"), 1});
    // A step of 0.35 is enough for the next state to be sent; the 0.2 used in the next test is
    // not.
    Step(1, 0.35f);
    _bridge.LogPlay(AnalyticsPlayState::Win, {std::string("map"), 3, std::string("phase"), 1});
    Step(1, 0.35f);
    _bridge.LogPlay(AnalyticsPlayState::Lose, {std::string("map"), 3, std::string("phase"), 2});
    // Inside the fixture Sent names its function, so the alias needs the leading colons.
    EXPECT_EQ(Sent(), (::Sent{"log_evt?item=Paper%20Knife&eventName=item_use&countPlay=_i0",
                              "log_play?map=_i3&phase=_i1&countPlay=_i1&state=PLAY",
                              "log_play?map=_i3&phase=_i1&countPlay=_i1&state=WIN",
                              "log_play?map=_i3&phase=_i2&countPlay=_i1&state=LOSE"}));
}

// The second Play is not sent either, yet the stored count reaches 2.
TEST_F(AnalyticsSdkBridgeTest, AnOutcomeRightAfterAnotherIsDroppedButEveryPlayIsCounted) {
    StartSdk();
    _bridge.LogPlay(AnalyticsPlayState::Play, {std::string("map"), 1, std::string("phase"), 1});
    Step(1, 0.2f);
    _bridge.LogPlay(AnalyticsPlayState::Win, {std::string("map"), 1, std::string("phase"), 1});
    _bridge.LogPlay(AnalyticsPlayState::Play, {std::string("map"), 1, std::string("phase"), 2});
    EXPECT_EQ(Sent(), (::Sent{"log_play?map=_i1&phase=_i1&countPlay=_i1&state=PLAY"}));
    EXPECT_EQ(StoredCountPlay(), 2);
}

TEST_F(AnalyticsSdkBridgeTest, APreparedWorldSendsTheGamesEventsThroughTheSdk) {
    App::PrepareWorld(GetWorld());
    ASSERT_NE(Game::AnalyticsSdk::Service(), nullptr);
    StartSdk();
    // Map 4 is sent as 5, and countPlay stays 0 because no play was logged.
    Game::LogHelper::MapStart(4);
    EXPECT_EQ(Sent(), (::Sent{"log_evt?map=_i5&eventName=map_start&countPlay=_i0"}));
}

} // namespace
