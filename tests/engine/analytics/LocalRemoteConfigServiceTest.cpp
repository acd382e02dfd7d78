/*
 * Runs a config service against a local JSON file and checks what its keys, values and sources
 * look like after good and failed fetches. A test writes the file, fetches through the fixture's
 * helper and reads the values back. A fetch takes the file as it is at that moment, so a test
 * changes the outcome by rewriting or removing it between fetches.
 */
#include "engine/analytics/LocalRemoteConfigService.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

using Engine::LocalRemoteConfigService;
using Engine::RemoteConfigOutcome;
using Engine::RemoteConfigValueSource;

class LocalRemoteConfigServiceTest : public ::testing::Test {
protected:
    LocalRemoteConfigServiceTest() {
        Engine::Log::SetEchoToStandardError(false);
        // The process id keeps parallel runs of the binary apart, and the test name keeps the
        // tests of one run apart. The file is removed up front because an earlier run could have
        // left one under the same name.
        _file = std::filesystem::temp_directory_path() /
                ("local_remote_config_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        std::filesystem::remove(_file);
    }
    ~LocalRemoteConfigServiceTest() override { std::filesystem::remove(_file); }

    RemoteConfigOutcome Fetch(LocalRemoteConfigService& service) {
        // Canceled is an outcome that no test here expects, so a callback that never ran fails the
        // comparison.
        RemoteConfigOutcome outcome = RemoteConfigOutcome::Canceled;
        service.FetchAndActivate([&outcome](RemoteConfigOutcome result) { outcome = result; });
        // The callback writes to a local by reference, so the service must be idle before this
        // method returns.
        service.WaitIdle();
        return outcome;
    }

    Engine::LogCapture _log;
    std::filesystem::path _file;
};

TEST_F(LocalRemoteConfigServiceTest, AFetchActivatesTheFileValuesAsTextOverTheDefaults) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // fetch reads it.
    std::ofstream(_file) << R"({"logEnable": false, "upAppVersion": 12, "blockAdsStr": "a,b", "ratio": 0.5})";
    LocalRemoteConfigService service(_file.string());
    // blockAdsStr is also in the file and must come from there; onlyDefault is not, so its default
    // must show through.
    service.SetDefaults({{"blockAdsStr", "x"}, {"onlyDefault", "d"}}, [](RemoteConfigOutcome) {});
    ASSERT_EQ(Fetch(service), RemoteConfigOutcome::Completed);

    EXPECT_EQ(service.Keys(),
              (std::vector<std::string>{"blockAdsStr", "logEnable", "onlyDefault", "ratio", "upAppVersion"}));
    EXPECT_EQ(service.GetValue("logEnable").StringValue(), "false");
    EXPECT_EQ(service.GetValue("upAppVersion").LongValue(), 12);
    EXPECT_EQ(service.GetValue("blockAdsStr").StringValue(), "a,b");
    EXPECT_EQ(service.GetValue("blockAdsStr").Source(), RemoteConfigValueSource::Remote);
    EXPECT_EQ(service.GetValue("onlyDefault").Source(), RemoteConfigValueSource::Default);
    EXPECT_EQ(service.GetValue("missing").Source(), RemoteConfigValueSource::Static);
}

TEST_F(LocalRemoteConfigServiceTest, AMissingOrBadFileIsAFailedFetchThatKeepsTheActivatedValues) {
    std::ofstream(_file) << R"({"logEnable": "true"})";
    LocalRemoteConfigService service(_file.string());
    ASSERT_EQ(Fetch(service), RemoteConfigOutcome::Completed);

    // This is valid JSON with an array at the top, so it parses but is still refused.
    std::ofstream(_file) << "[1, 2]";
    EXPECT_EQ(Fetch(service), RemoteConfigOutcome::Faulted);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "is not a JSON object"));

    std::filesystem::remove(_file);
    EXPECT_EQ(Fetch(service), RemoteConfigOutcome::Faulted);
    // The value of the first fetch survives both failures.
    EXPECT_EQ(service.GetValue("logEnable").StringValue(), "true");
}

} // namespace
