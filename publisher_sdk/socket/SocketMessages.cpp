/*
 * Turns the socket records into JSON and back. A request is written by its ToJson, which assigns
 * members one by one into an ordered object, so the order of the assignments is the order on the
 * wire. A reply's FromJson first insists on an object, then starts from a default record and lets
 * the Read overloads overwrite what the JSON holds; the overload is picked by the field's type.
 * SocketEventTable calls FromJson before the handler, so a reply that throws here does not reach
 * its handler. The file-local helpers keep no state.
 */
#include "publisher_sdk/socket/SocketMessages.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/app/Application.h"

namespace Quorvia {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Keeps the member present as null when there is no value, rather than leaving it out. An empty
// but present list is still written as [].
template <class T>
OrderedJson OptionalJson(const std::optional<T>& value) {
    return value ? OrderedJson(*value) : OrderedJson(nullptr);
}

// Chosen over the template for a UserInfo, so the record is written through its own ToJson and
// needs no nlohmann conversion.
OrderedJson OptionalJson(const std::optional<UserInfo>& value) {
    return value ? value->ToJson() : OrderedJson(nullptr);
}

// Starts from an explicit array so that no users gives [] and not null.
OrderedJson UsersJson(const std::vector<UserInfo>& users) {
    OrderedJson array = OrderedJson::array();
    for (const UserInfo& user : users) {
        array.push_back(user.ToJson());
    }
    return array;
}

// Present and not null.
const nlohmann::json* Member(const nlohmann::json& json, const char* name) {
    // The pointer returned refers into the JSON passed in and is good for as long as that value
    // lives unchanged.
    const auto found = json.find(name);
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

// For numbers and plain texts. A null or missing member leaves the value untouched, so
// {"offset":null,"count":20} read into a fresh SCRangeBoard gives Offset 0 and Count 20. Numbers
// are cast by nlohmann, so 2.7 read into an integer becomes 2, while a text there throws.
template <class T>
void Read(const nlohmann::json& json, const char* name, T& value) {
    if (const nlohmann::json* member = Member(json, name)) {
        member->get_to(value);
    }
}

// Converts before assigning, so a member that is not a text throws and the field keeps what it
// had.
void Read(const nlohmann::json& json, const char* name, std::optional<std::string>& value) {
    if (const nlohmann::json* member = Member(json, name)) {
        value = member->get<std::string>();
    }
}

void Read(const nlohmann::json& json, const char* name, std::optional<UserInfo>& value) {
    if (const nlohmann::json* member = Member(json, name)) {
        value = UserInfo::FromJson(*member);
    }
}

// Appends to the list, so the caller must pass an empty one, as the fresh replies below do. A null
// member counts as absent, but a null inside the array throws, because UserInfo::FromJson accepts
// objects alone.
void Read(const nlohmann::json& json, const char* name, std::vector<UserInfo>& value) {
    if (const nlohmann::json* member = Member(json, name)) {
        if (!member->is_array()) {
            throw nlohmann::json::type_error::create(302, std::string(name) + " must be an array", member);
        }
        for (const nlohmann::json& user : *member) {
            value.push_back(UserInfo::FromJson(user));
        }
    }
}

// Must run before any Read: find on an array or a number just reports nothing found, so a reply of
// the wrong shape would otherwise pass as a record full of defaults.
void RequireObject(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "a reply must be a JSON object", &json);
    }
}

// The float's shortest decimal form as a JSON number (0.1f is 0.1, not 0.100000001...).
OrderedJson FloatJson(float value) {
    // The shortest form of a float fits well within 32 characters, which is why the result's error
    // code is not consulted.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // Parsing the text yields the double nearest to 0.1; converting the float directly would give
    // 0.10000000149011612. A whole value such as 3.0f becomes the text 3 and is therefore written
    // as an integer.
    return OrderedJson::parse(std::string_view(text, static_cast<std::size_t>(result.ptr - text)), nullptr,
                              false);
}

} // namespace

// Both values are taken once, at construction; the remaining fields stay at their defaults until
// the caller fills them in.
CSInitSession::CSInitSession()
    : TimeZone(DeviceTimeZoneName()), PackageName(Engine::Application::Identifier()) {}

// Tries TZ first, then the target of the /etc/localtime link, then falls back to UTC.
std::string CSInitSession::DeviceTimeZoneName() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        // POSIX allows a colon before the name, so ":Europe/Paris" gives "Europe/Paris". An empty
        // TZ was already passed over as if unset.
        return *tz == ':' ? std::string(tz + 1) : std::string(tz);
    }
    // With the error code overload, a missing path or a regular file in place of the link leads to
    // the fallback instead of an exception.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error) {
        const std::string text = target.string();
        const std::string marker = "zoneinfo/";
        const std::size_t at = text.find(marker);
        if (at != std::string::npos) {
            // For "/usr/share/zoneinfo/Asia/Tokyo" the marker is found at 11 and is 9 long, so the
            // name starts at 20: "Asia/Tokyo".
            return text.substr(at + marker.size());
        }
    }
    return "UTC";
}

// Reordering these lines changes the order of the members sent, which must follow the field order
// of the header.
OrderedJson CSInitSession::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["accessToken"] = OptionalJson(AccessToken);
    json["platform"] = Platform;
    json["version"] = Version;
    json["timeZone"] = TimeZone;
    json["advertId"] = OptionalJson(AdvertId);
    json["remoteConfigId"] = RemoteConfigId;
    json["launchCount"] = LaunchCount;
    json["packageName"] = PackageName;
    json["appId"] = AppId;
    json["properties"] = OptionalJson(Properties);
    return json;
}

// SessionTime goes through FloatJson; assigning the float itself would widen it to a double and
// expose its extra digits.
OrderedJson CSGameSession::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["sessionTime"] = FloatJson(SessionTime);
    json["launchCount"] = LaunchCount;
    json["sessionId"] = OptionalJson(SessionId);
    json["actions"] = Actions;
    return json;
}

// KeyValues becomes an object with its keys in sorted order, as std::map iterates them; with no
// entries it is {}.
OrderedJson CSUpdateProperty::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["keyValues"] = KeyValues;
    json["properties"] = OptionalJson(Properties);
    return json;
}

// Properties is a plain list here, so having none gives [], unlike the optional list of
// CSInitSession, which can be null.
OrderedJson CSLeaderBoard::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["leaderBoardId"] = LeaderBoardId;
    json["from"] = From;
    json["to"] = To;
    json["properties"] = Properties;
    return json;
}

OrderedJson CSMyRank::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["leaderBoardId"] = LeaderBoardId;
    json["above"] = Above;
    json["below"] = Below;
    json["properties"] = Properties;
    return json;
}

OrderedJson CSFetchRank::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["leaderBoardId"] = LeaderBoardId;
    json["userId"] = OptionalJson(UserId);
    return json;
}

// The scores are doubles, so a whole one keeps its fraction: 10 is written as 10.0.
OrderedJson CSRangeBoard::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["leaderBoardId"] = LeaderBoardId;
    json["startScore"] = StartScore;
    json["startScoreInclusive"] = StartScoreInclusive;
    json["endScore"] = EndScore;
    json["endScoreInclusive"] = EndScoreInclusive;
    json["offset"] = Offset;
    json["count"] = Count;
    json["properties"] = Properties;
    return json;
}

OrderedJson CSUserInfo::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["userId"] = OptionalJson(UserId);
    json["properties"] = Properties;
    return json;
}

// An exception from the nested user record passes through to the caller, so no half-read reply is
// returned.
SCInitSession SCInitSession::FromJson(const nlohmann::json& json) {
    RequireObject(json);
    SCInitSession reply;
    Read(json, "accessToken", reply.AccessToken);
    Read(json, "userInfo", reply.UserInfo);
    return reply;
}

// Writes each absent field as null, which FromJson reads back as absent, so a reply survives the
// round trip.
OrderedJson SCInitSession::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["accessToken"] = OptionalJson(AccessToken);
    json["userInfo"] = OptionalJson(UserInfo);
    return json;
}

SCGameSession SCGameSession::FromJson(const nlohmann::json& json) {
    RequireObject(json);
    SCGameSession reply;
    Read(json, "id", reply.Id);
    return reply;
}

OrderedJson SCGameSession::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["id"] = OptionalJson(Id);
    return json;
}

// Members are looked up by name, so the order in which the server sends them does not matter.
SCLeaderBoard SCLeaderBoard::FromJson(const nlohmann::json& json) {
    RequireObject(json);
    SCLeaderBoard reply;
    Read(json, "userInfos", reply.UserInfos);
    Read(json, "leaderBoardId", reply.LeaderBoardId);
    return reply;
}

OrderedJson SCLeaderBoard::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["userInfos"] = UsersJson(UserInfos);
    json["leaderBoardId"] = LeaderBoardId;
    return json;
}

// Has the same members as SCLeaderBoard but belongs to another event, so a handler's parameter
// type decides which event it is bound to.
SCMyRank SCMyRank::FromJson(const nlohmann::json& json) {
    RequireObject(json);
    SCMyRank reply;
    Read(json, "userInfos", reply.UserInfos);
    Read(json, "leaderBoardId", reply.LeaderBoardId);
    return reply;
}

OrderedJson SCMyRank::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["userInfos"] = UsersJson(UserInfos);
    json["leaderBoardId"] = LeaderBoardId;
    return json;
}

SCRangeBoard SCRangeBoard::FromJson(const nlohmann::json& json) {
    RequireObject(json);
    SCRangeBoard reply;
    Read(json, "userInfos", reply.UserInfos);
    Read(json, "leaderBoardId", reply.LeaderBoardId);
    Read(json, "offset", reply.Offset);
    Read(json, "count", reply.Count);
    return reply;
}

OrderedJson SCRangeBoard::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["userInfos"] = UsersJson(UserInfos);
    json["leaderBoardId"] = LeaderBoardId;
    json["offset"] = Offset;
    json["count"] = Count;
    return json;
}

// Below and Above stay empty when missing or null, independently of the rank bounds, which fall
// back to 0; a handler must test each before using it.
SCRankNotify SCRankNotify::FromJson(const nlohmann::json& json) {
    RequireObject(json);
    SCRankNotify reply;
    Read(json, "rankBelowFrom", reply.RankBelowFrom);
    Read(json, "rankBelowTo", reply.RankBelowTo);
    Read(json, "below", reply.Below);
    Read(json, "above", reply.Above);
    Read(json, "rankAboveFrom", reply.RankAboveFrom);
    Read(json, "rankAboveTo", reply.RankAboveTo);
    Read(json, "leaderBoardId", reply.LeaderBoardId);
    return reply;
}

OrderedJson SCRankNotify::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["rankBelowFrom"] = RankBelowFrom;
    json["rankBelowTo"] = RankBelowTo;
    json["below"] = OptionalJson(Below);
    json["above"] = OptionalJson(Above);
    json["rankAboveFrom"] = RankAboveFrom;
    json["rankAboveTo"] = RankAboveTo;
    json["leaderBoardId"] = LeaderBoardId;
    return json;
}

// Rank and Total are 64-bit here, whereas UserInfo holds its rank in 32 bits.
SCUpdateRank SCUpdateRank::FromJson(const nlohmann::json& json) {
    RequireObject(json);
    SCUpdateRank reply;
    Read(json, "id", reply.Id);
    Read(json, "rank", reply.Rank);
    Read(json, "total", reply.Total);
    Read(json, "leaderBoardId", reply.LeaderBoardId);
    return reply;
}

OrderedJson SCUpdateRank::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["id"] = OptionalJson(Id);
    json["rank"] = Rank;
    json["total"] = Total;
    json["leaderBoardId"] = LeaderBoardId;
    return json;
}

// UserInfo and UserId are read separately, so a reply may carry an id with no record.
SCUserInfo SCUserInfo::FromJson(const nlohmann::json& json) {
    RequireObject(json);
    SCUserInfo reply;
    Read(json, "userInfo", reply.UserInfo);
    Read(json, "userId", reply.UserId);
    return reply;
}

OrderedJson SCUserInfo::ToJson() const {
    OrderedJson json = OrderedJson::object();
    json["userInfo"] = OptionalJson(UserInfo);
    json["userId"] = OptionalJson(UserId);
    return json;
}

} // namespace Quorvia
