#pragma once
// The text packets of the socket protocol over one WebSocket: the transport layer's packets (open,
// close, ping, pong, message, noop) and, inside a message, the socket layer's packets (connect,
// disconnect, event, ack, connect error). Binary packets are recognised but not supported.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class EngineIoPacketType { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

enum class SocketIoPacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6
};

struct SocketIoPacket {
    SocketIoPacketType Type = SocketIoPacketType::Event;
    // "/" is the root namespace, written as nothing.
    std::string Namespace = "/";
    std::optional<std::int64_t> AckId;
    // The JSON text after the header (an array for events and acks, an object or nothing otherwise).
    std::string Data;

    friend bool operator==(const SocketIoPacket&, const SocketIoPacket&) = default;
};

// "<type>[/nsp,][ackId]<data>", without the transport's message prefix.
std::string FormatSocketIoPacket(const SocketIoPacket& packet);
// The packet of a message's text; none when the header is malformed (unknown type, a namespace
// without its comma, an ack id out of range). The data is not parsed here.
std::optional<SocketIoPacket> ParseSocketIoPacket(std::string_view text);

} // namespace Engine
