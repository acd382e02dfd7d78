/*
 * Checks what the SDK's static logging calls leave in three places: the event-log queue, the
 * stored play count and the analytics events. A test prepares preferences if it needs them, calls
 * StartSdk, makes its calls and compares the queued requests with literal text, so the order of
 * pairs counts as well. Play and advertisement logs are throttled by time, which is why Step
 * stands between calls that must both get through.
 */
#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/analytics/RemoteConfig.h"
#include "tests/publisher_sdk/logging/LoggingFixture.h"

namespace {

using Quorvia::GameLoggerAdsState;
using Quorvia::GameLoggerAdsType;
using Quorvia::GameLoggerLevelPlayState;
using Quorvia::QuorviaSdk;

using QuorviaSdkLoggingTest = LoggingFixture;

TEST_F(QuorviaSdkLoggingTest, EachCallSendsTheCallersPairsFollowedByTheSdksOwn) {
    // Stored before the start-up so that the SDK continues from it. The play below raises it from
    // 2 to 3 before its own request is built, so all five requests carry _i3.
    Engine::Preferences::Store().SetInt(QuorviaSdk::s_prefCountPlay, 2);
    StartSdk();

    QuorviaSdk::LogPlay(GameLoggerLevelPlayState::PLAY, {std::string("map"), 1, std::string("phase"), 1});
    QuorviaSdk::LogEvent("item_use", {std::string("item"), std::string("Paper Knife")});
    QuorviaSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::FAIL, "revive");
    QuorviaSdk::LogIAP(4.99, "EUR", "no_ads");
    QuorviaSdk::LogEvent("map_start");

    // The count stands before the SDK's other pairs for plays and purchases, and after them for
    // events and advertisements.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "log_play?map=_i1&phase=_i1&countPlay=_i3&state=PLAY",
                          "log_evt?item=Paper%20Knife&eventName=item_use&countPlay=_i3",
                          "log_ads?type=REWARDED&state=FAIL&placement=revive&countPlay=_i3",
                          "log_iap?countPlay=_i3&localizedPrice=_d4.99&isoCurrencyCode=EUR&productId=no_ads",
                          "log_evt?eventName=map_start&countPlay=_i3",
                      }));
    EXPECT_EQ(StoredCountPlay(), 3);
    // A failed rewarded advertisement has no analytics event.
    EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(QuorviaSdkLoggingTest, TheSdksStatePairReplacesACallersOneInItsPlace) {
    StartSdk();
    QuorviaSdk::LogPlay(GameLoggerLevelPlayState::WIN,
                        {std::string("state"), std::string("x"), std::string("map"), 2});
    // The SDK adds a second state pair. The first place and the last value win, so WIN stands
    // ahead of map where x was. A win does not raise the count, which stays at 0.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"log_play?state=WIN&map=_i2&countPlay=_i0"}));
}

TEST_F(QuorviaSdkLoggingTest, APlayCountsEvenWhenItIsDroppedAndOnlyAPlayCounts) {
    StartSdk();
    QuorviaSdk::LogPlay(GameLoggerLevelPlayState::PLAY);
    Step(1, 0.2f);
    // Only 0.2 seconds after the first play, this one falls within the throttle: the count goes to
    // 2, but no request is queued.
    QuorviaSdk::LogPlay(GameLoggerLevelPlayState::PLAY);
    EXPECT_EQ(QuorviaSdk::CountPlay(), 2);
    EXPECT_EQ(StoredCountPlay(), 2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"log_play?countPlay=_i1&state=PLAY"}));

    // A gap of 0.35 seconds is enough to pass the throttle, as the WIN shows, which comes just
    // that long after the LOSE. Both carry a count of 2, so the dropped play is still visible in
    // later requests.
    Step(1, 0.35f);
    QuorviaSdk::LogPlay(GameLoggerLevelPlayState::LOSE);
    Step(1, 0.35f);
    QuorviaSdk::LogPlay(GameLoggerLevelPlayState::WIN);
    EXPECT_EQ(QuorviaSdk::CountPlay(), 2);
    EXPECT_EQ(StoredCountPlay(), 2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"log_play?countPlay=_i1&state=PLAY",
                                                "log_play?countPlay=_i2&state=LOSE",
                                                "log_play?countPlay=_i2&state=WIN"}));
}

TEST_F(QuorviaSdkLoggingTest, AnAdvertisementEventWithinTheThrottleIsDroppedWholeAndEventsAreNeverThrottled) {
    StartSdk();
    QuorviaSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "home");
    Step(1, 0.1f);
    // At 0.1 seconds after the show, this is dropped even though its state differs: the throttle
    // does not look at the state.
    QuorviaSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::COMPLETE, "home");
    QuorviaSdk::LogEvent("a");
    // Follows the event before it in the same frame and must still be sent.
    QuorviaSdk::LogEvent("b");
    // The play log keeps its own stamp.
    QuorviaSdk::LogPlay(GameLoggerLevelPlayState::WIN);

    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "log_ads?type=INTERSTITIAL&state=SHOW&placement=home&countPlay=_i0",
                          "log_evt?eventName=a&countPlay=_i0",
                          "log_evt?eventName=b&countPlay=_i0",
                          "log_play?countPlay=_i0&state=WIN",
                      }));
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"ad_show_interstitial"}));
}

TEST_F(QuorviaSdkLoggingTest, OnlyShowsOfInterstitialsAndRewardedAndRewardedCompletionsReachAnalytics) {
    // An empty Analytics means that the advertisement must leave no analytics event.
    struct Case {
        GameLoggerAdsType Type;
        GameLoggerAdsState State;
        std::optional<std::string> Analytics;
    };
    const std::vector<Case> cases = {
        {GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "ad_show_interstitial"},
        {GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::COMPLETE, std::nullopt},
        {GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::FAIL, std::nullopt},
        {GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, "ad_show_rewarded"},
        {GameLoggerAdsType::REWARDED, GameLoggerAdsState::COMPLETE, "ad_complete_rewarded"},
        {GameLoggerAdsType::REWARDED, GameLoggerAdsState::FAIL, std::nullopt},
        {GameLoggerAdsType::OPEN_ADS, GameLoggerAdsState::SHOW, std::nullopt},
    };
    StartSdk();
    for (const Case& entry : cases) {
        // Events pile up over the cases, so each case is judged by what it adds.
        const std::size_t before = AnalyticsEvents().size();
        QuorviaSdk::LogAds(entry.Type, entry.State, "p");
        // Half a second keeps the next case clear of the throttle. A dropped call would otherwise
        // pass for one that has no analytics event.
        Step(1, 0.5f);
        const std::vector<std::string> events = AnalyticsEvents();
        SCOPED_TRACE(Engine::EnumToString(entry.Type) + " " + Engine::EnumToString(entry.State));
        if (entry.Analytics) {
            // Has to stop the test on failure, since back is not allowed on an empty list.
            ASSERT_EQ(events.size(), before + 1);
            EXPECT_EQ(events.back(), *entry.Analytics);
        } else {
            EXPECT_EQ(events.size(), before);
        }
    }
    // Each case reached the event log, so those without an analytics event were not simply
    // throttled.
    EXPECT_EQ(Sent().size(), cases.size());
}

TEST_F(QuorviaSdkLoggingTest, BeforeTheStartupNothingIsSentAndWithLoggingOffRemotelyOnlyPurchasesAre) {
    // Moves time on first, so that the missing start-up and not the throttle is what holds the
    // calls back.
    Step(1, 1.0f);
    QuorviaSdk::LogPlay(GameLoggerLevelPlayState::PLAY);
    QuorviaSdk::LogIAP(1.0, "USD", "p");
    EXPECT_EQ(QuorviaSdk::CountPlay(), 1);
    EXPECT_EQ(StoredCountPlay(), 1);

    StartSdk();
    // The two early calls are gone for good: the start-up does not send them later, although the
    // play has been counted and stored.
    EXPECT_TRUE(Sent().empty());
    Quorvia::RemoteConfig::SetCONFIG(Quorvia::RemoteConfig::FromValues({{"logEnable", "false"}}));
    // With logging off, the play still raises the count from 1 to 2, and the purchase below
    // carries that 2.
    QuorviaSdk::LogPlay(GameLoggerLevelPlayState::PLAY);
    QuorviaSdk::LogEvent("e");
    QuorviaSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "p");
    QuorviaSdk::LogIAP(1.5, "USD", "p");
    EXPECT_EQ(QuorviaSdk::CountPlay(), 2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "log_iap?countPlay=_i2&localizedPrice=_d1.5&isoCurrencyCode=USD&productId=p"}));
    // Switching logging off also stops the analytics event that an interstitial show otherwise
    // produces.
    EXPECT_TRUE(AnalyticsEvents().empty());
}

} // namespace
