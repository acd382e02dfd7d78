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

    // The server's form, members in the order above.
    nlohmann::ordered_json ToJson() const;
    // Reads the server's form: a missing member (or null) keeps its default, unknown members are
    // ignored; throws nlohmann::json::exception for a member of the wrong kind.
    static UserInfo FromJson(const nlohmann::json& json);

    friend bool operator==(const UserInfo&, const UserInfo&) = default;
};

} // namespace Quorvia
