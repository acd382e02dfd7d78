#pragma once
// The socket logger's session record, kept encrypted in the preferences under "remote_pref".
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "publisher_sdk/prefs/BasePref.h"
#include "publisher_sdk/socket/UserInfo.h"

namespace Quorvia {

class RemotePref final : public BasePref<RemotePref> {
public:
    static constexpr const char* s_prefName = "remote_pref";

    // The token granted by the socket server's session reply; none before the first.
    const std::optional<std::string>& AccessToken() const { return _accessToken; }
    void SetAccessToken(std::optional<std::string> token) { _accessToken = std::move(token); }
    // Launches counted by the socket logger.
    std::int32_t LaunchCount() const { return _launchCount; }
    void SetLaunchCount(std::int32_t count) { _launchCount = count; }
    // The player's record as last sent by the server; none before the first.
    const std::optional<Quorvia::UserInfo>& UserInfo() const { return _userInfo; }
    void SetUserInfo(std::optional<Quorvia::UserInfo> info) { _userInfo = std::move(info); }
    // The remote-configuration id sent with the session request.
    std::int32_t RemoteConfigId() const { return _remoteConfigId; }
    void SetRemoteConfigId(std::int32_t id) { _remoteConfigId = id; }

    // {"AccessToken", "LaunchCount", "UserInfo", "RemoteConfigId"}, absent values as null.
    nlohmann::ordered_json ToJson() const;
    // Missing members (or null) keep their defaults; throws nlohmann::json::exception for a member
    // of the wrong kind.
    void ReadJson(const nlohmann::json& json);

private:
    friend class BasePref<RemotePref>;
    RemotePref() = default;

    std::optional<std::string> _accessToken;
    std::int32_t _launchCount = 0;
    std::optional<Quorvia::UserInfo> _userInfo;
    std::int32_t _remoteConfigId = 0;
};

} // namespace Quorvia
