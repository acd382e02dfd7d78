#pragma once
// The logging server's JSON replies. Missing members keep their defaults (so a missing "status"
// reads as 0); a member of the wrong type makes the reply unreadable.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Quorvia {

struct Response {
    std::int32_t status = 0;
    std::string message;

    // Reads the common members of a reply object; throws std::runtime_error when it is no object or
    // a member has the wrong type.
    static Response FromJson(const nlohmann::json& json);
};

struct SessionStartResponse : Response {
    static constexpr std::int32_t STATUS_OK = 0;
    static constexpr std::int32_t STATUS_REDIRECT = 1;
    static constexpr std::int32_t STATUS_DISABLE_LOG = 2;

    std::string sessionId;
    std::string baseUrl;

    // As Response::FromJson, with the session members.
    static SessionStartResponse FromJson(const nlohmann::json& json);
};

template <class T>
struct GetPropertiesResponse : Response {
    // The client's stored properties, read with T's JSON conversion; default-made when absent.
    T clientData{};
};

} // namespace Quorvia
