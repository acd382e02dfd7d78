/*
 * Turns a map of remote texts into a typed record, keeps the record in force in one static object
 * and answers advertisement questions from it. A new record goes through FromValues, then
 * DecodeData, then SetCONFIG; without the decoding step its timing stays at the default and its
 * block set empty. The timing queries fall back to fixed numbers when no timing is present.
 * Interstitial spacing pairs two lists by index, stage starts and spacings.
 */
#include "publisher_sdk/analytics/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/ProcessStatics.h"
#include "engine/log/Log.h"
#include "engine/text/InvariantText.h"
#include "publisher_sdk/core/AppUtils.h"
#include "publisher_sdk/core/QuorviaSdk.h"

namespace Quorvia {
namespace {

constexpr float s_defaultInterstitialTime = 60.0f;

// Owns the record behind CONFIG() and SetCONFIG. A process reset assigns a default, undecoded
// record to it.
RemoteConfig& Current() {
    static RemoteConfig s_config;
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { s_config = RemoteConfig(); });
        return true;
    }();
    (void)s_resetRegistered;
    return s_config;
}

[[noreturn]] void ThrowConversion(const std::string& key, const std::string& text, const char* kind) {
    throw std::invalid_argument("the remote value \"" + text + "\" of \"" + key + "\" is not " + kind);
}

// Parses the whole text or throws; an absent key leaves field at its default. std::from_chars
// ignores the locale and skips no leading spaces, so " 5" is rejected.
template <class T>
void ReadNumber(const std::map<std::string, std::string>& values, const std::string& key, T& field,
                const char* kind) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return;
    }
    const std::string& text = found->second;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars takes a leading '-' but not a '+', so "+5" has its sign skipped here and
    // reads as 5.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    // Parsed into a local first: for "12x" the parser yields 12 before the leftover "x" is
    // noticed, and field must not receive it.
    T value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The three tests reject an empty text or a lone "+", a malformed or out-of-range number, and
    // trailing characters. For an integer field "1.5" stops at the dot and fails.
    if (begin == end || error != std::errc() || stop != end) {
        ThrowConversion(key, text, kind);
    }
    field = value;
}

// "TRUE" and "False" pass, while "1", "yes" and an empty text throw. The error quotes the text as
// it was received, not the lowered one.
void ReadBool(const std::map<std::string, std::string>& values, const std::string& key, bool& field) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return;
    }
    const std::string lowered = Engine::ToLowerInvariant(found->second);
    if (lowered != "true" && lowered != "false") {
        ThrowConversion(key, found->second, "true or false");
    }
    field = lowered == "true";
}

// A template so that one body fills both std::string and std::optional<std::string>. An empty text
// is stored as a present value.
template <class Text>
void ReadText(const std::map<std::string, std::string>& values, const std::string& key, Text& field) {
    if (const auto found = values.find(key); found != values.end()) {
        field = found->second;
    }
}

} // namespace

const RemoteConfig& RemoteConfig::CONFIG() {
    return Current();
}

void RemoteConfig::SetCONFIG(RemoteConfig config) {
    Current() = std::move(config);
}

// Works on a local record, so a throw discards the fields already read. The order of the reads
// decides which bad key is reported when there are several.
RemoteConfig RemoteConfig::FromValues(const std::map<std::string, std::string>& values) {
    RemoteConfig config;
    ReadNumber(values, "upAppVersion", config._upAppVersion, "a 32-bit integer");
    ReadText(values, "adsConfigStr", config._adsConfigStr);
    ReadBool(values, "logEnable", config._logEnable);
    ReadText(values, "blockAdsStr", config._blockAdsStr);
    ReadBool(values, "adsBreakEnable", config._adsBreakEnable);
    ReadBool(values, "adsBannerEnable", config._adsBannerEnable);
    ReadNumber(values, "adsGameplayBreakRepeatDuration", config._adsGameplayBreakRepeatDuration, "a number");
    return config;
}

// ordered_json keeps the insertion order, where plain json would sort the keys. An absent
// adsConfigStr is written as null, not as an empty string.
nlohmann::ordered_json RemoteConfig::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["upAppVersion"] = _upAppVersion;
    json["adsConfigStr"] = _adsConfigStr ? nlohmann::ordered_json(*_adsConfigStr) : nlohmann::ordered_json();
    json["logEnable"] = _logEnable;
    json["blockAdsStr"] = _blockAdsStr;
    json["adsBreakEnable"] = _adsBreakEnable;
    json["adsBannerEnable"] = _adsBannerEnable;
    json["adsGameplayBreakRepeatDuration"] = _adsGameplayBreakRepeatDuration;
    return json;
}

// The two texts are decoded independently: a timing that fails to parse is replaced by the default
// one, and the block list is still processed.
void RemoteConfig::DecodeData() {
    if (_adsConfigStr && !_adsConfigStr->empty()) {
        try {
            _adsConfig = Quorvia::AdsConfig::Parse(*_adsConfigStr);
        } catch (const std::exception& error) {
            Engine::Log::Error(
                std::string("RemoteConfig: adsConfigStr is not an advertisement configuration: ") +
                error.what());
            _adsConfig = Quorvia::AdsConfig();
        }
    }
    if (!_blockAdsStr.empty()) {
        std::set<std::string> blocked;
        std::size_t start = 0;
        // For "test1, test2" the first pass takes "test1" up to the comma at 5 and restarts at 6;
        // the second finds no comma, trims " test2" and ends. Repeated names collapse in the set,
        // and a trailing comma adds an empty name.
        while (true) {
            const std::size_t comma = _blockAdsStr.find(',', start);
            const std::string_view piece =
                std::string_view(_blockAdsStr)
                    .substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            blocked.insert(std::string(Engine::Trim(piece)));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        _setBlockAds = std::move(blocked);
    }
}

bool RemoteConfig::IsUpAppVersion() const {
    // The version is looked up just for a positive switch, so the default of -1 gives false
    // without computing it.
    return _upAppVersion > 0 && AppUtils::GetAppVersion() >= _upAppVersion;
}

bool RemoteConfig::IsBlockAds(std::optional<std::string_view> placement) const {
    // The set compares std::string keys, so the view is copied into one for the lookup.
    return placement && _setBlockAds.contains(std::string(*placement));
}

bool RemoteConfig::IsShowAppOpenFirst() const {
    return _adsConfig && !IsUpAppVersion() && _adsConfig->ShowAppOpenFirst();
}

float RemoteConfig::GetTimeStartToShowBanner() const {
    return _adsConfig ? _adsConfig->TimeStartToShowBanner() : 0.0f;
}

float RemoteConfig::GetTimeStartToShowMREC() const {
    return _adsConfig ? _adsConfig->TimeStartToShowMREC() : 0.0f;
}

float RemoteConfig::GetTimeStartToShowAppOpen() const {
    return _adsConfig ? _adsConfig->TimeStartToShowAppOpen() : 0.0f;
}

float RemoteConfig::GetTimeBetweenShowBannerCollapsible() const {
    return _adsConfig ? _adsConfig->TimeBetweenShowBannerCollapsible() : 30.0f;
}

float RemoteConfig::GetTimeStartToShowInterstitial() const {
    if (!_adsConfig || _adsConfig->ListTimeStartToShowInterstitial().empty()) {
        return s_defaultInterstitialTime;
    }
    return _adsConfig->ListTimeStartToShowInterstitial().front();
}

float RemoteConfig::GetTimeBetweenShowInterstitial() const {
    const std::int64_t elapsed = AppUtils::CurrentTimeSeconds() - QuorviaSdk::TimeFirstOpen();
    return GetTimeBetweenShowInterstitial(static_cast<float>(elapsed));
}

float RemoteConfig::GetTimeBetweenShowInterstitial(float elapsedSinceFirstOpen) const {
    if (!_adsConfig) {
        return s_defaultInterstitialTime;
    }
    const std::vector<float>& starts = _adsConfig->ListTimeStartToShowInterstitial();
    const std::vector<float>& spacings = _adsConfig->ListTimeBetweenShowInterstitial();
    if (starts.empty() || spacings.empty()) {
        return s_defaultInterstitialTime;
    }
    // Walks from the last stage back, which relies on starts being in ascending order. The test
    // i-- > 0 still visits index 0 without wrapping the unsigned counter. With starts {30, 120,
    // 600}, spacings {60, 40} and 700 seconds elapsed, i is 2, clamped to 1, giving 40. At 100
    // seconds i is 0, giving 60.
    for (std::size_t i = starts.size(); i-- > 0;) {
        if (starts[i] < elapsedSinceFirstOpen) {
            return spacings[std::min(i, spacings.size() - 1)];
        }
    }
    return s_defaultInterstitialTime;
}

} // namespace Quorvia
