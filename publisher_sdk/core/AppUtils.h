#pragma once
// Wall-clock epoch time and the application's version code as the SDK sends and compares it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvia {

class AppUtils {
public:
    // Whole milliseconds since 1970-01-01 00:00:00 UTC (the engine's clock, deterministic in replays).
    static std::int64_t CurrentTimeMiliseconds();
    // CurrentTimeMiliseconds() / 1000, remainder dropped.
    static std::int64_t CurrentTimeSeconds();

    // The version code of the application's version text, cached once it was computed without error:
    // a malformed text gives 1 (logged) at every call until it is right.
    static std::int32_t GetAppVersion();
    // The version code of a version text without the cache. "A.B" gives B; a text of another number
    // of parts passes only when A is 1 ("1.2.3" gives 2). An A/B test id of 0 or more is folded in
    // as B * 1000 + id. A malformed text is logged as an error and gives 1.
    static std::int32_t ComputeAppVersion(std::string_view versionText, std::int32_t abTestId);

    // Replaces the application's version text (tools and tests); none returns to
    // Engine::Application::Version(). Drops the cached code.
    static void SetAppVersionText(std::optional<std::string> versionText);
    // The version text the code is computed from.
    static std::string AppVersionText();
};

} // namespace Quorvia
