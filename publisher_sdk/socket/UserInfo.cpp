#include "publisher_sdk/socket/UserInfo.h"

namespace Quorvia {
namespace {

template <class T>
void ReadMember(const nlohmann::json& json, const char* name, T& value) {
    const auto found = json.find(name);
    if (found != json.end() && !found->is_null()) {
        found->get_to(value);
    }
}

} // namespace

nlohmann::ordered_json UserInfo::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["id"] = Id;
    json["rank"] = Rank;
    json["country"] = Country;
    json["properties"] = Properties;
    return json;
}

UserInfo UserInfo::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "a user record must be an object", &json);
    }
    UserInfo info;
    ReadMember(json, "id", info.Id);
    ReadMember(json, "rank", info.Rank);
    ReadMember(json, "country", info.Country);
    ReadMember(json, "properties", info.Properties);
    return info;
}

} // namespace Quorvia
