/*
 * Drives the AnalyticsManager chain against recording services. Init starts a dependency check on
 * a worker, its continuations set up and fetch the remote configuration, and the load is posted to
 * the main thread, where the next frame runs it. Tests therefore call Init, WaitForWorkers and
 * Step in that order, or stop between them to look at the half-finished state. Outcomes are read
 * from RemoteConfig::CONFIG(), the recorded calls and events, the log and the number of times the
 * loaded event was raised.
 */
#include "publisher_sdk/analytics/AnalyticsManager.h"

#include <thread>

#include "engine/events/Delegate.h"
#include "publisher_sdk/analytics/AnalyticsStartup.h"
#include "publisher_sdk/analytics/RemoteConfig.h"
#include "tests/publisher_sdk/analytics/AnalyticsFixture.h"

namespace {

using Engine::AnalyticsDependencyStatus;
using Engine::RemoteConfigOutcome;
using Quorvia::AnalyticsManager;
using Quorvia::RemoteConfig;

class AnalyticsManagerTest : public AnalyticsFixture {
protected:
    // The constructor runs on the thread that later calls Step, so its id stands for the main
    // thread.
    AnalyticsManagerTest() : _mainThread(std::this_thread::get_id()) {
        AnalyticsManager::EventRemoteConfigLoaded().Add(Engine::Delegate<>::From(
            [this] {
                ++_loadedCount;
                _loadedOnMainThread = std::this_thread::get_id() == _mainThread;
            },
            this, nullptr));
    }

    // Init, then every worker step, then the frame that runs what came back to the main thread.
    void RunChain() {
        // The wait has to come before the frame: a worker posts the load, so a Step taken too
        // early could find nothing to run and leave the values unloaded.
        AnalyticsManager::Init();
        WaitForWorkers();
        Step();
    }

    std::vector<std::string> RemoteCallNames() const {
        std::vector<std::string> names;
        for (const auto& call : _remoteConfig.Calls()) {
            names.push_back(call.Name);
        }
        return names;
    }

    std::thread::id _mainThread;
    // Neither member has a lock: the loaded event is expected inside Step, on the same thread as
    // the test body that reads them.
    int _loadedCount = 0;
    bool _loadedOnMainThread = false;
};

TEST_F(AnalyticsManagerTest, TheChainRunsOnWorkersAndLoadsTheFetchedValuesOnTheMainThread) {
    // Both values differ from the defaults, so a load that did not happen cannot pass unnoticed.
    _remoteConfig.SetFetchedValues({{"logEnable", "false"}, {"blockAdsStr", "gameplay_break"}});
    AnalyticsManager::Init();
    WaitForWorkers();
    // Everything up to the fetch has happened; the load waits for the main thread.
    EXPECT_EQ(RemoteCallNames(),
              (std::vector<std::string>{"SetConfigSettings", "SetDefaults", "FetchAndActivate"}));
    // The fetch has already activated "false", yet the record still answers true: only the load
    // replaces what CONFIG() returns.
    EXPECT_TRUE(RemoteConfig::CONFIG().LogEnable());
    EXPECT_EQ(_loadedCount, 0);

    Step();
    EXPECT_FALSE(RemoteConfig::CONFIG().LogEnable());
    EXPECT_EQ(RemoteConfig::CONFIG().BlockAdsSet(), (std::set<std::string>{"gameplay_break"}));
    EXPECT_EQ(_loadedCount, 1);
    EXPECT_TRUE(_loadedOnMainThread);

    EXPECT_TRUE(AnalyticsManager::AnalyticsInitialized());
    // Asserted because the next line dereferences the optional; it would be empty if the check had
    // never run.
    ASSERT_TRUE(_analytics.CheckThread().has_value());
    EXPECT_NE(*_analytics.CheckThread(), _mainThread);
    for (const auto& call : _remoteConfig.Calls()) {
        EXPECT_NE(call.Thread, _mainThread) << call.Name;
    }
    EXPECT_EQ(_remoteConfig.Settings().FetchTimeoutMilliseconds, 10000u);
    EXPECT_EQ(_remoteConfig.Settings().MinimumFetchIntervalMilliseconds, 1000u);
    // SetDefaults is called, but with no values: the defaults come from the RemoteConfig record
    // itself.
    EXPECT_TRUE(_remoteConfig.Defaults().empty());
    const auto events = _analytics.Events();
    // The test logs no event of its own, so this login event comes from the chain.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].IsLogin);

    const std::vector<std::string> lines = LogMessages();
    const std::vector<std::string> expected = {
        "AnalyticsManager Init", "AnalyticsManager CheckAndFixDependencies: Available",
        "InitRemoteConfig",      "FetchRemoteConfig",
        "LoadRemoteConfig",      "LoadRemoteConfig Complete: " + RemoteConfig::CONFIG().ToJson().dump()};
    EXPECT_EQ(lines, expected);
    // The expected last line is built from the same record it is compared with, so this search
    // separately proves that the fetched text reached it.
    EXPECT_NE(lines.back().find("\"blockAdsStr\":\"gameplay_break\""), std::string::npos);
}

TEST_F(AnalyticsManagerTest, AFailedFetchStillLoadsAFreshDecodedRecord) {
    // None of the three outcomes is a success, and still each following step is called: the chain
    // goes on whatever a step reports.
    _remoteConfig.SetSettingsOutcome(RemoteConfigOutcome::Faulted);
    _remoteConfig.SetDefaultsOutcome(RemoteConfigOutcome::Canceled);
    _remoteConfig.SetFetchOutcome(RemoteConfigOutcome::Faulted);
    _remoteConfig.SetFetchedValues({{"logEnable", "false"}});
    RunChain();
    EXPECT_EQ(RemoteCallNames(),
              (std::vector<std::string>{"SetConfigSettings", "SetDefaults", "FetchAndActivate"}));
    EXPECT_EQ(_loadedCount, 1);
    EXPECT_TRUE(RemoteConfig::CONFIG().LogEnable());
    // A record never decoded has an empty set, so these two names show that a new record was built
    // from the defaults and decoded.
    EXPECT_EQ(RemoteConfig::CONFIG().BlockAdsSet(), (std::set<std::string>{"test1", "test2"}));
}

TEST_F(AnalyticsManagerTest, UnavailableDependenciesStopTheChainAndDropAnalyticsEvents) {
    _analytics.SetDependencyStatus(AnalyticsDependencyStatus::UnavailableMissing);
    RunChain();
    EXPECT_FALSE(AnalyticsManager::AnalyticsInitialized());
    EXPECT_TRUE(_remoteConfig.Calls().empty());
    EXPECT_EQ(_loadedCount, 0);
    // An empty set means CONFIG() is still the undecoded default record.
    EXPECT_TRUE(RemoteConfig::CONFIG().BlockAdsSet().empty());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "UnavailableMissing"));
    AnalyticsManager::Log("ad_show_interstitial");
    EXPECT_TRUE(_analytics.Events().empty());
}

TEST_F(AnalyticsManagerTest, EventsAreDroppedUntilTheCheckReportsAndThenCarrySuccess) {
    AnalyticsManager::Log("before_ready");
    RunChain();
    AnalyticsManager::Log("ad_show_rewarded");
    const auto events = _analytics.Events();
    // The login event and the second Log call make two; "before_ready" was dropped, not queued for
    // later.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].IsLogin);
    EXPECT_EQ(events[1].Name, "ad_show_rewarded");
    ASSERT_EQ(events[1].Parameters.size(), 1u);
    EXPECT_EQ(events[1].Parameters[0].Name, "success");
    // std::get throws if the variant holds another type, so this pins the integer type as well as
    // the value 1.
    EXPECT_EQ(std::get<std::int64_t>(events[1].Parameters[0].Value), 1);
}

TEST_F(AnalyticsManagerTest, ACheckThatCannotStartIsLoggedAndNothingElseHappens) {
    _analytics.SetCheckThrows(true);
    RunChain();
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Exception, "could not be started"));
    EXPECT_FALSE(AnalyticsManager::AnalyticsInitialized());
    EXPECT_TRUE(_remoteConfig.Calls().empty());
}

TEST_F(AnalyticsManagerTest, ABadValueOrAMissingKeyListLeavesTheConfigurationAsItWas) {
    // "soon" is no integer, and one bad value rejects the whole record: the valid logEnable beside
    // it is not applied and no loaded event follows.
    _remoteConfig.SetFetchedValues({{"logEnable", "false"}, {"upAppVersion", "soon"}});
    RunChain();
    EXPECT_TRUE(RemoteConfig::CONFIG().LogEnable());
    EXPECT_EQ(_loadedCount, 0);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "upAppVersion"));

    Restart();
    _remoteConfig.SetFetchedValues({{"logEnable", "false"}});
    // The values are valid this time; without the key list the load applies none of them.
    _remoteConfig.SetHasKeyList(false);
    RunChain();
    EXPECT_TRUE(RemoteConfig::CONFIG().LogEnable());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Log, "LoadRemoteConfig"));
}

TEST_F(AnalyticsManagerTest, ALoadForAWorldThatIsGoneNeverRuns) {
    _remoteConfig.SetFetchedValues({{"logEnable", "false"}});
    AnalyticsManager::Init();
    WaitForWorkers();
    // The load is posted but has not run when the world is replaced; the two frames that follow
    // would run it if it were not tied to the old world.
    Restart();
    Step(2);
    EXPECT_TRUE(RemoteConfig::CONFIG().LogEnable());
    EXPECT_FALSE(AnalyticsManager::AnalyticsInitialized());
}

TEST_F(AnalyticsManagerTest, TheStartupRunsAttributionAndTheAnalyticsChain) {
    WriteContent("QuorviaSdk/Quorvia.QuorviaConfig",
                 R"({"type": "Quorvia.QuorviaConfig", "fields": {"_attributionAppToken": "tok123"}})");
    // The steps must be installed before InitOnStartup, which is what runs them.
    Quorvia::InstallAnalyticsStartup();
    Quorvia::QuorviaSdk::InitOnStartup();
    // Checked before any wait, since attribution starts within InitOnStartup itself, while the
    // analytics chain still needs its workers and a frame.
    ASSERT_EQ(_attribution.Starts().size(), 1u);
    EXPECT_EQ(_attribution.Starts()[0].AppToken, "tok123");
    WaitForWorkers();
    Step();
    EXPECT_TRUE(AnalyticsManager::AnalyticsInitialized());
    EXPECT_EQ(_loadedCount, 1);
}

} // namespace
