/*
 * Checks how remote texts become a typed RemoteConfig and how its getters answer. FromValues
 * converts the text of each known key and throws on one that does not fit; DecodeData then derives
 * the blocked placements and the advertisement timing from their text fields. Most tests run both
 * through Decoded, while CONFIG() shows the record before any decoding.
 */
#include "publisher_sdk/analytics/RemoteConfig.h"

#include <stdexcept>

#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using Quorvia::RemoteConfig;

// The fixture's version text "1.7" gives the version code 7.
class RemoteConfigTest : public SdkFixture {
protected:
    // An exception from FromValues leaves here before anything is decoded. An empty map gives the
    // defaults, decoded.
    RemoteConfig Decoded(const std::map<std::string, std::string>& values) {
        RemoteConfig config = RemoteConfig::FromValues(values);
        config.DecodeData();
        return config;
    }
};

TEST_F(RemoteConfigTest, TheDefaultRecordIsNotDecodedAndADecodedOneBlocksTheDefaultPlacements) {
    const RemoteConfig& defaults = RemoteConfig::CONFIG();
    EXPECT_EQ(defaults.UpAppVersion(), -1);
    EXPECT_TRUE(defaults.LogEnable());
    EXPECT_TRUE(defaults.AdsBreakEnable());
    EXPECT_TRUE(defaults.AdsBannerEnable());
    EXPECT_EQ(defaults.AdsGameplayBreakRepeatDuration(), 45.0f);
    // The default block list names two placements, but they reach the set only through DecodeData,
    // so nothing is blocked yet.
    EXPECT_TRUE(defaults.BlockAdsSet().empty());
    EXPECT_FALSE(defaults.IsBlockAds("test1"));
    ASSERT_TRUE(defaults.AdsConfig().has_value());
    EXPECT_TRUE(defaults.IsShowAppOpenFirst());

    // No value is given, so whatever differs from the record above is the work of DecodeData
    // alone.
    const RemoteConfig decoded = Decoded({});
    EXPECT_EQ(decoded.BlockAdsSet(), (std::set<std::string>{"test1", "test2"}));
    EXPECT_TRUE(decoded.IsBlockAds("test2"));
    // Placement names match by exact case, and a call without a placement is not blocked.
    EXPECT_FALSE(decoded.IsBlockAds("Test2"));
    EXPECT_FALSE(decoded.IsBlockAds(std::nullopt));
}

TEST_F(RemoteConfigTest, RemoteTextsConvertToTheFieldsAndUnknownOrUnmappedKeysAreIgnored) {
    const RemoteConfig config = Decoded({{"upAppVersion", "12"},
                                         {"logEnable", "False"},
                                         {"adsBreakEnable", "true"},
                                         {"adsBannerEnable", "false"},
                                         {"adsGameplayBreakRepeatDuration", "30.5"},
                                         {"setBlockAds", "ignored"},
                                         {"adsConfig", "{\"timeStartToShowBanner\": 99}"},
                                         {"devRemoteConfigStr", "ignored"},
                                         {"someOtherKey", "x"}});
    EXPECT_EQ(config.UpAppVersion(), 12);
    // "False" with a capital converts just as "false" does.
    EXPECT_FALSE(config.LogEnable());
    EXPECT_TRUE(config.AdsBreakEnable());
    EXPECT_FALSE(config.AdsBannerEnable());
    EXPECT_EQ(config.AdsGameplayBreakRepeatDuration(), 30.5f);
    EXPECT_EQ(config.BlockAdsSet(), (std::set<std::string>{"test1", "test2"}));
    // The timing is read from adsConfigStr, so the 99 given under adsConfig is ignored and the
    // default 0 stays.
    EXPECT_EQ(config.GetTimeStartToShowBanner(), 0.0f);
    EXPECT_EQ(config.DevRemoteConfigStr(), std::nullopt);
}

TEST_F(RemoteConfigTest, AValueThatDoesNotConvertFailsTheWholeRecordNamingItsKey) {
    // The texts cover a word for a number, an integer beyond the 32-bit limit of 2147483647, a
    // word other than true or false, and an empty number. The overflow is refused, not wrapped or
    // clamped.
    for (const auto& [key, text] :
         std::vector<std::pair<std::string, std::string>>{{"upAppVersion", "abc"},
                                                          {"upAppVersion", "99999999999"},
                                                          {"logEnable", "yes"},
                                                          {"adsGameplayBreakRepeatDuration", ""}}) {
        try {
            (void)RemoteConfig::FromValues({{"adsBannerEnable", "false"}, {key, text}});
            ADD_FAILURE() << key << "=" << text << " converted";
        } catch (const std::invalid_argument& error) {
            // The valid adsBannerEnable in the same map must not be the key that is named.
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    }
}

TEST_F(RemoteConfigTest, TheBlockListIsSplitAtEveryCommaAndTrimmed) {
    // " a , b,," splits into " a ", " b" and two empty parts; trimming gives a and b, and the set
    // folds the empty ones into one "". The last case shows that a tab and a no-break space are
    // trimmed as well, which makes both parts the same "a".
    const struct {
        const char* Text;
        std::set<std::string> Blocked;
    } cases[] = {
        {" a , b,,", {"a", "b", ""}},
        {"gameplay_break", {"gameplay_break"}},
        {",", {""}},
        {"\ta\u00A0,a", {"a"}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(Decoded({{"blockAdsStr", entry.Text}}).BlockAdsSet(), entry.Blocked) << entry.Text;
    }
    // An empty text leaves the decoded set as it is: empty in a record never decoded.
    EXPECT_TRUE(Decoded({{"blockAdsStr", ""}}).BlockAdsSet().empty());
}

TEST_F(RemoteConfigTest, TheAdvertisementTimingDecodesOrFallsBack) {
    const RemoteConfig timing =
        Decoded({{"adsConfigStr", R"({"timeStartToShowBanner": 20, "showAppOpenFirst": false,
        "listTimeStartToShowInterstitial": [10], "unknown": 1})"}});
    ASSERT_TRUE(timing.AdsConfig().has_value());
    EXPECT_EQ(timing.GetTimeStartToShowBanner(), 20.0f);
    // A field missing from the JSON keeps its default, and the key "unknown" causes no failure.
    EXPECT_EQ(timing.GetTimeStartToShowMREC(), 0.0f);
    EXPECT_FALSE(timing.IsShowAppOpenFirst());
    // A list present replaces the default whole; the other keeps its default.
    EXPECT_EQ(timing.AdsConfig()->ListTimeStartToShowInterstitial(), (std::vector<float>{10.0f}));
    EXPECT_EQ(timing.AdsConfig()->ListTimeBetweenShowInterstitial(), (std::vector<float>{30.0f, 22.0f}));
    EXPECT_EQ(timing.GetTimeStartToShowInterstitial(), 10.0f);

    // In turn: broken JSON, an array where an object is needed, a list element of the wrong type
    // and a field of the wrong type. Each one is logged and gives the default timing.
    for (const char* bad : {"{not json", "[1, 2]", R"({"listTimeBetweenShowInterstitial": ["a"]})",
                            R"({"showAppOpenFirst": "yes"})"}) {
        // Cleared in each round so that the error found below belongs to this text and not to an
        // earlier one.
        _log.Clear();
        const RemoteConfig fallback = Decoded({{"adsConfigStr", bad}, {"adsBannerEnable", "false"}});
        ASSERT_TRUE(fallback.AdsConfig().has_value()) << bad;
        EXPECT_EQ(fallback.AdsConfig()->ListTimeStartToShowInterstitial(),
                  (std::vector<float>{60.0f, 300.0f}));
        // Unlike a text that FromValues cannot convert, bad timing does not cost the rest of the
        // record.
        EXPECT_FALSE(fallback.AdsBannerEnable());
        EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "adsConfigStr")) << bad;
    }

    // "null" leaves no timing: every getter takes its fallback.
    const RemoteConfig none = Decoded({{"adsConfigStr", "null"}});
    EXPECT_FALSE(none.AdsConfig().has_value());
    // The default timing answers true here, so false shows that the getter found no timing at all.
    EXPECT_FALSE(none.IsShowAppOpenFirst());
    EXPECT_EQ(none.GetTimeStartToShowAppOpen(), 0.0f);
    EXPECT_EQ(none.GetTimeBetweenShowBannerCollapsible(), 30.0f);
    EXPECT_EQ(none.GetTimeStartToShowInterstitial(), 60.0f);
    // With the default timing, 1000 lies past both stages and would give 22; without timing the
    // answer is 60 whatever the elapsed time.
    EXPECT_EQ(none.GetTimeBetweenShowInterstitial(1000.0f), 60.0f);
}

TEST_F(RemoteConfigTest, TheVersionSwitchNeedsAPositiveValueTheVersionCodeReaches) {
    // The version code is 7, so the switch is on for values from 1 to 7: 5 and 7 pass, 8 is not
    // reached yet, and 0 and -1 turn it off.
    const struct {
        const char* UpAppVersion;
        bool IsUp;
    } cases[] = {{"-1", false}, {"0", false}, {"5", true}, {"7", true}, {"8", false}};
    for (const auto& entry : cases) {
        EXPECT_EQ(Decoded({{"upAppVersion", entry.UpAppVersion}}).IsUpAppVersion(), entry.IsUp)
            << entry.UpAppVersion;
    }
    // The switch also closes the app-open at the first load.
    EXPECT_FALSE(Decoded({{"upAppVersion", "7"}}).IsShowAppOpenFirst());
}

TEST_F(RemoteConfigTest, TheInterstitialSpacingFollowsTheStageStartedBeforeTheElapsedTime) {
    const RemoteConfig defaults = Decoded({});
    // The default stages start at 60 and 300 with spacings 30 and 22. A stage counts only once its
    // start has been passed: 60 still gives the fallback 60, 61 gives 30, 300 still gives 30 and
    // 301 gives 22.
    const struct {
        float Elapsed;
        float Spacing;
    } defaultCases[] = {{0.0f, 60.0f}, {60.0f, 60.0f}, {61.0f, 30.0f}, {300.0f, 30.0f}, {301.0f, 22.0f}};
    for (const auto& entry : defaultCases) {
        EXPECT_EQ(defaults.GetTimeBetweenShowInterstitial(entry.Elapsed), entry.Spacing) << entry.Elapsed;
    }
    // More stages than spacings: the last spacing serves the later stages.
    const RemoteConfig shortList =
        Decoded({{"adsConfigStr", R"({"listTimeStartToShowInterstitial": [10, 20, 30],
        "listTimeBetweenShowInterstitial": [15]})"}});
    // 25 is past the starts 10 and 20, which selects the second stage; the list has one spacing,
    // so 15 is used.
    EXPECT_EQ(shortList.GetTimeBetweenShowInterstitial(25.0f), 15.0f);
    // 5 comes before the first start, 10, so no stage applies and the fallback 60 is returned.
    EXPECT_EQ(shortList.GetTimeBetweenShowInterstitial(5.0f), 60.0f);
    const RemoteConfig noSpacing =
        Decoded({{"adsConfigStr", R"({"listTimeBetweenShowInterstitial": null})"}});
    // 500 is past both default stages, but a null list leaves no spacing to choose from.
    EXPECT_EQ(noSpacing.GetTimeBetweenShowInterstitial(500.0f), 60.0f);
}

} // namespace
