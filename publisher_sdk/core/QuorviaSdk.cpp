/*
 * Brings the SDK up and holds the state its other parts read afterwards. Service layers put their
 * start functions in a table through SetStartupStep; InitOnStartup first loads the stored values,
 * then walks the table in enum order and raises IsInitialized last. The accessors below read or
 * write one shared SdkState with no locking, so they belong on the main thread.
 */
#include "publisher_sdk/core/QuorviaSdk.h"

#include <array>
#include <charconv>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "publisher_sdk/core/AppUtils.h"

namespace Quorvia {
namespace {

struct SdkState {
    std::int64_t TimeFirstOpen = 0;
    bool IsInitialized = false;
    std::int32_t AbTestId = -1;
    std::int32_t CountPlay = 0;
    float LastTimeLogAds = 0.0f;
    float LastTimeLogPlay = 0.0f;
};

SdkState& State() {
    return Engine::ProcessStatic<SdkState>::Get();
}

// Installed by the services' layers for the process; a new world keeps them, as it keeps the code.
std::array<std::function<void()>, static_cast<std::size_t>(SdkStartupStep::Count)>& StartupSteps() {
    // Made on first use with its entries empty, which StartService reads as no service installed.
    static std::array<std::function<void()>, static_cast<std::size_t>(SdkStartupStep::Count)> s_steps;
    return s_steps;
}

// Accepts only text that is a decimal integer from end to end: "120" gives 120, while "", "12x", "
// 12" and a number too large for 64 bits give nullopt.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void QuorviaSdk::InitOnStartup() {
    Engine::Log::Message("Quorvia SDK RuntimeInit");
    // Read before the services, so that a starting service already finds the first-open time and
    // play count.
    ReadStartupPreferences();
    for (int step = 0; step < static_cast<int>(SdkStartupStep::Count); ++step) {
        StartService(static_cast<SdkStartupStep>(step));
    }
    State().IsInitialized = true;
}

void QuorviaSdk::ReadStartupPreferences() {
    SdkState& state = State();
    Engine::PreferenceStore& preferences = Engine::Preferences::Store();
    const std::string firstOpenText = preferences.GetString(s_prefTimeFirstOpen, "0");
    const std::optional<std::int64_t> firstOpen = ParseInt64(firstOpenText);
    if (!firstOpen) {
        Engine::Log::Warning(std::string("Quorvia SDK: the preference \"") + s_prefTimeFirstOpen +
                             "\" is not a decimal integer; the first-open time starts again now");
    }
    state.TimeFirstOpen = firstOpen.value_or(0);
    // Zero stands for not stored yet: it comes from the "0" default and also from unreadable text,
    // so both get the current time and overwrite the preference.
    if (state.TimeFirstOpen == 0) {
        state.TimeFirstOpen = AppUtils::CurrentTimeSeconds();
        preferences.SetString(s_prefTimeFirstOpen, std::to_string(state.TimeFirstOpen));
        // Written once per installation, so it goes to disk at once rather than waiting for a pause.
        Engine::Preferences::Save();
    }
    state.CountPlay = preferences.GetInt(s_prefCountPlay, 0);
}

void QuorviaSdk::StartService(SdkStartupStep step) {
    const std::function<void()>& start = StartupSteps()[static_cast<std::size_t>(step)];
    if (!start) {
        Engine::Log::Message("Quorvia SDK: no " + Engine::EnumToString(step) + " service is installed");
        return;
    }
    try {
        start();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "Quorvia SDK start-up of " + Engine::EnumToString(step) +
                                          " failed; the service stays off");
    }
}

void QuorviaSdk::SetStartupStep(SdkStartupStep step, std::function<void()> start) {
    // at() throws std::out_of_range for Count, which is not a step.
    StartupSteps().at(static_cast<std::size_t>(step)) = std::move(start);
}

void QuorviaSdk::SetAbTestId(int abTestId) {
    // QuorviaLog reads the id once, in OnCreated, so one set after that does not reach the version
    // its session requests carry.
    State().AbTestId = abTestId;
}

std::int64_t QuorviaSdk::TimeFirstOpen() {
    return State().TimeFirstOpen;
}

bool QuorviaSdk::IsInitialized() {
    return State().IsInitialized;
}

std::int32_t QuorviaSdk::AbTestId() {
    return State().AbTestId;
}

std::int32_t QuorviaSdk::CountPlay() {
    return State().CountPlay;
}

void QuorviaSdk::SetCountPlay(std::int32_t countPlay) {
    // Changes memory only; the next start-up reads s_prefCountPlay, so a caller that wants the
    // count kept must store it there as well.
    State().CountPlay = countPlay;
}

float QuorviaSdk::LastTimeLogAds() {
    return State().LastTimeLogAds;
}

void QuorviaSdk::SetLastTimeLogAds(float time) {
    State().LastTimeLogAds = time;
}

float QuorviaSdk::LastTimeLogPlay() {
    return State().LastTimeLogPlay;
}

void QuorviaSdk::SetLastTimeLogPlay(float time) {
    State().LastTimeLogPlay = time;
}

} // namespace Quorvia
