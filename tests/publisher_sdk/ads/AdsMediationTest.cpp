/*
 * Runs the mediation layer against a scripted advertisement service and checks both directions:
 * the calls it makes on the service and its answers to the callbacks the service raises. A test
 * brings the SDK up first, because the configured units decide which formats take part, and then
 * plays the service by hand by completing its start, failing loads or reporting revenue. Recorded
 * calls pile up, so they are cleared where only later ones matter.
 */
#include "publisher_sdk/ads/AdsMediation.h"

#include <string>
#include <vector>

#include "engine/attribution/AttributionService.h"
#include "engine/time/Time.h"
#include "publisher_sdk/ads/QuorviaAppOpenManager.h"
#include "tests/publisher_sdk/ads/AdsFixture.h"

namespace {

using Engine::AdsFormat;
using Quorvia::AdsMediation;
using Quorvia::QuorviaAdsSdk;

using AdsMediationTest = AdsFixture;

// StartAds is not used because it completes the service's start at once and would hide the state
// in between, where Initialize is the only call. The list is compared in order: full-screen
// formats load in advance, while the banner and rectangle views are created and then hidden.
TEST_F(AdsMediationTest, StartsTheServiceAndSetsUpEachConfiguredFormatInOrderOnceStarted) {
    Quorvia::InstallAdsStartup();
    StartSdk();
    EXPECT_EQ(_ads.Calls(), std::vector<std::string>{"Initialize"});

    _ads.ClearCalls();
    _ads.CompleteInitialize();
    EXPECT_EQ(_ads.Calls(), (std::vector<std::string>{
                                "LoadAd Interstitial inter",
                                "LoadAd Rewarded rewarded",
                                "CreateView Banner banner BottomRight",
                                "SetViewBackgroundColor banner 0,0,0,0",
                                "HideView banner",
                                "LoadAd AppOpen appopen",
                                "CreateView MRec mrec TopCenter",
                                "HideView mrec",
                            }));
}

TEST_F(AdsMediationTest, FormatsWithoutAUnitAreNeverSetUp) {
    WriteConfig(R"("_maxRewarded": "rewarded")");
    StartAds();
    EXPECT_EQ(_ads.Calls(), (std::vector<std::string>{"Initialize", "LoadAd Rewarded rewarded"}));

    // Without an app-open unit a request completes at once, and nothing ever answers a load.
    _ads.ClearCalls();
    int completed = 0;
    QuorviaAdsSdk::AdsManager()->ShowAppOpen([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    SetClocks(1.0f, 1.0);
    // A listener would use up the first-show chance on this callback, whether it showed the
    // advertisement or judged it too late. The chance still being open at the end means that none
    // was attached.
    _ads.Callbacks()
        .Of(AdsFormat::AppOpen)
        .Loaded.Raise("x", Engine::ScriptedAdsService::InfoOf(AdsFormat::AppOpen, "x"));
    QuorviaAdsSdk::AdsManager()->ShowBanner();
    QuorviaAdsSdk::AdsManager()->ShowMREC(Quorvia::AdsViewPosition::Centered);
    EXPECT_TRUE(_ads.Calls().empty());
    EXPECT_TRUE(Quorvia::QuorviaAppOpenManager::NeedShowAppOpenFirst());
}

struct BackOffCase {
    AdsFormat Format;
    const char* Unit;
};

class AdsMediationBackOffTest : public AdsFixture, public ::testing::WithParamInterface<BackOffCase> {
protected:
    // Quarter-second frames of unscaled time (game time stands still), until the next load; the
    // seconds waited.
    float SecondsUntilNextLoad() {
        const std::string load = "LoadAd " + Engine::EnumToString(GetParam().Format) + " " + GetParam().Unit;
        _ads.ClearCalls();
        float waited = 0.0f;
        // The 200 s limit turns a load that never comes into a failed comparison instead of an
        // endless loop. Quarter seconds are exact in binary, so eight frames give exactly 2.0 and
        // the waits can be compared for equality.
        while (_ads.CountOf(load) == 0 && waited < 200.0f) {
            Step(1, 0.25f);
            waited += 0.25f;
        }
        return waited;
    }
    void FailLoad() {
        _ads.Callbacks()
            .Of(GetParam().Format)
            .LoadFailed.Raise(GetParam().Unit, Engine::AdsError{204, "no fill"});
    }
};

TEST_P(AdsMediationBackOffTest, LoadFailuresWaitLongerEachTimeUpTo64SecondsOfUnscaledTime) {
    StartAds();
    // With game time stopped, a reload timed by it would not come due, so these waits show that
    // unscaled time is used. The wait doubles with each failure in a row and stays at 64 s from
    // the sixth on.
    Engine::Time::SetTimeScale(0.0f);
    std::vector<float> waits;
    for (int failure = 0; failure < 8; ++failure) {
        FailLoad();
        waits.push_back(SecondsUntilNextLoad());
    }
    EXPECT_EQ(waits, (std::vector<float>{2, 4, 8, 16, 32, 64, 64, 64}));

    // A success starts the sequence again.
    _ads.CompleteLoad(GetParam().Format, GetParam().Unit);
    FailLoad();
    EXPECT_EQ(SecondsUntilNextLoad(), 2.0f);

    // A failure while a reload is pending replaces it: one load, after the longer wait.
    FailLoad();
    // The failure just above is the second in a row, so its reload is due after 4 s. The third
    // arrives 1 s later and asks for 8 s; if the old reload were still pending, the measured wait
    // would be 3 s.
    Step(4, 0.25f);
    FailLoad();
    EXPECT_EQ(SecondsUntilNextLoad(), 8.0f);
    _ads.ClearCalls();
    Step(40, 0.25f);
    EXPECT_EQ(_ads.Calls().size(), 0u);
    Engine::Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Formats, AdsMediationBackOffTest,
                         ::testing::Values(BackOffCase{AdsFormat::Interstitial, "inter"},
                                           BackOffCase{AdsFormat::Rewarded, "rewarded"}));

class RevenueRecorder final : public Engine::IAttributionService {
public:
    void Start(const Engine::AttributionConfig&) override {}
    void TrackAdRevenue(const Engine::AttributionAdRevenue& revenue) override { Revenues.push_back(revenue); }
    std::vector<Engine::AttributionAdRevenue> Revenues;
};

TEST_F(AdsMediationTest, EveryPaidImpressionGoesToAnalyticsAndAttribution) {
    StartAds();
    RevenueRecorder attribution;
    // The recorder is a local, so the fixture's service has to be current again before it goes out
    // of scope. The switch back comes before the ASSERT lines, which can leave the test early.
    Engine::AttributionService::SetCurrent(&attribution);
    Engine::AdsInfo info{"banner", "BANNER", "NetworkA", "home", 0.0125};
    _ads.Callbacks().Of(AdsFormat::Banner).RevenuePaid.Raise("banner", info);
    _ads.Callbacks()
        .Of(AdsFormat::MRec)
        .RevenuePaid.Raise("mrec", Engine::AdsInfo{"mrec", "MREC", "NetworkB", "", 0.5});
    Engine::AttributionService::SetCurrent(&_attribution);

    std::vector<Engine::RecordedAnalyticsEvent> impressions;
    for (const Engine::RecordedAnalyticsEvent& event : _analytics.Events()) {
        if (event.Name == "ad_impression") {
            impressions.push_back(event);
        }
    }
    ASSERT_EQ(impressions.size(), 2u);
    const std::vector<Engine::AnalyticsParameter>& parameters = impressions[0].Parameters;
    ASSERT_EQ(parameters.size(), 6u);
    // Order counts here as well as names. Below, std::get throws if a parameter holds another
    // type, so the value must be a double and not text.
    const std::vector<std::string> names{"ad_platform", "ad_source", "ad_unit_name",
                                         "ad_format",   "value",     "currency"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(parameters[i].Name, names[i]);
    }
    EXPECT_EQ(std::get<std::string>(parameters[0].Value), "AppLovin");
    EXPECT_EQ(std::get<std::string>(parameters[1].Value), "NetworkA");
    EXPECT_EQ(std::get<std::string>(parameters[2].Value), "banner");
    EXPECT_EQ(std::get<std::string>(parameters[3].Value), "BANNER");
    EXPECT_EQ(std::get<double>(parameters[4].Value), 0.0125);
    EXPECT_EQ(std::get<std::string>(parameters[5].Value), "USD");

    ASSERT_EQ(attribution.Revenues.size(), 2u);
    const Engine::AttributionAdRevenue& revenue = attribution.Revenues[0];
    EXPECT_EQ(revenue.Source, "applovin_max_sdk");
    EXPECT_EQ(revenue.Revenue, 0.0125);
    EXPECT_EQ(revenue.Currency, "USD");
    EXPECT_EQ(revenue.Network, "NetworkA");
    EXPECT_EQ(revenue.Unit, "banner");
    EXPECT_EQ(revenue.Placement, "home");
}

} // namespace
