#pragma once
// A persistent scene component holding one socket connection to the publisher's server: it makes
// the client at begin (WebSocket only; the `headers` map as extra query parameters, holding
// "session" = the socket id once connected, so that a reconnection names the previous session),
// binds the registered objects' reply handlers, and sends records by their event name. The
// connection closes when the component is destroyed. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/socketio/SocketIoClient.h"
#include "publisher_sdk/socket/SocketEventTable.h"
#include "publisher_sdk/socket/SocketMessages.h"

namespace Quorvia {

class SocketConnection : public Engine::Component, public ISocketEventReceiver {
    ENGINE_OBJECT_TYPE(SocketConnection, "Quorvia.SocketConnection", Engine::Component)
public:
    // The development server on this machine; a deployment sets its own (wss) in the scene.
    static constexpr const char* s_defaultServerAddress = "ws://127.0.0.1:8888/socket.io/";

    // Opens the connection unless it is open (also after a Disconnect); nothing without a client.
    void Connect();
    // Closes the connection; Connect opens it again.
    void Disconnect();
    // Binds the object's handlers (nothing for null, without a client, or when already registered).
    // A handler reads each argument (an object, or a text holding JSON) as its record; a failure is
    // logged as an error and the argument dropped.
    void Register(ISocketEventReceiver* receiver);
    // Removes every handler bound for the object and forgets it.
    void UnRegister(ISocketEventReceiver* receiver);
    // Binds one handler for a registered object and records it; returns the client's handler id.
    std::uint64_t AddCallback(ISocketEventReceiver* receiver, std::string eventName,
                              Engine::SocketIoHandler handler);
    std::uint64_t AddCallback(ISocketEventReceiver* receiver, Engine::SocketIoBuiltInEvent kind,
                              Engine::SocketIoHandler handler);
    // Emits the record under its event name; nothing without a client.
    template <SocketMessage Message>
    void Send(const Message& message) {
        Send(Message::s_eventName, message.ToJson());
    }
    // Emits the event with `data` as its only argument; nothing for null data or without a client.
    void Send(std::string_view eventName, const nlohmann::ordered_json& data);
    // True while connected, as the last connection event said.
    bool IsConnected() const { return _isConnected; }
    // The client; null before begin or when the server address is unusable.
    Engine::SocketIoClient* SocketManager() const { return _socketManager.get(); }
    // The handlers bound per registered object.
    const std::map<ISocketEventReceiver*, std::vector<CallbackInfo>>& Callbacks() const { return _callbacks; }

    // The extra query parameters of the connection.
    const std::map<std::string, std::string>& Headers() const { return _headers; }
    // Sets one query parameter; the next connection attempt carries it.
    void SetHeader(const std::string& key, std::string value);
    const std::string& ServerAddress() const { return _serverAddress; }
    // Takes effect at begin.
    void SetServerAddress(std::string address) { _serverAddress = std::move(address); }
    bool AutoConnect() const { return _autoConnect; }
    void SetAutoConnect(bool autoConnect) { _autoConnect = autoConnect; }
    // Settings of the client made at begin (tests shorten the back-off).
    void SetClientSettings(const Engine::SocketIoSettings& settings) { _clientSettings = settings; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void DescribeSocketEvents(SocketEventTable& table) override { (void)table; }

protected:
    void OnDestroyed() override;
    void OnCreated() override;
    void OnBegin() override;
    virtual void OnServerConnect(const Engine::SocketIoEvent& event);
    virtual void OnError(const Engine::SocketIoEvent& event);
    virtual void OnServerDisconnect(const Engine::SocketIoEvent& event);
    virtual void OnReconnect(const Engine::SocketIoEvent& event);

private:
    std::unique_ptr<Engine::SocketIoClient> _socketManager;
    std::map<std::string, std::string> _headers;
    std::string _serverAddress = s_defaultServerAddress;
    bool _autoConnect = true;
    bool _isConnected = false;
    Engine::SocketIoSettings _clientSettings;
    std::map<ISocketEventReceiver*, std::vector<CallbackInfo>> _callbacks;
};

} // namespace Quorvia
