/*
 * Checks how AttributionManager::Init reads the app token from the configuration asset and what it
 * hands to the recording attribution service. A test writes the asset, calls Init and looks at the
 * recorded starts, the log or the exception.
 */
#include "publisher_sdk/analytics/AttributionManager.h"

#include <stdexcept>

#include "tests/publisher_sdk/analytics/AnalyticsFixture.h"

namespace {

using Quorvia::AttributionManager;

class AttributionManagerTest : public AnalyticsFixture {
protected:
    void WriteToken(const std::string& token) {
        // The token is pasted into the JSON unescaped, so it must hold no quote or backslash.
        WriteContent("QuorviaSdk/Quorvia.QuorviaConfig",
                     R"({"type": "Quorvia.QuorviaConfig", "fields": {"_attributionAppToken": ")" + token +
                         "\"}}");
    }
};

TEST_F(AttributionManagerTest, StartsInProductionWithItsLoggingSuppressed) {
    WriteToken("abc123");
    AttributionManager::Init();
    ASSERT_EQ(_attribution.Starts().size(), 1u);
    EXPECT_EQ(_attribution.Starts()[0].AppToken, "abc123");
    EXPECT_EQ(_attribution.Starts()[0].Environment, Engine::AttributionEnvironment::Production);
    EXPECT_EQ(_attribution.Starts()[0].LogLevel, Engine::AttributionLogLevel::Suppress);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Log, "AttributionManager Init"));
}

TEST_F(AttributionManagerTest, AnEmptyTokenIsAConfigurationErrorAndAMissingAssetIsSilent) {
    AttributionManager::Init();
    EXPECT_TRUE(_attribution.Starts().empty());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);

    // The earlier miss is not remembered, so the asset written now is found within the same test.
    WriteToken("");
    // Caught by hand because the message is checked too: it has to name the field to fill in.
    try {
        AttributionManager::Init();
        ADD_FAILURE() << "an empty token started attribution";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("attributionAppToken"), std::string::npos);
    }
    EXPECT_TRUE(_attribution.Starts().empty());
}

} // namespace
