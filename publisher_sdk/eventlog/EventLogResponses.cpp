/*
 * Turns parsed JSON from the log server into typed replies, reading the members through one helper
 * that leaves the default in place for a missing or null member.
 */
#include "publisher_sdk/eventlog/EventLogResponses.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Quorvia {
namespace {

template <class T>
void ReadMember(const nlohmann::json& json, const char* name, T& target) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        return;
    }
    // The library's type error is rethrown with the member's name, so the caller's log line tells
    // which member failed.
    try {
        target = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(std::string("reply member \"") + name + "\" has the wrong type");
    }
}

} // namespace

Response Response::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw std::runtime_error("reply is not a JSON object");
    }
    Response response;
    // An integer status only: a text or fraction is not a status the protocol knows.
    const auto status = json.find("status");
    // Without this check get<std::int32_t>() would turn 1.5 into 1, which is STATUS_REDIRECT.
    if (status != json.end() && !status->is_null() && !status->is_number_integer()) {
        throw std::runtime_error("reply member \"status\" has the wrong type");
    }
    ReadMember(json, "status", response.status);
    ReadMember(json, "message", response.message);
    return response;
}

SessionStartResponse SessionStartResponse::FromJson(const nlohmann::json& json) {
    SessionStartResponse response;
    // Assigns only the base part; sessionId and baseUrl keep their empty defaults.
    static_cast<Response&>(response) = Response::FromJson(json);
    ReadMember(json, "sessionId", response.sessionId);
    ReadMember(json, "baseUrl", response.baseUrl);
    return response;
}

} // namespace Quorvia
