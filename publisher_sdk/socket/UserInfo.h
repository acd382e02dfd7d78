#pragma once
// The player's record as the SDK's socket server sends it: {"id", "rank", "country", "properties"}.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Quorvia {

struct UserInfo {
    std::string Id;
    std::int32_t Rank = 0;
    std::string Country;
    // Named texts the server keeps for the player.
    std::map<std::string, std::string> Properties;

    // The property's text; `def` when the key is absent.
    std::string GetProperty(const std::string& key, const std::string& def = "") const;
    // The property parsed whole as a number (C locale); `def` when absent or not a number of the type.
    std::int32_t GetIntProperty(const std::string& key, std::int32_t def = 0) const;
    float GetFloatProperty(const std::string& key, float def = 0.0f) const;
    double GetDoubleProperty(const std::string& key, double def = 0.0) const;
    // "True" or "False" in any letter case; `def` otherwise.
    bool GetBooleanProperty(const std::string& key, bool def = false) const;
    // The property's text read as JSON into T (nlohmann's from_json for T); `def` when absent or
    // unreadable.
    template <class T>
    T GetObjectProperty(const std::string& key, T def = T()) const {
        const auto found = Properties.find(key);
        if (found == Properties.end()) {
            return def;
        }
        const nlohmann::json json = nlohmann::json::parse(found->second, nullptr, false);
        if (json.is_discarded()) {
            return def;
        }
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception&) {
            return def;
        }
    }

    // The server's form, members in the order above.
    nlohmann::ordered_json ToJson() const;
    // Reads the server's form: a missing member (or null) keeps its default, unknown members are
    // ignored; throws nlohmann::json::exception for a member of the wrong kind.
    static UserInfo FromJson(const nlohmann::json& json);

    friend bool operator==(const UserInfo&, const UserInfo&) = default;
};

} // namespace Quorvia
