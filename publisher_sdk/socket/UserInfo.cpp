/*
 * Reads and writes the player record and gives typed access to its properties, which are all
 * stored as text. The getters look the key up and convert on every call, falling back to the
 * caller's default rather than throwing. FromJson is strict instead: a member of the wrong kind
 * throws.
 */
#include "publisher_sdk/socket/UserInfo.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Quorvia {
namespace {

// Treats null like a missing member, since get_to would throw on null for a text.
template <class T>
void ReadMember(const nlohmann::json& json, const char* name, T& value) {
    const auto found = json.find(name);
    if (found != json.end() && !found->is_null()) {
        found->get_to(value);
    }
}

// The whole text as a number of the type, in the C locale.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring the parse to stop at the very end rejects trailing characters: "12.5" read as an
    // integer stops at the dot and gives none. Leading spaces, a plus sign and values out of range
    // fail too.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string UserInfo::GetProperty(const std::string& key, const std::string& def) const {
    const auto found = Properties.find(key);
    return found == Properties.end() ? def : found->second;
}

std::int32_t UserInfo::GetIntProperty(const std::string& key, std::int32_t def) const {
    const auto found = Properties.find(key);
    return found == Properties.end() ? def : ParseNumber<std::int32_t>(found->second).value_or(def);
}

float UserInfo::GetFloatProperty(const std::string& key, float def) const {
    const auto found = Properties.find(key);
    return found == Properties.end() ? def : ParseNumber<float>(found->second).value_or(def);
}

double UserInfo::GetDoubleProperty(const std::string& key, double def) const {
    const auto found = Properties.find(key);
    return found == Properties.end() ? def : ParseNumber<double>(found->second).value_or(def);
}

// Accepts just the two words, so "TRUE" is true while "1" gives the default.
bool UserInfo::GetBooleanProperty(const std::string& key, bool def) const {
    const auto found = Properties.find(key);
    if (found == Properties.end()) {
        return def;
    }
    std::string lowered = found->second;
    // Lowers ASCII letters by hand, independently of the locale: 'T' is 84 and becomes 116, 't'.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    if (lowered == "true") {
        return true;
    }
    if (lowered == "false") {
        return false;
    }
    return def;
}

nlohmann::ordered_json UserInfo::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["id"] = Id;
    json["rank"] = Rank;
    json["country"] = Country;
    json["properties"] = Properties;
    return json;
}

// A property whose value is not a text, such as a number, makes the whole read throw.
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
