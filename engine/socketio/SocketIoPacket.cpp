/*
 * Converts packets to and from text with one header layout: type digit, optional namespace closed
 * by a comma, optional decimal ack id, then the data unparsed. Both functions keep no state and
 * take the fields in that same order, so a change to one needs its match in the other.
 */
#include "engine/socketio/SocketIoPacket.h"

#include <limits>

namespace Engine {

std::string FormatSocketIoPacket(const SocketIoPacket& packet) {
    std::string text(1, static_cast<char>('0' + static_cast<int>(packet.Type)));
    if (!packet.Namespace.empty() && packet.Namespace != "/") {
        text += packet.Namespace;
        text += ',';
    }
    if (packet.AckId) {
        text += std::to_string(*packet.AckId);
    }
    text += packet.Data;
    return text;
}

std::optional<SocketIoPacket> ParseSocketIoPacket(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') {
        return std::nullopt;
    }
    SocketIoPacket packet;
    packet.Type = static_cast<SocketIoPacketType>(text[0] - '0');
    std::size_t at = 1;
    if (at < text.size() && text[at] == '/') {
        const std::size_t comma = text.find(',', at);
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        packet.Namespace = std::string(text.substr(at, comma - at));
        at = comma + 1;
    }
    // Digits here are taken as the ack id, so data that itself starts with a digit would not
    // survive a round trip.
    if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        std::int64_t id = 0;
        constexpr std::int64_t s_max = std::numeric_limits<std::int64_t>::max();
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            const int digit = text[at] - '0';
            // Tests before multiplying, so the signed id cannot overflow: after 922337203685477580
            // a digit 7 still fits, an 8 is refused.
            if (id > (s_max - digit) / 10) {
                return std::nullopt;
            }
            id = id * 10 + digit;
            ++at;
        }
        packet.AckId = id;
    }
    packet.Data = std::string(text.substr(at));
    return packet;
}

} // namespace Engine
