/*
 * Reads the content that ships with the program instead of assets written by a test, so a mistake
 * in those files fails here. One test checks the SDK configuration, the other the splash scene and
 * its script.
 */
#include "engine/content/ContentScenes.h"
#include "engine/content/EngineTypes.h"
#include "publisher_sdk/core/QuorviaConfig.h"
#include "publisher_sdk/core/SplashScene.h"
#include "publisher_sdk/prefs/EncryptSettings.h"
#include "tests/publisher_sdk/SdkFixture.h"

namespace {

class SdkContentTest : public SdkFixture {
protected:
    SdkContentTest() {
        // The types are registered before any content is read, since the scenes are built from
        // them.
        Engine::RegisterEngineTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
    }
};

TEST_F(SdkContentTest, TheShippedConfigurationReadsWithItsDefaultsAndNoSecrets) {
    const Quorvia::QuorviaConfig* config = Quorvia::QuorviaConfig::CONFIG();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->AppToken(), "test");
    EXPECT_FALSE(config->FreeAds());
    EXPECT_EQ(config->MaxSdkKey(), "");
    ::unsetenv(Quorvia::EncryptSettings::s_environmentVariable);
    // The environment variable is removed first, so a key set on the developer's machine cannot
    // change the result.
    EXPECT_EQ(Quorvia::EncryptSettings::ConfiguredKey(), std::nullopt);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(SdkContentTest, TheSplashSceneHoldsTheSplashScript) {
    ASSERT_TRUE(Engine::ContentScenes::Install(GetWorld()));
    const int splash = GetWorld().FindBuildIndex("Splash");
    // Asserted because the index is passed straight to SwitchScene.
    ASSERT_GE(splash, 0);
    GetWorld().SwitchScene(splash);
    const Quorvia::SplashScene* script = GetWorld().FindFirstObjectByType<Quorvia::SplashScene>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->TimeLoading(), 3.0f);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
