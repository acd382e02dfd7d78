/*
 * Checks how two loggers turn the same flat list of alternating keys and values into calls on the
 * installed services. The fixture registers a recording analytics service and a list-keeping
 * attribution service before a test body runs, so what a logger component sends ends up in memory
 * for the asserts. The analytics side keeps numbers and texts apart, while the attribution side
 * turns values into text and filters events by a token map. The services are set globally, so the
 * tests rely on the fixture to install and remove them.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsServices.h"
#include "engine/analytics/RecordingAnalyticsService.h"
#include "engine/attribution/AttributionService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "publisher_sdk/logging/AnalyticsLogger.h"
#include "publisher_sdk/logging/AttributionLogger.h"
#include "tests/support/WorldFixture.h"

namespace {

using Quorvia::AnalyticsLogger;
using Quorvia::AttributionLogger;
using Quorvia::LogKeyValues;

// Keeps copies in call order, so a test can tell a filtered event (no entry) from one sent without
// parameters (an entry with an empty list).
class TrackingAttributionService final : public Engine::IAttributionService {
public:
    void Start(const Engine::AttributionConfig&) override {}
    void TrackEvent(const Engine::AttributionEvent& event) override { Events.push_back(event); }
    void TrackAdRevenue(const Engine::AttributionAdRevenue& revenue) override { Revenues.push_back(revenue); }

    std::vector<Engine::AttributionEvent> Events;
    std::vector<Engine::AttributionAdRevenue> Revenues;
};

class ServiceLoggersTest : public WorldFixture {
protected:
    ServiceLoggersTest() {
        // Raw pointers to the members are handed out, and the destructor body takes them back
        // before the members die. The base class is destroyed after that, so its teardown finds
        // null rather than a dangling pointer.
        Engine::AnalyticsServices::SetAnalytics(&_analytics);
        Engine::AttributionService::SetCurrent(&_attribution);
    }
    ~ServiceLoggersTest() override {
        Engine::AnalyticsServices::SetAnalytics(nullptr);
        Engine::AttributionService::SetCurrent(nullptr);
    }

    // Maps two names: an ordinary event and the one LogIAP looks up. A name outside this map, such
    // as item_use, yields no attribution event.
    AttributionLogger& MakeAttributionLogger() {
        AttributionLogger& logger = GetWorld().CreateObject("Attribution").AddComponent<AttributionLogger>();
        logger.EventToTokens() = {{"map_start", "tok_map"}, {AttributionLogger::IN_APP_PURCHASE, "tok_iap"}};
        return logger;
    }

    Engine::RecordingAnalyticsService _analytics;
    TrackingAttributionService _attribution;
};

TEST_F(ServiceLoggersTest, AnalyticsParametersAreTypedByTheirValuesAndAnOddListSendsNone) {
    AnalyticsLogger& logger = GetWorld().CreateObject("Analytics").AddComponent<AnalyticsLogger>();
    // The pairs cover seven value types. The 32-bit 3 is expected back as 64 bits, 1 << 40 would
    // show a truncation to 32 bits, and 1.5f is exact in binary, so its double compares equal. The
    // bool and the list have no alternative of their own in the variant and arrive as the texts
    // True and [1,2].
    logger.Log("e", {std::string("i"), std::int32_t{3}, std::string("l"), std::int64_t{1} << 40,
                     std::string("f"), 1.5f, std::string("d"), 0.25, std::string("s"), std::string("x"),
                     std::string("b"), true, std::string("list"), std::vector<std::int32_t>{1, 2}});
    // Three entries make one pair and a key without a value. The whole list is discarded,
    // including the complete pair i=3, but the event is still recorded by name.
    logger.Log("odd", {std::string("i"), 3, std::string("dangling")});
    // Adds nothing to the recorded events: the count below stays at two, for the two Log calls.
    logger.LogAdRevenue("src", 1.0, "USD", {});

    const std::vector<Engine::RecordedAnalyticsEvent> events = _analytics.Events();
    ASSERT_EQ(events.size(), 2u);
    using Value = std::variant<std::int64_t, double, std::string>;
    const std::vector<std::pair<std::string, Value>> expected = {{"i", std::int64_t{3}},
                                                                 {"l", std::int64_t{1} << 40},
                                                                 {"f", 1.5},
                                                                 {"d", 0.25},
                                                                 {"s", std::string("x")},
                                                                 {"b", std::string("True")},
                                                                 {"list", std::string("[1,2]")}};
    ASSERT_EQ(events[0].Parameters.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[0].Parameters[i].Name, expected[i].first);
        // Comparing variants checks the held alternative before the value, so a 3 recorded as a
        // double would not equal the int64 3.
        EXPECT_EQ(events[0].Parameters[i].Value, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(events[1].Name, "odd");
    EXPECT_TRUE(events[1].Parameters.empty());
}

TEST_F(ServiceLoggersTest, OnlyMappedEventsAreAttributedWithTheirPairsAsTexts) {
    AttributionLogger& logger = MakeAttributionLogger();
    EXPECT_EQ(AttributionLogger::Instance(), &logger);
    logger.Log("item_use", {std::string("item"), std::string("Paper")});
    logger.Log("map_start", {std::string("map"), 2, std::string("ratio"), 0.5});
    // A lone key still sends the event because map_start has a token, and just the parameters are
    // dropped. With item_use filtered out, three calls leave two events.
    logger.Log("map_start", {std::string("map")});

    ASSERT_EQ(_attribution.Events.size(), 2u);
    EXPECT_EQ(_attribution.Events[0].Token, "tok_map");
    EXPECT_EQ(_attribution.Events[0].CallbackParameters,
              (Engine::AttributionCallbackParameters{{"map", "2"}, {"ratio", "0.5"}}));
    EXPECT_FALSE(_attribution.Events[0].Revenue.has_value());
    EXPECT_TRUE(_attribution.Events[1].CallbackParameters.empty());
}

TEST_F(ServiceLoggersTest, PurchasesNeedTheirTokenAndRevenueIsAlwaysTracked) {
    AttributionLogger& logger = GetWorld().CreateObject("Attribution").AddComponent<AttributionLogger>();
    // This logger was given no tokens, so the purchase is dropped before it reaches the service.
    logger.LogIAP("no_ads", 2.5, "EUR", "receipt", {});
    EXPECT_TRUE(_attribution.Events.empty());

    AttributionLogger& mapped = MakeAttributionLogger();
    // The product id goes in front of the caller's pairs. Price and currency travel in fields of
    // their own, and the receipt does not appear among the callback parameters.
    mapped.LogIAP("no_ads", 2.5, "EUR", "receipt", {std::string("store"), std::string("play")});
    // The map holds no entry for ad revenue, and it is tracked all the same.
    mapped.LogAdRevenue("network", 0.002, "USD", {std::string("placement"), std::string("home")});

    ASSERT_EQ(_attribution.Events.size(), 1u);
    const Engine::AttributionEvent& purchase = _attribution.Events[0];
    EXPECT_EQ(purchase.Token, "tok_iap");
    EXPECT_EQ(purchase.CallbackParameters,
              (Engine::AttributionCallbackParameters{{"product_id", "no_ads"}, {"store", "play"}}));
    EXPECT_EQ(purchase.Revenue, 2.5);
    EXPECT_EQ(purchase.Currency, "EUR");
    ASSERT_EQ(_attribution.Revenues.size(), 1u);
    EXPECT_EQ(_attribution.Revenues[0].Source, "network");
    EXPECT_EQ(_attribution.Revenues[0].Revenue, 0.002);
    EXPECT_EQ(_attribution.Revenues[0].Currency, "USD");
    EXPECT_EQ(_attribution.Revenues[0].CallbackParameters,
              (Engine::AttributionCallbackParameters{{"placement", "home"}}));
}

} // namespace
