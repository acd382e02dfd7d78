#pragma once
// The records the socket logger sends (CS...) and receives (SC...), each the single argument of the
// event its s_eventName names, as a JSON object whose members follow the field order below. Absent
// texts and lists are written as null. Reading a reply: missing members (or null) keep their
// defaults, unknown ones are ignored, and a member of the wrong kind throws nlohmann::json::exception.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "publisher_sdk/socket/Events.h"
#include "publisher_sdk/socket/UserInfo.h"

namespace Quorvia {

// A record the socket connection can send by its type.
template <class T>
concept SocketMessage = requires(const T& message) {
    { T::s_eventName } -> std::convertible_to<const char*>;
    { message.ToJson() } -> std::convertible_to<nlohmann::ordered_json>;
};

// A record a reply handler can read by its type.
template <class T>
concept SocketReply = requires(const nlohmann::json& json) {
    { T::s_eventName } -> std::convertible_to<const char*>;
    { T::FromJson(json) } -> std::same_as<T>;
};

struct CSInitSession {
    static constexpr const char* s_eventName = Events::INIT_SESSION;
    std::optional<std::string> AccessToken;
    std::int32_t Platform = 0;
    std::int32_t Version = 0;
    // The device's time zone name (an IANA name such as "Asia/Ho_Chi_Minh"; "UTC" when unknown).
    std::string TimeZone;
    std::optional<std::string> AdvertId;
    std::int32_t RemoteConfigId = 0;
    std::int32_t LaunchCount = 0;
    // The application's package identifier.
    std::string PackageName;
    std::int32_t AppId = 0;
    std::optional<std::vector<std::string>> Properties;

    CSInitSession();
    nlohmann::ordered_json ToJson() const;
    // The device's time zone name, read from TZ or /etc/localtime.
    static std::string DeviceTimeZoneName();
};

struct CSGameSession {
    static constexpr const char* s_eventName = Events::GAME_SESSION;
    // Seconds, written in the float's shortest form.
    float SessionTime = 0.0f;
    std::int32_t LaunchCount = 0;
    std::optional<std::string> SessionId;
    std::vector<std::int32_t> Actions;

    nlohmann::ordered_json ToJson() const;
};

struct CSUpdateProperty {
    static constexpr const char* s_eventName = Events::UPDATE_PROPERTY;
    std::map<std::string, std::string> KeyValues;
    std::optional<std::vector<std::string>> Properties;

    nlohmann::ordered_json ToJson() const;
};

struct CSLeaderBoard {
    static constexpr const char* s_eventName = Events::LEADER_BOARD;
    std::int32_t LeaderBoardId = 0;
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::vector<std::string> Properties;

    nlohmann::ordered_json ToJson() const;
};

struct CSMyRank {
    static constexpr const char* s_eventName = Events::MY_RANK;
    std::int32_t LeaderBoardId = 0;
    std::int32_t Above = 0;
    std::int32_t Below = 0;
    std::vector<std::string> Properties;

    nlohmann::ordered_json ToJson() const;
};

struct CSFetchRank {
    static constexpr const char* s_eventName = Events::FETCH_RANK;
    std::int32_t LeaderBoardId = 0;
    std::optional<std::string> UserId;

    nlohmann::ordered_json ToJson() const;
};

struct CSRangeBoard {
    static constexpr const char* s_eventName = Events::RANGE_BOARD;
    std::int32_t LeaderBoardId = 0;
    double StartScore = 0.0;
    bool StartScoreInclusive = false;
    double EndScore = 0.0;
    bool EndScoreInclusive = false;
    std::int32_t Offset = 0;
    std::int32_t Count = 0;
    std::vector<std::string> Properties;

    nlohmann::ordered_json ToJson() const;
};

struct CSUserInfo {
    static constexpr const char* s_eventName = Events::USER_INFO;
    // None asks for the player's own record.
    std::optional<std::string> UserId;
    std::vector<std::string> Properties;

    nlohmann::ordered_json ToJson() const;
};

struct SCInitSession {
    static constexpr const char* s_eventName = Events::INIT_SESSION;
    std::optional<std::string> AccessToken;
    std::optional<Quorvia::UserInfo> UserInfo;

    static SCInitSession FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

struct SCGameSession {
    static constexpr const char* s_eventName = Events::GAME_SESSION;
    std::optional<std::string> Id;

    static SCGameSession FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

struct SCLeaderBoard {
    static constexpr const char* s_eventName = Events::LEADER_BOARD;
    std::vector<UserInfo> UserInfos;
    std::int32_t LeaderBoardId = 0;

    static SCLeaderBoard FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

struct SCMyRank {
    static constexpr const char* s_eventName = Events::MY_RANK;
    std::vector<UserInfo> UserInfos;
    std::int32_t LeaderBoardId = 0;

    static SCMyRank FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

struct SCRangeBoard {
    static constexpr const char* s_eventName = Events::RANGE_BOARD;
    std::vector<UserInfo> UserInfos;
    std::int32_t LeaderBoardId = 0;
    std::int32_t Offset = 0;
    std::int32_t Count = 0;

    static SCRangeBoard FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

struct SCRankNotify {
    static constexpr const char* s_eventName = Events::RANK_NOTIFY;
    std::int64_t RankBelowFrom = 0;
    std::int64_t RankBelowTo = 0;
    std::optional<UserInfo> Below;
    std::optional<UserInfo> Above;
    std::int64_t RankAboveFrom = 0;
    std::int64_t RankAboveTo = 0;
    std::int32_t LeaderBoardId = 0;

    static SCRankNotify FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

struct SCUpdateRank {
    static constexpr const char* s_eventName = Events::UPDATE_RANK;
    std::optional<std::string> Id;
    std::int64_t Rank = 0;
    std::int64_t Total = 0;
    std::int32_t LeaderBoardId = 0;

    static SCUpdateRank FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

struct SCUserInfo {
    static constexpr const char* s_eventName = Events::USER_INFO;
    std::optional<Quorvia::UserInfo> UserInfo;
    std::optional<std::string> UserId;

    static SCUserInfo FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

} // namespace Quorvia
