#pragma once
// A client of the socket event protocol (transport protocol 4, socket protocol 5) over the WebSocket
// transport alone, on the root namespace: it connects, answers the server's pings, connects the
// namespace, sends and receives events with acknowledgements, reconnects with a randomised,
// doubling back-off, and disconnects. ws:// and wss:// (or http:// and https://) addresses; wss peers
// are verified against the system store (or the settings' CA file), host name included.
//
// One network thread per open client does all the I/O; every handler, acknowledgement callback and
// built-in event runs on the main thread through the world's MainThreadQueue. All members are for
// the main thread unless said otherwise.
//
// Built-in events: Connect once per established namespace connection (the socket id is set first);
// Disconnect with the reason text as the argument when a connection is lost or closed; Error with a
// message text when an attempt fails or the server refuses the namespace. After a connection that
// followed a lost one, the named local event "reconnect" follows Connect, with the attempt count.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/socketio/ISocketIoEncoder.h"
#include "engine/socketio/SocketIoSettings.h"

namespace Engine {

class MainThreadQueue;
struct SocketIoOutbox;

enum class SocketIoBuiltInEvent { Connect, Disconnect, Error };

// One received event (or built-in event) as a handler sees it.
struct SocketIoEvent {
    std::string Name;
    std::vector<nlohmann::ordered_json> Arguments;
    // Answers the server's acknowledgement request; empty when the server asked for none.
    std::function<void(std::vector<nlohmann::ordered_json>)> Ack;
};

using SocketIoHandler = std::function<void(const SocketIoEvent&)>;
using SocketIoAckCallback = std::function<void(const std::vector<nlohmann::ordered_json>&)>;

// The parts of a server address.
struct SocketIoAddress {
    bool Secure = false;
    std::string Host;
    std::uint16_t Port = 0;
    // Always ends with '/'; "/socket.io/" when the address names none.
    std::string Path;

    // Parses "ws[s]://host[:port][/path]" or the http(s) equivalents; throws std::invalid_argument
    // for another scheme, an empty host or a bad port.
    static SocketIoAddress Parse(std::string_view address);
};

class SocketIoClient {
public:
    // Deliveries go to `queue`; once it is gone they are dropped. Throws std::invalid_argument for a
    // malformed address. Nothing connects before Open().
    SocketIoClient(std::string_view address, std::weak_ptr<MainThreadQueue> queue,
                   SocketIoSettings settings = {});
    // Closes without delivering anything more.
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    // Starts connecting (and reconnecting as the settings say); nothing when already open.
    void Open();
    // Leaves the namespace, closes the connection and stops reconnecting; Disconnect ("io client
    // disconnect") runs at once when a connection was up. Deliveries still queued are dropped.
    // Open() may be called again afterwards.
    void Close();
    // True between Open() and Close() (or the end of the reconnection attempts).
    bool IsOpen() const { return _open; }
    // True between Connect and Disconnect as delivered on the main thread.
    bool IsConnected() const { return _connected; }
    // The socket id the server gave the current connection; empty when not connected.
    const std::string& Id() const { return _id; }

    // Extra query parameters of the connection URL, read at every attempt. Any thread.
    void SetQueryParameters(std::map<std::string, std::string> parameters);
    // The URL path and query the next attempt asks for ("/socket.io/?EIO=4&transport=websocket&...").
    std::string RequestTarget() const;
    // Replaces the argument encoder (null restores the default JSON one).
    void SetEncoder(std::shared_ptr<const ISocketIoEncoder> encoder);

    // Adds a handler of a named event; returns its id for Off.
    std::uint64_t On(std::string name, SocketIoHandler handler);
    // Adds a handler of a built-in event; returns its id for Off.
    std::uint64_t On(SocketIoBuiltInEvent kind, SocketIoHandler handler);
    // Removes a handler by id; an unknown id changes nothing.
    void Off(std::string_view name, std::uint64_t id);
    void Off(SocketIoBuiltInEvent kind, std::uint64_t id);
    // Handlers currently bound to the name or kind.
    std::size_t HandlerCount(std::string_view name) const;
    std::size_t HandlerCount(SocketIoBuiltInEvent kind) const;

    // Sends an event; while not connected it waits in the buffer for the connection. `ack`, when
    // given, runs once with the server's acknowledgement arguments.
    void Emit(std::string_view name, std::vector<nlohmann::ordered_json> arguments = {},
              SocketIoAckCallback ack = {});

private:
    class Network;

    void DeliverConnect(std::string id, int attempts);
    void DeliverDisconnect(std::string reason);
    void DeliverError(std::string message);
    void DeliverEvent(std::string data, std::optional<std::int64_t> ackId);
    void DeliverAck(std::int64_t id, std::string data);
    void Raise(SocketIoBuiltInEvent kind, const SocketIoEvent& event);
    void RaiseNamed(const SocketIoEvent& event);
    void SendPacket(std::string text);

    struct HandlerEntry {
        std::uint64_t Id = 0;
        SocketIoHandler Handler;
    };

    SocketIoAddress _address;
    SocketIoSettings _settings;
    std::weak_ptr<MainThreadQueue> _queue;
    std::shared_ptr<const ISocketIoEncoder> _encoder;
    std::map<std::string, std::vector<HandlerEntry>, std::less<>> _named;
    std::map<SocketIoBuiltInEvent, std::vector<HandlerEntry>> _builtIn;
    std::map<std::int64_t, SocketIoAckCallback> _pendingAcks;
    std::int64_t _nextAckId = 0;
    std::uint64_t _nextHandlerId = 0;
    bool _open = false;
    bool _connected = false;
    std::string _id;
    // Read by posted deliveries: they run only while it matches the epoch they were posted in.
    std::shared_ptr<std::uint64_t> _epoch;
    std::shared_ptr<SocketIoOutbox> _outbox;
    std::unique_ptr<Network> _network;

    mutable std::mutex _queryMutex;
    std::map<std::string, std::string> _query;
};

} // namespace Engine
