#include "publisher_sdk/socket/JsonEncoder.h"

#include <stdexcept>

namespace Quorvia {

std::string JsonEncoder::Encode(const nlohmann::ordered_json& arguments) const {
    // Replacement characters instead of a throw: a player's text with broken UTF-8 must not stop
    // the connection.
    return arguments.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json JsonEncoder::Decode(std::string_view text) const {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    if (!json.is_array()) {
        throw std::invalid_argument("socket packet data is not a JSON array");
    }
    return json;
}

} // namespace Quorvia
