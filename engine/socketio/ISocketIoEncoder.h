#pragma once
// Turns a packet's argument list into JSON text and back; a client may be given its own.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class ISocketIoEncoder {
public:
    virtual ~ISocketIoEncoder() = default;

    // The JSON text of an argument array (the event name first for an event).
    virtual std::string Encode(const nlohmann::ordered_json& arguments) const = 0;
    // The array of a packet's data; throws std::exception when the text is not a JSON array.
    virtual nlohmann::ordered_json Decode(std::string_view text) const = 0;
};

} // namespace Engine
