/*
 * Checks how AppUtils derives a version code from the version text, when it caches the code, and
 * how it reads the clock. ComputeAppVersion is called directly for the rule, GetAppVersion for the
 * caching.
 */
#include "publisher_sdk/core/AppUtils.h"

#include "engine/time/Time.h"
#include "publisher_sdk/core/QuorviaSdk.h"
#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using Quorvia::AppUtils;

class AppUtilsTest : public SdkFixture {};

TEST_F(AppUtilsTest, VersionCodeFollowsTheSecondPartRule) {
    struct Case {
        const char* Version;
        int AbTestId;
        int Code;
        bool Error;
    };
    // An id of -1 leaves the second part as the code; otherwise the code is that part times 1000
    // plus the id, so "1.7" with 3 gives 7003. A refused text gives 1 and one error.
    const Case cases[] = {
        {"1.7", -1, 7, false},  {"1.7", 3, 7003, false}, {"2.5", -1, 5, false}, {"1.2.3", -1, 2, false},
        {"2.5.1", -1, 1, true}, {"3", -1, 1, true},      {"1", -1, 1, true},    {"1.x", -1, 1, true},
        {"", -1, 1, true},      {"0.1.0", -1, 1, true},
    };
    for (const Case& c : cases) {
        _log.Clear();
        EXPECT_EQ(AppUtils::ComputeAppVersion(c.Version, c.AbTestId), c.Code) << c.Version;
        EXPECT_EQ(_log.Count(Engine::LogLevel::Error), c.Error ? 1u : 0u) << c.Version;
    }
    _log.Clear();
    AppUtils::ComputeAppVersion("2.5.1", -1);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Version Code format invalid"));
}

TEST_F(AppUtilsTest, TheCodeIsCachedWithTheAbTestIdOfItsFirstComputation) {
    Quorvia::QuorviaSdk::SetAbTestId(3);
    EXPECT_EQ(AppUtils::GetAppVersion(), 7003);
    Quorvia::QuorviaSdk::SetAbTestId(5);
    // A new computation with id 5 would give 7005.
    EXPECT_EQ(AppUtils::GetAppVersion(), 7003);
}

TEST_F(AppUtilsTest, AMalformedVersionIsNotCachedAndFailsAtEveryCall) {
    AppUtils::SetAppVersionText(std::string("2.5.1"));
    EXPECT_EQ(AppUtils::GetAppVersion(), 1);
    EXPECT_EQ(AppUtils::GetAppVersion(), 1);
    // One error for each call shows that the fallback 1 was computed twice, not cached.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 2u);
    AppUtils::SetAppVersionText(std::string("1.9"));
    EXPECT_EQ(AppUtils::GetAppVersion(), 9);
}

TEST_F(AppUtilsTest, EpochTimeTruncatesMillisecondsToSeconds) {
    // The last three digits are 999, so rounding would give 1767225601 instead.
    Engine::Time::SetDeterministicClock(true, 1767225600999);
    EXPECT_EQ(AppUtils::CurrentTimeMiliseconds(), 1767225600999);
    EXPECT_EQ(AppUtils::CurrentTimeSeconds(), 1767225600);
    Engine::Time::SetDeterministicClock(false);
}

} // namespace
