/*
 * Owns the socket client from begin to destruction and keeps track of which handlers belong to
 * which receiver. OnBegin makes the client, binds the connection's own event handlers, registers
 * the component itself and then connects if asked to. Register turns a receiver's event table into
 * client handlers through AddCallback, which records each handler id in _callbacks so that
 * UnRegister can remove them. Without a client, because begin has not run or the address was
 * refused, the sending and binding calls do nothing.
 */
#include "publisher_sdk/socket/SocketConnection.h"

#include <stdexcept>

#include "engine/content/FieldVisitor.h"
#include "engine/core/World.h"
#include "publisher_sdk/socket/JsonEncoder.h"

namespace Quorvia {
namespace {

// An argument as the text a record is read from: a text argument is taken as JSON text itself.
nlohmann::json ArgumentJson(const nlohmann::ordered_json& argument) {
    // An object argument is dumped and parsed again, while a text argument is parsed directly, so
    // an object and a text holding the same JSON give the same result. Text that is not JSON
    // throws, which the handler made in Register catches.
    const std::string text = argument.is_string() ? argument.get<std::string>() : argument.dump();
    return nlohmann::json::parse(text);
}

} // namespace

void SocketConnection::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_serverAddress", _serverAddress);
    Engine::VisitField(visitor, "_autoConnect", _autoConnect);
}

void SocketConnection::OnCreated() {
    GetWorld().MarkPersistent(GetSceneObject());
}

// The order matters: the encoder, query parameters and handlers are all set before Connect, so the
// first connection already uses them. Register needs the client, so a receiver offered before this
// point is not remembered and must register again afterwards.
void SocketConnection::OnBegin() {
    try {
        _socketManager = std::make_unique<Engine::SocketIoClient>(
            _serverAddress, GetWorld().GetMainThreadQueueWeak(), _clientSettings);
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error(std::string("SocketConnection: unusable server address: ") + error.what());
        // Leaves _socketManager null, the state the other methods test for, so the component stays
        // in the scene without a connection.
        return;
    }
    _socketManager->SetEncoder(std::make_shared<JsonEncoder>());
    _socketManager->SetQueryParameters(_headers);
    // These handlers are bound directly and not recorded in _callbacks, so UnRegister(this) does
    // not remove them. They capture this, and OnDestroyed drops the client that holds them. The
    // calls are virtual, so a derived class's override receives the event.
    _socketManager->On(Engine::SocketIoBuiltInEvent::Connect,
                       [this](const Engine::SocketIoEvent& e) { OnServerConnect(e); });
    _socketManager->On(Engine::SocketIoBuiltInEvent::Disconnect,
                       [this](const Engine::SocketIoEvent& e) { OnServerDisconnect(e); });
    _socketManager->On(Engine::SocketIoBuiltInEvent::Error,
                       [this](const Engine::SocketIoEvent& e) { OnError(e); });
    _socketManager->On("reconnect", [this](const Engine::SocketIoEvent& e) { OnReconnect(e); });
    Register(this);
    if (_autoConnect) {
        Connect();
    }
}

void SocketConnection::Connect() {
    if (_socketManager && !_socketManager->IsOpen()) {
        _socketManager->Open();
    }
}

void SocketConnection::Disconnect() {
    if (_socketManager) {
        _socketManager->Close();
    }
}

void SocketConnection::OnServerConnect(const Engine::SocketIoEvent& event) {
    (void)event;
    // Uses the client without a null test because this runs from a handler that the client itself
    // calls.
    SetHeader("session", _socketManager->Id());
    _isConnected = true;
}

void SocketConnection::OnServerDisconnect(const Engine::SocketIoEvent& event) {
    (void)event;
    _isConnected = false;
}

void SocketConnection::OnReconnect(const Engine::SocketIoEvent& event) {
    (void)event;
    _isConnected = true;
}

void SocketConnection::OnError(const Engine::SocketIoEvent& event) {
    (void)event;
}

void SocketConnection::OnDestroyed() {
    // Closed on every destruction, not only when quitting, so a destroyed logger leaves no connection
    // behind.
    if (_socketManager) {
        _socketManager->Close();
        _socketManager.reset();
    }
    // No Off calls are needed, as the recorded ids belonged to the client that has just been
    // released.
    _callbacks.clear();
}

void SocketConnection::SetHeader(const std::string& key, std::string value) {
    // Kept even without a client; OnBegin hands the whole map over when it makes one.
    _headers[key] = std::move(value);
    if (_socketManager) {
        _socketManager->SetQueryParameters(_headers);
    }
}

void SocketConnection::Register(ISocketEventReceiver* receiver) {
    if (receiver == nullptr || !_socketManager || _callbacks.contains(receiver)) {
        return;
    }
    // Creates the entry even if the table turns out empty, so a receiver with no handlers still
    // counts as registered and a second call stops at the check above.
    _callbacks[receiver];
    SocketEventTable table;
    receiver->DescribeSocketEvents(table);
    for (const SocketEventTable::NamedEntry& entry : table.Named()) {
        // The name and handler are copied into the lambda because the table is local and gone when
        // Register returns.
        AddCallback(receiver, entry.Name,
                    [name = entry.Name, handler = entry.Handler](const Engine::SocketIoEvent& event) {
                        // The try block sits inside the loop, so a bad argument costs only itself:
                        // of three arguments with a malformed second, the first and third still
                        // reach the handler.
                        for (const nlohmann::ordered_json& argument : event.Arguments) {
                            try {
                                handler(ArgumentJson(argument));
                            } catch (const std::exception& error) {
                                Engine::Log::Error("SocketConnection: the \"" + name +
                                                   "\" argument was dropped: " + error.what());
                            }
                        }
                    });
    }
    for (const SocketEventTable::ConnectionHandler& handler : table.Connection()) {
        const std::pair<Engine::SocketIoBuiltInEvent, ConnectionEvents> kinds[] = {
            {Engine::SocketIoBuiltInEvent::Connect, ConnectionEvents::Connected},
            {Engine::SocketIoBuiltInEvent::Disconnect, ConnectionEvents::Disconnected},
            {Engine::SocketIoBuiltInEvent::Error, ConnectionEvents::Error},
        };
        // One connection handler is bound three times, once per kind, each binding passing its own
        // fixed member. Two such handlers give six recorded callbacks.
        for (const auto& [kind, member] : kinds) {
            AddCallback(receiver, kind,
                        [handler, member = member](const Engine::SocketIoEvent&) { handler(member); });
        }
    }
}

void SocketConnection::UnRegister(ISocketEventReceiver* receiver) {
    const auto found = _callbacks.find(receiver);
    if (found == _callbacks.end()) {
        return;
    }
    if (_socketManager) {
        for (const CallbackInfo& info : found->second) {
            // A set Event marks a named handler; otherwise EventType says which built-in event to
            // remove it from. The entry is erased only after the loop, which still reads its list.
            if (info.Event) {
                _socketManager->Off(*info.Event, info.Callback);
            } else {
                _socketManager->Off(info.EventType, info.Callback);
            }
        }
    }
    _callbacks.erase(found);
}

// Creates the receiver's entry if there is none, and Register then treats that receiver as already
// registered, so Register should come first. Returns 0 when there is no client.
std::uint64_t SocketConnection::AddCallback(ISocketEventReceiver* receiver, std::string eventName,
                                            Engine::SocketIoHandler handler) {
    if (!_socketManager) {
        return 0;
    }
    CallbackInfo info;
    // Copied before the next line moves the name away; UnRegister needs it to find the handler
    // again.
    info.Event = eventName;
    info.Callback = _socketManager->On(std::move(eventName), std::move(handler));
    _callbacks[receiver].push_back(info);
    return info.Callback;
}

std::uint64_t SocketConnection::AddCallback(ISocketEventReceiver* receiver, Engine::SocketIoBuiltInEvent kind,
                                            Engine::SocketIoHandler handler) {
    if (!_socketManager) {
        return 0;
    }
    CallbackInfo info;
    // Event stays unset here, which is how UnRegister tells this kind from a named one.
    info.EventType = kind;
    info.Callback = _socketManager->On(kind, std::move(handler));
    _callbacks[receiver].push_back(info);
    return info.Callback;
}

void SocketConnection::Send(std::string_view eventName, const nlohmann::ordered_json& data) {
    // Only null is held back; an empty object is still emitted. The record form of Send in the
    // header ends here too.
    if (data.is_null() || !_socketManager) {
        return;
    }
    _socketManager->Emit(eventName, {data});
}

} // namespace Quorvia
