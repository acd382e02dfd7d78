/*
 * Supplies epoch time and turns a version text such as "1.12" into one comparable integer, cached
 * in a static VersionState. Errors pass through three layers: the parsers throw,
 * TryComputeAppVersion logs and returns none, and the public methods turn none into 1. The cache
 * has to be dropped whenever the version text changes.
 */
#include "publisher_sdk/core/AppUtils.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/ProcessStatics.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "publisher_sdk/core/QuorviaSdk.h"

namespace Quorvia {
namespace {

struct VersionState {
    // A negative value means nothing is cached.
    std::int32_t CachedCode = -1;
    std::optional<std::string> VersionText;
};

VersionState& State() {
    static VersionState s_state;
    static const bool s_resetRegistered = [] {
        // Drops the cached code alone; a text given to SetAppVersionText survives the reset.
        Engine::ProcessStatics::AddReset([] { s_state.CachedCode = -1; });
        return true;
    }();
    (void)s_resetRegistered;
    return s_state;
}

// Returns at least one part, even for an empty text, so parts[0] exists for the caller. The parts
// are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::int32_t ParseInt32(std::string_view text) {
    std::int32_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // An optional leading '+' or '-' as decimal integer texts allow.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || stop != end) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a decimal integer");
    }
    return value;
}

// The rule; throws for a malformed text.
std::int32_t ParseVersionCode(std::string_view versionText, std::int32_t abTestId) {
    const std::vector<std::string_view> parts = Split(versionText, '.');
    // With exactly two parts the first is not even parsed, so "2.5" gives 5. Otherwise it must be
    // 1: "1.2.3" passes and "2.1.3" throws.
    if (parts.size() != 2 && ParseInt32(parts[0]) != 1) {
        throw std::invalid_argument("Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...");
    }
    // A lone "1" gets past the check above, so this protects the access to parts[1].
    if (parts.size() < 2) {
        throw std::out_of_range("the version \"" + std::string(versionText) + "\" has no second part");
    }
    std::int32_t code = ParseInt32(parts[1]);
    if (abTestId >= 0) {
        // "1.12" with test id 3 gives 12 * 1000 + 3 = 12003. Ids below 1000 keep neighbouring
        // versions apart.
        code = code * 1000 + abTestId;
    }
    return code;
}

std::optional<std::int32_t> TryComputeAppVersion(std::string_view versionText, std::int32_t abTestId) {
    try {
        return ParseVersionCode(versionText, abTestId);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("AppUtils.GetAppVersion: ") + error.what());
        return std::nullopt;
    }
}

} // namespace

std::int64_t AppUtils::CurrentTimeMiliseconds() {
    return Engine::Time::UtcNowMilliseconds();
}

std::int64_t AppUtils::CurrentTimeSeconds() {
    return CurrentTimeMiliseconds() / 1000;
}

std::int32_t AppUtils::GetAppVersion() {
    VersionState& state = State();
    if (state.CachedCode >= 0) {
        return state.CachedCode;
    }
    const std::optional<std::int32_t> code = TryComputeAppVersion(AppVersionText(), QuorviaSdk::AbTestId());
    // The fallback 1 is returned without being cached, so the next call computes again.
    if (!code) {
        return 1;
    }
    // The test id is read just when the code is computed, so a cached code keeps the id it was
    // built with.
    state.CachedCode = *code;
    return *code;
}

std::int32_t AppUtils::ComputeAppVersion(std::string_view versionText, std::int32_t abTestId) {
    return TryComputeAppVersion(versionText, abTestId).value_or(1);
}

void AppUtils::SetAppVersionText(std::optional<std::string> versionText) {
    VersionState& state = State();
    state.VersionText = std::move(versionText);
    // Without this, GetAppVersion would go on returning the code of the previous text.
    state.CachedCode = -1;
}

std::string AppUtils::AppVersionText() {
    const VersionState& state = State();
    return state.VersionText ? *state.VersionText : Engine::Application::Version();
}

} // namespace Quorvia
