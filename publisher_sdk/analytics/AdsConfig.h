#pragma once
// The advertisement timing that the remote configuration carries as JSON text ("adsConfigStr"):
// start gates in seconds after the first launch, the app-open-at-first-load switch and the
// interstitial spacing per stage. JSON keys are the field names; a list present in the JSON replaces
// the default list whole.
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quorvia {

class AdsConfig {
public:
    // No banner before this many seconds after the first launch (0).
    float TimeStartToShowBanner() const { return _timeStartToShowBanner; }
    // No rectangle before this many seconds after the first launch (0).
    float TimeStartToShowMREC() const { return _timeStartToShowMREC; }
    // No app-open advertisement before this many seconds after the first launch (0).
    float TimeStartToShowAppOpen() const { return _timeStartToShowAppOpen; }
    // Whether the app-open advertisement may show at the first load (true).
    bool ShowAppOpenFirst() const { return _showAppOpenFirst; }
    // Seconds between collapsible banners (30); nothing uses it.
    float TimeBetweenShowBannerCollapsible() const { return _timeBetweenShowBannerCollapsible; }
    // Interstitial spacing per stage, seconds ([30, 22]).
    const std::vector<float>& ListTimeBetweenShowInterstitial() const {
        return _listTimeBetweenShowInterstitial;
    }
    // Stage starts, seconds after the first launch ([60, 300]); the first is the earliest interstitial.
    const std::vector<float>& ListTimeStartToShowInterstitial() const {
        return _listTimeStartToShowInterstitial;
    }

    // The record of a JSON text: none for "null", absent keys keep their defaults, unknown keys are
    // ignored, a null list reads as empty. Throws nlohmann::json::exception for text that is not
    // JSON, not an object, or a member of the wrong kind.
    static std::optional<AdsConfig> Parse(std::string_view jsonText);
    // The members in declared order.
    nlohmann::ordered_json ToJson() const;

private:
    float _timeStartToShowBanner = 0.0f;
    float _timeStartToShowMREC = 0.0f;
    float _timeStartToShowAppOpen = 0.0f;
    bool _showAppOpenFirst = true;
    float _timeBetweenShowBannerCollapsible = 30.0f;
    std::vector<float> _listTimeBetweenShowInterstitial{30.0f, 22.0f};
    std::vector<float> _listTimeStartToShowInterstitial{60.0f, 300.0f};
};

} // namespace Quorvia
