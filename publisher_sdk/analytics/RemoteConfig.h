#pragma once
// The publisher's remote configuration as the SDK reads it. CONFIG is the record in force: the
// default record until a fetched configuration has been loaded, after which each load replaces it
// with a new, decoded record. The remote keys are the mapped fields' names ("upAppVersion",
// "adsConfigStr", "logEnable", "blockAdsStr", "adsBreakEnable", "adsBannerEnable",
// "adsGameplayBreakRepeatDuration"); the decoded advertisement timing, the block set and
// "devRemoteConfigStr" are not mapped. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "publisher_sdk/analytics/AdsConfig.h"

namespace Quorvia {

class RemoteConfig {
public:
    // The record in force; a reference stays valid until the next load replaces the record.
    static const RemoteConfig& CONFIG();
    // Makes config the record in force (the load does this; tools and tests too).
    static void SetCONFIG(RemoteConfig config);
    // Does nothing; kept as the record's start-up entry point.
    static void Init() {}

    // The record of remote values (key -> text): absent keys keep their defaults, unknown and
    // not-mapped keys are ignored, texts are converted to the field's type in the C locale ("true"
    // or "false" in any case for switches). Throws std::invalid_argument naming the first key whose
    // text does not convert. The record is not decoded.
    static RemoteConfig FromValues(const std::map<std::string, std::string>& values);
    // The mapped fields in declared order (the record as the log shows it).
    nlohmann::ordered_json ToJson() const;
    // Decodes "adsConfigStr" into the advertisement timing and "blockAdsStr" into the block set; an
    // empty or absent text leaves its decoded value as it is. A bad text is logged as an error and
    // gives the default timing or an empty set.
    void DecodeData();

    // Version switch: > 0 and the app's version code reaching it closes the interstitial, banner and
    // app-open gates (-1).
    std::int32_t UpAppVersion() const { return _upAppVersion; }
    // JSON text of the advertisement timing (none).
    const std::optional<std::string>& AdsConfigStr() const { return _adsConfigStr; }
    // When false the SDK's play, event and advertisement logs send nothing (true).
    bool LogEnable() const { return _logEnable; }
    // The decoded advertisement timing: a default one until decoded, none for the text "null".
    const std::optional<Quorvia::AdsConfig>& AdsConfig() const { return _adsConfig; }
    // Comma-separated blocked placements ("test1,test2").
    const std::string& BlockAdsStr() const { return _blockAdsStr; }
    // The decoded blocked placements; empty until decoded.
    const std::set<std::string>& BlockAdsSet() const { return _setBlockAds; }
    // Read by nothing (none).
    const std::optional<std::string>& DevRemoteConfigStr() const { return _devRemoteConfigStr; }
    // The game's gameplay breaks on or off (true).
    bool AdsBreakEnable() const { return _adsBreakEnable; }
    // The game's banner on or off (true).
    bool AdsBannerEnable() const { return _adsBannerEnable; }
    // Seconds between the game's gameplay breaks (45).
    float AdsGameplayBreakRepeatDuration() const { return _adsGameplayBreakRepeatDuration; }

    // UpAppVersion() > 0 and AppUtils::GetAppVersion() >= UpAppVersion().
    bool IsUpAppVersion() const;
    // Whether the block set holds the placement exactly; false for none.
    bool IsBlockAds(std::optional<std::string_view> placement) const;
    // Timing present, IsUpAppVersion() false and the timing's ShowAppOpenFirst().
    bool IsShowAppOpenFirst() const;
    // The timing's start gates; 0 without timing.
    float GetTimeStartToShowBanner() const;
    float GetTimeStartToShowMREC() const;
    float GetTimeStartToShowAppOpen() const;
    // The timing's value; 30 without timing.
    float GetTimeBetweenShowBannerCollapsible() const;
    // The first stage start of the timing; 60 without timing or without stages.
    float GetTimeStartToShowInterstitial() const;
    // The interstitial spacing for the seconds elapsed since the first launch (wall clock).
    float GetTimeBetweenShowInterstitial() const;
    // The spacing of the last stage that started strictly before elapsedSinceFirstOpen, that
    // stage's index clamped to the spacing list; 60 without timing, with an empty list, or before
    // the first stage.
    float GetTimeBetweenShowInterstitial(float elapsedSinceFirstOpen) const;

private:
    std::int32_t _upAppVersion = -1;
    std::optional<std::string> _adsConfigStr;
    bool _logEnable = true;
    std::optional<Quorvia::AdsConfig> _adsConfig = Quorvia::AdsConfig();
    std::string _blockAdsStr = "test1,test2";
    std::set<std::string> _setBlockAds;
    std::optional<std::string> _devRemoteConfigStr;
    bool _adsBreakEnable = true;
    bool _adsBannerEnable = true;
    float _adsGameplayBreakRepeatDuration = 45.0f;
};

} // namespace Quorvia
