/*
 * Runs a real SocketIoClient against a Node.js peer process and checks connecting, events,
 * acknowledgements, reconnecting and closing, and separately address parsing. The client's
 * callbacks wait in a MainThreadQueue until the test thread runs it, so a test opens the client,
 * then pumps the queue until a condition holds. Handlers append to a shared log, which lets the
 * tests compare the order of events. The peer obeys "peer:" events, such as a request to drop the
 * connection or to report the handshakes it saw.
 */
#include "engine/socketio/SocketIoClient.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/threading/MainThreadQueue.h"
#include "tests/engine/socketio/SocketIoPeer.h"

namespace {

using Engine::SocketIoBuiltInEvent;
using Engine::SocketIoClient;
using Engine::SocketIoEvent;
using Json = nlohmann::ordered_json;

class SocketIoClientTest : public ::testing::Test {
protected:
    SocketIoClientTest() { Engine::Log::SetEchoToStandardError(false); }

    static Engine::SocketIoSettings FastSettings() {
        Engine::SocketIoSettings settings;
        settings.ReconnectionDelay = std::chrono::milliseconds(50);
        settings.ReconnectionDelayMax = std::chrono::milliseconds(200);
        return settings;
    }

    // The handlers capture the fixture, so the client must not outlive it; tests keep it in a
    // local, which goes before the fixture's members do. Connect, disconnect and reconnect land in
    // _log in delivery order, the disconnect with its reason, as in "disconnect:transport close".
    std::unique_ptr<SocketIoClient> MakeClient(Engine::SocketIoSettings settings = FastSettings()) {
        auto client = std::make_unique<SocketIoClient>(_peer.Address(), _queue, settings);
        client->On(SocketIoBuiltInEvent::Connect,
                   [this](const SocketIoEvent&) { _log.push_back("connect"); });
        client->On(SocketIoBuiltInEvent::Disconnect, [this](const SocketIoEvent& event) {
            _log.push_back("disconnect:" + event.Arguments.at(0).get<std::string>());
        });
        client->On("reconnect", [this](const SocketIoEvent&) { _log.push_back("reconnect"); });
        return client;
    }

    // Runs the main-thread deliveries until the condition holds; false after 10 s without it.
    bool PumpUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before any delivery, so one that already holds returns without
        // running the queue. Callbacks run here on the test thread, so the locals they write need
        // no lock.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            _queue->RunPending();
        }
        return true;
    }

    // The peer's records, read through an acknowledgement.
    Json History(SocketIoClient& client) {
        std::optional<Json> history;
        client.Emit("peer:history", {}, [&](const std::vector<Json>& answer) { history = answer.at(0); });
        EXPECT_TRUE(PumpUntil([&] { return history.has_value(); }));
        return history.value_or(Json::object());
    }

    // Declared first, so the server is started before the other members exist and stopped after
    // they are gone.
    SocketIoPeer _peer;
    std::shared_ptr<Engine::MainThreadQueue> _queue = std::make_shared<Engine::MainThreadQueue>();
    std::vector<std::string> _log;
    Engine::LogCapture _capture;
};

TEST_F(SocketIoClientTest, ConnectsOverWebSocketOnlyWithTheQueryParameters) {
    auto client = MakeClient();
    client->SetQueryParameters({{"session", "old id"}, {"player", "a&b"}});
    // The fixed parameters come first, then the caller's sorted by key and percent-encoded: "a&b"
    // becomes a%26b and "old id" becomes old%20id. An unescaped & would split the value into two
    // parameters.
    EXPECT_EQ(client->RequestTarget(), "/socket.io/?EIO=4&transport=websocket&player=a%26b&session=old%20id");
    client->Open();
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected(); }));
    EXPECT_FALSE(client->Id().empty());

    const Json history = History(*client);
    ASSERT_EQ(history["handshakes"].size(), 1u);
    const Json& handshake = history["handshakes"][0];
    EXPECT_EQ(handshake["transport"], "websocket");
    EXPECT_EQ(handshake["id"], client->Id());
    EXPECT_EQ(handshake["query"]["session"], "old id");
    EXPECT_EQ(handshake["query"]["player"], "a&b");
    EXPECT_EQ(handshake["query"]["EIO"], "4");
    EXPECT_TRUE(history["pollingRequests"].empty());
    EXPECT_EQ(_log, std::vector<std::string>{"connect"});
}

TEST_F(SocketIoClientTest, EventsAndAcknowledgementsTravelBothWays) {
    auto client = MakeClient();
    std::vector<Json> echoed;
    std::vector<Json> acked;
    std::vector<Json> peerAcked;
    client->On("echo", [&](const SocketIoEvent& event) { echoed = event.Arguments; });
    client->On("question", [](const SocketIoEvent& event) {
        event.Ack({Json("answer"), event.Arguments.at(0)});
    });
    client->On("peer:acked", [&](const SocketIoEvent& event) { peerAcked = event.Arguments; });
    // Emitted before the connection: it waits for it.
    const Json record = Json::parse(R"({"z":1,"a":[1,2],"m":"ünï"})");
    client->Emit("echo", {record, Json(3.5)}, [&](const std::vector<Json>& answer) { acked = answer; });
    client->Open();

    // The echoed event and the acknowledgement are separate packets, so the wait covers both.
    ASSERT_TRUE(PumpUntil([&] { return !echoed.empty() && !acked.empty(); }));
    EXPECT_EQ(echoed, (std::vector<Json>{record, Json(3.5)}));
    EXPECT_EQ(acked, echoed);
    EXPECT_EQ(echoed.at(0).dump(), record.dump()) << "member order is kept";

    // The peer is asked to emit "question" with 42 and to want an acknowledgement; the handler
    // above answers with "answer" and 42, which the peer sends back as "peer:acked".
    client->Emit("peer:emit", {Json{{"name", "question"}, {"args", {42}}, {"ack", true}}});
    ASSERT_TRUE(PumpUntil([&] { return !peerAcked.empty(); }));
    EXPECT_EQ(peerAcked, (std::vector<Json>{Json("answer"), Json(42)}));
}

TEST_F(SocketIoClientTest, ReconnectsAfterALostTransportWithTheCurrentQuery) {
    auto client = MakeClient();
    client->Open();
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected(); }));
    const std::string firstId = client->Id();
    // Set while connected, the new query shows up in the next handshake: the peer's first record
    // has no session, its second has firstId.
    client->SetQueryParameters({{"session", firstId}});

    client->Emit("peer:drop", {Json{{"self", true}}});
    // IsConnected may still be true from the first connection here, so the wait counts log
    // entries: connect, disconnect, connect, reconnect.
    ASSERT_TRUE(PumpUntil([&] { return _log.size() >= 4; }));
    EXPECT_EQ(_log,
              (std::vector<std::string>{"connect", "disconnect:transport close", "connect", "reconnect"}));
    EXPECT_TRUE(client->IsConnected());
    EXPECT_NE(client->Id(), firstId);

    const Json history = History(*client);
    ASSERT_EQ(history["handshakes"].size(), 2u);
    EXPECT_FALSE(history["handshakes"][0]["query"].contains("session"));
    EXPECT_EQ(history["handshakes"][1]["query"]["session"], firstId);
}

TEST_F(SocketIoClientTest, ServerDisconnectEndsTheClientWithoutReconnecting) {
    auto client = MakeClient();
    client->Open();
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected(); }));
    client->Emit("peer:kick");
    // IsOpen stays true while the client is retrying, so its turning false shows that no
    // reconnection is planned.
    ASSERT_TRUE(PumpUntil([&] { return !client->IsOpen(); }));
    EXPECT_EQ(_log, (std::vector<std::string>{"connect", "disconnect:io server disconnect"}));

    client->Open();
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected(); }));
    EXPECT_EQ(_log.back(), "connect") << "a fresh open is a first connection, not a reconnection";
}

TEST_F(SocketIoClientTest, CloseDisconnectsAtOnceAndDropsLaterDeliveries) {
    auto client = MakeClient();
    int echoes = 0;
    client->On("echo", [&](const SocketIoEvent&) { ++echoes; });
    client->Open();
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected(); }));
    client->Emit("echo", {Json(1)});
    // Let the echo arrive at the queue without running it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Close runs the disconnect handler before it returns: the log has the entry with no pumping
    // in between.
    client->Close();
    EXPECT_EQ(_log, (std::vector<std::string>{"connect", "disconnect:io client disconnect"}));
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(client->Id().empty());
    // The echo queued before Close must be dropped here, not delivered.
    _queue->RunPending();
    EXPECT_EQ(echoes, 0);
    EXPECT_EQ(_log.size(), 2u);

    client->Open();
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected(); }));
    client->Emit("echo", {Json(2)});
    // Handlers survive Close, and a count of exactly 1 also shows that the old echo did not turn
    // up late.
    ASSERT_TRUE(PumpUntil([&] { return echoes == 1; }));
}

TEST_F(SocketIoClientTest, AnUnreachableServerReportsErrorsUntilTheAttemptsRunOut) {
    Engine::SocketIoSettings settings = FastSettings();
    settings.ReconnectionAttempts = 2;
    // A port the peer does not listen on: the peer's own port plus one is as good as any.
    SocketIoClient client("ws://127.0.0.1:" + std::to_string(_peer.Port() + 1) + "/socket.io/", _queue,
                          settings);
    std::vector<std::string> errors;
    client.On(SocketIoBuiltInEvent::Error, [&](const SocketIoEvent& event) {
        errors.push_back(event.Arguments.at(0).get<std::string>());
    });
    client.Open();
    ASSERT_TRUE(PumpUntil([&] { return !client.IsOpen(); }));
    // One failed first connection, two failed retries and the final "reconnection failed" make 4
    // errors.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("cannot connect"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[3], "reconnection failed");
    EXPECT_FALSE(client.IsConnected());
}

TEST(SocketIoAddressTest, ParsesTheAddressForms) {
    struct Case {
        const char* Text;
        bool Secure;
        const char* Host;
        int Port;
        const char* Path;
    };
    // Omitted parts get defaults: wss without a port gives 443, a missing path gives /socket.io/.
    // The scheme ignores case, IPv6 brackets are taken off the host, and "/custom" gains its
    // closing slash.
    const Case cases[] = {
        {"ws://127.0.0.1:8888/socket.io/", false, "127.0.0.1", 8888, "/socket.io/"},
        {"http://localhost:8888", false, "localhost", 8888, "/socket.io/"},
        {"wss://example.invalid", true, "example.invalid", 443, "/socket.io/"},
        {"HTTPS://[::1]:9000/custom", true, "::1", 9000, "/custom/"},
    };
    for (const Case& c : cases) {
        const Engine::SocketIoAddress address = Engine::SocketIoAddress::Parse(c.Text);
        EXPECT_EQ(address.Secure, c.Secure) << c.Text;
        EXPECT_EQ(address.Host, c.Host) << c.Text;
        EXPECT_EQ(address.Port, c.Port) << c.Text;
        EXPECT_EQ(address.Path, c.Path) << c.Text;
    }
    // In order: no scheme, an unsupported scheme, an empty host, port 0, a port above 65535, and a
    // port with a trailing letter.
    for (const char* bad :
         {"127.0.0.1:8888", "ftp://host", "ws://:80", "ws://host:0", "ws://host:70000", "ws://host:8x"}) {
        EXPECT_THROW(Engine::SocketIoAddress::Parse(bad), std::invalid_argument) << bad;
    }
}

} // namespace
