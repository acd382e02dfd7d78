/*
 * Converts the advertisement timing between JSON text and AdsConfig. Parse starts from the default
 * values and overwrites a member only when its key is present, so a partial configuration is
 * valid. A wrong kind throws out of Parse, and the half-filled local record is dropped with it, so
 * callers get a complete record or none.
 */
#include "publisher_sdk/analytics/AdsConfig.h"

namespace Quorvia {
namespace {

// Reads a number member; other kinds, null included, throw.
void ReadNumber(const nlohmann::json& json, const char* key, float& field) {
    // An absent key leaves the field untouched, which is how the default survives. Integers count
    // as numbers, so 45 reads as 45.0, while the string "45" throws.
    const auto member = json.find(key);
    if (member == json.end()) {
        return;
    }
    if (!member->is_number()) {
        throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" must be a number",
                                                 &*member);
    }
    field = member->get<float>();
}

void ReadList(const nlohmann::json& json, const char* key, std::vector<float>& field) {
    const auto member = json.find(key);
    if (member == json.end()) {
        return;
    }
    // Filled aside and moved in at the end, so a bad entry leaves the field as it was. It replaces
    // rather than appends: [40] over the default [30, 22] gives [40], not [40, 22].
    std::vector<float> list;
    // A null list skips the loop and stores an empty list, unlike an absent key, which keeps the
    // default.
    if (!member->is_null()) {
        if (!member->is_array()) {
            throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" must be a list",
                                                     &*member);
        }
        for (const nlohmann::json& entry : *member) {
            if (!entry.is_number()) {
                throw nlohmann::json::type_error::create(
                    302, std::string("\"") + key + "\" must hold numbers only", &entry);
            }
            list.push_back(entry.get<float>());
        }
    }
    field = std::move(list);
}

} // namespace

std::optional<AdsConfig> AdsConfig::Parse(std::string_view jsonText) {
    const nlohmann::json json = nlohmann::json::parse(jsonText);
    if (json.is_null()) {
        return std::nullopt;
    }
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "the advertisement configuration must be a JSON object",
                                                 &json);
    }
    AdsConfig config;
    ReadNumber(json, "timeStartToShowBanner", config._timeStartToShowBanner);
    ReadNumber(json, "timeStartToShowMREC", config._timeStartToShowMREC);
    ReadNumber(json, "timeStartToShowAppOpen", config._timeStartToShowAppOpen);
    // Needs a real JSON boolean; 0, 1 and null throw.
    if (const auto member = json.find("showAppOpenFirst"); member != json.end()) {
        if (!member->is_boolean()) {
            throw nlohmann::json::type_error::create(302, "\"showAppOpenFirst\" must be true or false",
                                                     &*member);
        }
        config._showAppOpenFirst = member->get<bool>();
    }
    ReadNumber(json, "timeBetweenShowBannerCollapsible", config._timeBetweenShowBannerCollapsible);
    ReadList(json, "listTimeBetweenShowInterstitial", config._listTimeBetweenShowInterstitial);
    ReadList(json, "listTimeStartToShowInterstitial", config._listTimeStartToShowInterstitial);
    return config;
}

nlohmann::ordered_json AdsConfig::ToJson() const {
    // The ordered type keeps keys in insertion order, so the assignments below fix the order of
    // the output. The keys must match those in Parse for a record to read back unchanged.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["timeStartToShowBanner"] = _timeStartToShowBanner;
    json["timeStartToShowMREC"] = _timeStartToShowMREC;
    json["timeStartToShowAppOpen"] = _timeStartToShowAppOpen;
    json["showAppOpenFirst"] = _showAppOpenFirst;
    json["timeBetweenShowBannerCollapsible"] = _timeBetweenShowBannerCollapsible;
    json["listTimeBetweenShowInterstitial"] = _listTimeBetweenShowInterstitial;
    json["listTimeStartToShowInterstitial"] = _listTimeStartToShowInterstitial;
    return json;
}

} // namespace Quorvia
