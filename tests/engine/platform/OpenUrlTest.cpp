/*
 * Checks that OpenUrl hands an accepted address to the platform opener as a single argument, and
 * that it returns false and logs an error when it refuses an address or the opener cannot start.
 * The fixture puts a recording launcher in place of the real one, so the tests read back argument
 * vectors and captured log entries instead of watching a browser.
 */
#include "engine/platform/OpenUrl.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/PosixSpawnLauncher.h"
#include "engine/platform/ProcessLauncher.h"
#include "engine/platform/RecordingProcessLauncher.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    OpenUrlTest() { Log::SetEchoToStandardError(false); }

    LogCapture _log;
    RecordingProcessLauncher _launcher;
    // Declared after _launcher because members are destroyed in reverse order: the scope ends
    // while the launcher it refers to still exists.
    ScopedProcessLauncher _scope{_launcher};
};

TEST_F(OpenUrlTest, HandsTheAddressToTheOpenerAsOneArgument) {
    // Shell syntax in an address stays inert text in a single argument.
    const std::string url = "https://example.com/a?q=$(rm%20-rf%20~);`id`&x='y'|z\"";
    EXPECT_TRUE(OpenUrl(url));
    // The scheme is matched without regard to case, and the address is passed on as written, not
    // lower-cased.
    EXPECT_TRUE(OpenUrl("HTTP://Example.com"));

    ASSERT_EQ(_launcher.Launches().size(), 2u);
    EXPECT_THAT(_launcher.Launches()[0], ElementsAre("xdg-open", url));
    EXPECT_THAT(_launcher.Launches()[1], ElementsAre("xdg-open", "HTTP://Example.com"));
}

TEST_F(OpenUrlTest, RefusesEverythingButAbsoluteHttpAndHttpsAndLogsIt) {
    const char* refused[] = {
        "",
        "example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com",
        "httpx://example.com",
        "-http://example.com",
        "http:example.com",
        "http://",
        "https:///path",
        "http://example.com/a b",
        "http://example.com/\nsecond line",
        "http://example.com/\x7f",
    };
    for (const char* url : refused) {
        // Cleared for each address so that a message from the previous one cannot satisfy the
        // check.
        _log.Clear();
        EXPECT_FALSE(OpenUrl(url)) << url;
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "OpenUrl: refused")) << url;
    }
    EXPECT_TRUE(_launcher.Launches().empty());
    // A control character is escaped in the log, so it cannot start a forged line.
    OpenUrl("http://example.com/\nforged");
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "\\x0aforged"));
}

TEST_F(OpenUrlTest, FailureToStartTheOpenerIsLogged) {
    _launcher.SetFailure(std::make_error_code(std::errc::no_such_file_or_directory));

    EXPECT_FALSE(OpenUrl("https://example.com"));
    // The attempt is recorded even though it fails, so the count is one rather than zero.
    EXPECT_EQ(_launcher.Launches().size(), 1u);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "could not start xdg-open"));
}

TEST_F(OpenUrlTest, SpawnLauncherRejectsAnEmptyArgumentVector) {
    PosixSpawnLauncher spawner;
    EXPECT_THROW(spawner.Launch({}), std::invalid_argument);
}

} // namespace
