/*
 * Checks the startup sequence of QuorviaSdk: InitOnStartup logs its first line, reads the
 * preferences, runs the installed service steps and then marks the SDK initialised. Recorders take
 * the place of the real services and note the state each of them sees. The clock is fixed, so the
 * first-open time can be compared exactly, also across a Restart that stands for a later launch.
 */
#include "publisher_sdk/core/QuorviaSdk.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using Quorvia::QuorviaSdk;
using Quorvia::SdkStartupStep;

// In milliseconds, while the SDK keeps the first-open time in seconds; hence the division by 1000
// in the tests.
constexpr std::int64_t s_now = 1767225600000;

class QuorviaSdkTest : public SdkFixture {
protected:
    QuorviaSdkTest() { Engine::Time::SetDeterministicClock(true, s_now); }
    ~QuorviaSdkTest() override { Engine::Time::SetDeterministicClock(false); }

    // Records the order of the log line, the preference reads (seen through the state) and the
    // services.
    void InstallRecorders() {
        const std::pair<SdkStartupStep, const char*> steps[] = {{SdkStartupStep::EventLog, "event log"},
                                                                {SdkStartupStep::Attribution, "attribution"},
                                                                {SdkStartupStep::Analytics, "analytics"},
                                                                {SdkStartupStep::Ads, "ads"}};
        for (const auto& [step, name] : steps) {
            // The name is copied into a string owned by the step, which runs long after this loop
            // has ended. The step also holds this, so it must not run once the fixture is gone.
            QuorviaSdk::SetStartupStep(step, [this, name = std::string(name)] {
                // TimeFirstOpen is 0 until the preferences are read, so a non-zero value tells a
                // step that they came first.
                _calls.push_back(name +
                                 (QuorviaSdk::TimeFirstOpen() != 0 ? " after prefs" : " before prefs") +
                                 (QuorviaSdk::IsInitialized() ? " initialised" : ""));
            });
        }
    }

    std::vector<std::string> _calls;
};

TEST_F(QuorviaSdkTest, StartsTheServicesInOrderAfterThePreferencesAndThenIsInitialised) {
    InstallRecorders();
    QuorviaSdk::InitOnStartup();
    // No entry ends in " initialised": the flag is still false while the last step runs.
    EXPECT_EQ(_calls, (std::vector<std::string>{"event log after prefs", "attribution after prefs",
                                                "analytics after prefs", "ads after prefs"}));
    EXPECT_TRUE(QuorviaSdk::IsInitialized());
    const auto entries = _log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().Message, "Quorvia SDK RuntimeInit");
}

TEST_F(QuorviaSdkTest, FirstLaunchStoresTheFirstOpenTimeAndLaterLaunchesKeepIt) {
    QuorviaSdk::InitOnStartup();
    EXPECT_EQ(QuorviaSdk::TimeFirstOpen(), s_now / 1000);
    EXPECT_EQ(QuorviaSdk::CountPlay(), 0);

    Restart();
    // One day later, so a first-open time written anew would be 86400 seconds larger and fail the
    // comparison below.
    Engine::Time::SetDeterministicClock(true, s_now + 86400000);
    // The first-open time went to disk at once; the play count is written by the play log.
    Engine::Preferences::Store().SetInt(QuorviaSdk::s_prefCountPlay, 4);
    // The restart cleared the value in memory; InitOnStartup has to read it back from the store.
    EXPECT_EQ(QuorviaSdk::TimeFirstOpen(), 0);
    QuorviaSdk::InitOnStartup();
    EXPECT_EQ(QuorviaSdk::TimeFirstOpen(), s_now / 1000);
    EXPECT_EQ(QuorviaSdk::CountPlay(), 4);
    // The time is stored as decimal text, which is why a stored value can fail to parse.
    EXPECT_EQ(Engine::Preferences::Store().GetString(QuorviaSdk::s_prefTimeFirstOpen),
              std::to_string(s_now / 1000));
}

TEST_F(QuorviaSdkTest, AFirstOpenTimeThatIsNotANumberStartsAgainNow) {
    Engine::Preferences::Store().SetString(QuorviaSdk::s_prefTimeFirstOpen, "soon");
    QuorviaSdk::InitOnStartup();
    EXPECT_EQ(QuorviaSdk::TimeFirstOpen(), s_now / 1000);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "not a decimal integer"));
    // The unreadable text is also overwritten in the store, so the next launch finds a proper
    // number.
    EXPECT_EQ(Engine::Preferences::Store().GetString(QuorviaSdk::s_prefTimeFirstOpen),
              std::to_string(s_now / 1000));
}

TEST_F(QuorviaSdkTest, AFailingServiceIsLoggedAndTheRestStillStart) {
    InstallRecorders();
    // This replaces the recorder for the same step, so no attribution entry appears among the
    // calls.
    QuorviaSdk::SetStartupStep(SdkStartupStep::Attribution,
                               [] { throw std::runtime_error("set the attribution token in the config"); });
    QuorviaSdk::InitOnStartup();
    EXPECT_EQ(_calls, (std::vector<std::string>{"event log after prefs", "analytics after prefs",
                                                "ads after prefs"}));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Exception, "set the attribution token"));
    // A failed step does not keep the SDK from counting as initialised.
    EXPECT_TRUE(QuorviaSdk::IsInitialized());
}

} // namespace
