#pragma once
// The reply handlers an object offers to a SocketConnection: its fixed table replaces binding by
// reflection, so only the handlers listed here are reachable by event name.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/socketio/SocketIoClient.h"
#include "publisher_sdk/socket/Events.h"
#include "publisher_sdk/socket/SocketMessages.h"

namespace Quorvia {

// One handler bound for a registered object: by event name, or by built-in event kind when
// Event is none.
struct CallbackInfo {
    std::optional<std::string> Event;
    Engine::SocketIoBuiltInEvent EventType = Engine::SocketIoBuiltInEvent::Connect;
    // The client's id of the bound handler.
    std::uint64_t Callback = 0;
};

class SocketEventTable {
public:
    using JsonHandler = std::function<void(const nlohmann::json&)>;
    using ConnectionHandler = std::function<void(ConnectionEvents)>;

    struct NamedEntry {
        std::string Name;
        JsonHandler Handler;
    };

    // A handler of the event `name` taking each argument as JSON.
    void On(std::string name, JsonHandler handler) {
        _named.push_back({std::move(name), std::move(handler)});
    }
    // A handler of the reply record's event, taking the argument read as the record.
    template <SocketReply Reply, class T>
    void On(T* target, void (T::*method)(const Reply&)) {
        On(Reply::s_eventName,
           [target, method](const nlohmann::json& json) { (target->*method)(Reply::FromJson(json)); });
    }
    // A handler of the built-in connect, disconnect and error events, each with its member.
    void OnConnectionEvents(ConnectionHandler handler) { _connection.push_back(std::move(handler)); }

    const std::vector<NamedEntry>& Named() const { return _named; }
    const std::vector<ConnectionHandler>& Connection() const { return _connection; }

private:
    std::vector<NamedEntry> _named;
    std::vector<ConnectionHandler> _connection;
};

// An object whose handlers a SocketConnection can Register.
class ISocketEventReceiver {
public:
    virtual ~ISocketEventReceiver() = default;
    // Lists the object's handlers.
    virtual void DescribeSocketEvents(SocketEventTable& table) = 0;
};

} // namespace Quorvia
