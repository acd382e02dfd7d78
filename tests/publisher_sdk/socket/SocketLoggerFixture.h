#pragma once
// An SDK world with the local socket server, a ServerLogger pointed at it and a control client that
// reads the server's records and makes it send replies.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/socketio/SocketIoClient.h"
#include "engine/threading/MainThreadQueue.h"
#include "publisher_sdk/prefs/RemotePref.h"
#include "publisher_sdk/socket/AdvertisingId.h"
#include "publisher_sdk/socket/ServerLogger.h"
#include "tests/engine/socketio/SocketIoPeer.h"
#include "tests/publisher_sdk/SdkFixture.h"

class SocketLoggerFixture : public SdkFixture {
protected:
    using Json = nlohmann::ordered_json;

    SocketLoggerFixture() {
        Quorvia::AdvertisingId::SetSource(
            [](Quorvia::AdvertisingId::Answer answer) { answer(std::string("ad-123")); });
    }
    ~SocketLoggerFixture() override { _control.reset(); }

    static Engine::SocketIoSettings FastSettings() {
        Engine::SocketIoSettings settings;
        settings.ReconnectionDelay = std::chrono::milliseconds(50);
        settings.ReconnectionDelayMax = std::chrono::milliseconds(200);
        return settings;
    }

    // A logger on its own object, begun (and connecting unless autoConnect is false).
    Quorvia::ServerLogger& MakeLogger(bool autoConnect = true) {
        auto& logger = GetWorld().CreateObject("ServerLogger").AddComponent<Quorvia::ServerLogger>();
        logger.SetServerAddress(_peer.Address());
        logger.SetAutoConnect(autoConnect);
        logger.SetClientSettings(FastSettings());
        Step();
        return logger;
    }

    // Steps the world (and runs the control client's deliveries) until the condition holds; false
    // after 10 s without it.
    bool StepUntil(const std::function<bool()>& condition, float deltaTime = 1.0f / 60.0f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step(1, deltaTime);
            _controlQueue->RunPending();
        }
        return true;
    }

    Engine::SocketIoClient& Control() {
        if (!_control) {
            _control =
                std::make_unique<Engine::SocketIoClient>(_peer.Address(), _controlQueue, FastSettings());
            _control->Open();
            EXPECT_TRUE(StepUntil([&] { return _control->IsConnected(); }));
        }
        return *_control;
    }

    // The server's records: {handshakes, events, pollingRequests}.
    Json History() {
        std::optional<Json> history;
        Control().Emit("peer:history", {}, [&](const std::vector<Json>& answer) { history = answer.at(0); });
        EXPECT_TRUE(StepUntil([&] { return history.has_value(); }));
        return history.value_or(Json::object());
    }

    // The first arguments of the events of that name the server received, in order.
    std::vector<Json> Received(const std::string& name) {
        std::vector<Json> found;
        const Json history = History();
        for (const Json& event : history["events"]) {
            if (event["name"] == name) {
                found.push_back(event["args"].at(0));
            }
        }
        return found;
    }

    // The handshakes of every client but the control one, in order.
    std::vector<Json> LoggerHandshakes() {
        std::vector<Json> found;
        const Json history = History();
        for (const Json& handshake : history["handshakes"]) {
            if (handshake["id"] != _control->Id()) {
                found.push_back(handshake);
            }
        }
        return found;
    }

    // Makes the server send the event to every client but the control one.
    void Broadcast(const std::string& name, Json argument) {
        Control().Emit("peer:broadcast",
                       {Json{{"name", name}, {"args", Json::array({std::move(argument)})}}});
    }

    SocketIoPeer _peer;
    std::shared_ptr<Engine::MainThreadQueue> _controlQueue = std::make_shared<Engine::MainThreadQueue>();
    std::unique_ptr<Engine::SocketIoClient> _control;
};
