/*
 * Checks how QuorviaConfig loads its asset, keeps it once found and stands in defaults when there
 * is none. The asset is written to the content folder before CONFIG() is called, or after it to
 * show that a miss is not final.
 */
#include "publisher_sdk/core/QuorviaConfig.h"

#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using Quorvia::QuorviaConfig;

class QuorviaConfigTest : public SdkFixture {};

TEST_F(QuorviaConfigTest, LoadsThePackagedAssetFromTheSdkFolder) {
    EXPECT_EQ(QuorviaConfig::ResourcePath(), "QuorviaSdk/Quorvia.QuorviaConfig");
    WriteContent("QuorviaSdk/Quorvia.QuorviaConfig", R"({"type": "Quorvia.QuorviaConfig", "fields": {
        "_appToken": "tok", "_freeAds": true, "_maxInterstitial": "inter", "_attributionAppToken": "attr"}})");
    const QuorviaConfig* config = QuorviaConfig::CONFIG();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->AppToken(), "tok");
    EXPECT_TRUE(config->FreeAds());
    EXPECT_EQ(config->MaxInterstitial(), "inter");
    // The asset leaves this field out, so it reads as empty.
    EXPECT_EQ(config->MaxBanner(), "");
    EXPECT_EQ(config->AttributionAppToken(), "attr");
    // The same pointer shows that the loaded asset is kept.
    EXPECT_EQ(QuorviaConfig::CONFIG(), config);
}

TEST_F(QuorviaConfigTest, AMissingAssetGivesNoneAndIsLookedForAgain) {
    EXPECT_EQ(QuorviaConfig::CONFIG(), nullptr);
    EXPECT_EQ(QuorviaConfig::ConfigOrDefaults().AppToken(), "test");
    EXPECT_EQ(QuorviaConfig::ConfigOrDefaults().AttributionAppToken(), "");
    // Three calls have found no asset by now, yet the log holds a single error.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 1u);
    WriteContent("QuorviaSdk/Quorvia.QuorviaConfig", R"({"type": "Quorvia.QuorviaConfig", "fields": {}})");
    ASSERT_NE(QuorviaConfig::CONFIG(), nullptr);
    EXPECT_EQ(&QuorviaConfig::ConfigOrDefaults(), QuorviaConfig::CONFIG());
}

} // namespace
