/*
 * Converts the session record to and from the JSON that BasePref encrypts and stores. Both
 * directions must use the same member names, or a saved value is not found again.
 */
#include "publisher_sdk/prefs/RemotePref.h"

namespace Quorvia {

nlohmann::ordered_json RemotePref::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // A default-constructed JSON value is null, which ReadJson treats like a missing member.
    json["AccessToken"] = _accessToken ? nlohmann::ordered_json(*_accessToken) : nlohmann::ordered_json();
    json["LaunchCount"] = _launchCount;
    json["UserInfo"] = _userInfo ? _userInfo->ToJson() : nlohmann::ordered_json();
    json["RemoteConfigId"] = _remoteConfigId;
    return json;
}

// Members are assigned one by one, so a throw can leave the record half read; BasePref then
// discards it for a fresh one.
void RemotePref::ReadJson(const nlohmann::json& json) {
    if (const auto token = json.find("AccessToken"); token != json.end() && !token->is_null()) {
        _accessToken = token->get<std::string>();
    }
    if (const auto count = json.find("LaunchCount"); count != json.end() && !count->is_null()) {
        count->get_to(_launchCount);
    }
    if (const auto info = json.find("UserInfo"); info != json.end() && !info->is_null()) {
        _userInfo = UserInfo::FromJson(*info);
    }
    if (const auto id = json.find("RemoteConfigId"); id != json.end() && !id->is_null()) {
        id->get_to(_remoteConfigId);
    }
}

} // namespace Quorvia
