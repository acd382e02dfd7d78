#pragma once
// How a SocketIoClient connects and reconnects. Only the WebSocket transport is spoken.
#include <chrono>
#include <cstddef>
#include <string>

namespace Engine {

struct SocketIoSettings {
    // Reconnect on its own after a lost or failed connection (not after Close or a server's
    // disconnect of the namespace).
    bool Reconnection = true;
    // Attempts in a row before giving up; 0 = never give up.
    int ReconnectionAttempts = 0;
    // The first wait before a reconnection attempt; it doubles per failed attempt up to the maximum.
    std::chrono::milliseconds ReconnectionDelay{1000};
    std::chrono::milliseconds ReconnectionDelayMax{5000};
    // Each wait is varied by up to this fraction either way, so that clients do not reconnect in step.
    double RandomizationFactor = 0.5;
    // Limit of one connection attempt (resolve, TCP, TLS and WebSocket handshakes, namespace connect).
    std::chrono::milliseconds ConnectTimeout{10000};
    // A larger incoming message closes the connection, so a misbehaving peer cannot fill memory.
    std::size_t MaxMessageBytes = 1 << 20;
    // Packets emitted while not connected wait for the connection, at most this many (older ones
    // are dropped first).
    std::size_t MaxBufferedPackets = 256;
    // A PEM file of trusted authorities for wss used instead of the system store; empty = the store.
    std::string CaFile;
};

} // namespace Engine
