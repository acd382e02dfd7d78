/*
 * Checks the text form of packets in both directions and the headers the parser refuses.
 */
#include "engine/socketio/SocketIoPacket.h"

#include <gtest/gtest.h>

namespace {

using Engine::SocketIoPacket;
using Engine::SocketIoPacketType;

struct WireCase {
    const char* Text;
    SocketIoPacket Packet;
};

TEST(SocketIoPacketTest, FormatsAndParsesTheWireForms) {
    // A type digit comes first, then a namespace closed by a comma unless it is "/", an optional
    // acknowledgement id and the payload. So 212["echo",1] is type 2 with id 12, and 30[] carries
    // id 0, which differs from no id.
    const WireCase cases[] = {
        {"0", {SocketIoPacketType::Connect, "/", std::nullopt, ""}},
        {"0{\"sid\":\"abc\"}", {SocketIoPacketType::Connect, "/", std::nullopt, "{\"sid\":\"abc\"}"}},
        {"1", {SocketIoPacketType::Disconnect, "/", std::nullopt, ""}},
        {"2[\"log\",{\"a\":\"1\"}]",
         {SocketIoPacketType::Event, "/", std::nullopt, "[\"log\",{\"a\":\"1\"}]"}},
        {"212[\"echo\",1]", {SocketIoPacketType::Event, "/", 12, "[\"echo\",1]"}},
        {"30[]", {SocketIoPacketType::Ack, "/", 0, "[]"}},
        {"2/admin,7[\"x\"]", {SocketIoPacketType::Event, "/admin", 7, "[\"x\"]"}},
        {"4{\"message\":\"no\"}",
         {SocketIoPacketType::ConnectError, "/", std::nullopt, "{\"message\":\"no\"}"}},
    };
    for (const WireCase& wire : cases) {
        EXPECT_EQ(Engine::FormatSocketIoPacket(wire.Packet), wire.Text);
        EXPECT_EQ(Engine::ParseSocketIoPacket(wire.Text), wire.Packet) << wire.Text;
    }
}

TEST(SocketIoPacketTest, RejectsMalformedHeaders) {
    // In order: empty text, an unknown type, no digit, a namespace without its comma, an id beyond
    // a signed 64-bit integer.
    for (const char* text : {"", "7", "x[]", "2/admin[\"x\"]", "299999999999999999999[\"x\"]"}) {
        EXPECT_FALSE(Engine::ParseSocketIoPacket(text).has_value()) << text;
    }
}

} // namespace
