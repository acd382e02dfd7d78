#pragma once
// The socket connection's argument encoder: argument lists to JSON text and back with the JSON
// serializer, member order kept. Text that is not a JSON array is refused (the client drops it).
#include "engine/socketio/ISocketIoEncoder.h"

namespace Quorvia {

class JsonEncoder final : public Engine::ISocketIoEncoder {
public:
    std::string Encode(const nlohmann::ordered_json& arguments) const override;
    // Throws nlohmann::json::exception for text that is not JSON, std::invalid_argument for JSON
    // that is not an array.
    nlohmann::ordered_json Decode(std::string_view text) const override;
};

} // namespace Quorvia
