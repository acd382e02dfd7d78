/*
 * Tests the connection component below the logger: how receivers are bound to the client's
 * built-in events, and what happens when the address gives no client. The first Step creates the
 * client from the settings, so these must be in place before it, and Register needs that client to
 * bind anything. Binding is tracked per receiver, which lets UnRegister remove just that
 * receiver's handlers.
 */
#include "publisher_sdk/socket/SocketConnection.h"

#include <gtest/gtest.h>

#include "tests/publisher_sdk/socket/SocketLoggerFixture.h"

namespace {

using Engine::SocketIoBuiltInEvent;
using Quorvia::ConnectionEvents;

// Records the events in order, which shows both missing and doubled deliveries. The handler
// captures this, so the watcher must be unregistered before it is destroyed if the connection
// lives on.
class ConnectionWatcher final : public Quorvia::ISocketEventReceiver {
public:
    void DescribeSocketEvents(Quorvia::SocketEventTable& table) override {
        table.OnConnectionEvents([this](ConnectionEvents event) { Seen.push_back(event); });
    }
    std::vector<ConnectionEvents> Seen;
};

class SocketConnectionTest : public SocketLoggerFixture {
protected:
    Quorvia::SocketConnection& MakeConnection() {
        auto& connection = GetWorld().CreateObject("Socket").AddComponent<Quorvia::SocketConnection>();
        connection.SetServerAddress(_peer.Address());
        // Keeps the connection closed until a test calls Connect, so a receiver registered first
        // sees the first event.
        connection.SetAutoConnect(false);
        connection.SetClientSettings(FastSettings());
        Step();
        return connection;
    }
};

TEST_F(SocketConnectionTest, ARegisteredReceiverGetsEachConnectionEventUntilUnregistered) {
    Quorvia::SocketConnection& connection = MakeConnection();
    Engine::SocketIoClient& client = *connection.SocketManager();
    ConnectionWatcher watcher;
    connection.Register(&watcher);
    connection.Register(&watcher);
    // One binding each for connect, disconnect and error. A second set would deliver events twice.
    ASSERT_EQ(connection.Callbacks().at(&watcher).size(), 3u) << "a second Register binds nothing more";
    // One handler is the connection's own and one belongs to the watcher.
    EXPECT_EQ(client.HandlerCount(SocketIoBuiltInEvent::Connect), 2u);

    connection.Connect();
    ASSERT_TRUE(StepUntil([&] { return connection.IsConnected(); }));
    connection.Disconnect();
    // Holds without a Step in between, so Disconnect changes the state at once.
    EXPECT_FALSE(connection.IsConnected());
    // Connect opens again after a Disconnect.
    connection.Connect();
    ASSERT_TRUE(StepUntil([&] { return connection.IsConnected(); }));
    EXPECT_EQ(watcher.Seen,
              (std::vector<ConnectionEvents>{ConnectionEvents::Connected, ConnectionEvents::Disconnected,
                                             ConnectionEvents::Connected}));

    // Has to come before the watcher, a local variable, goes out of scope.
    connection.UnRegister(&watcher);
    EXPECT_FALSE(connection.Callbacks().contains(&watcher));
    for (const SocketIoBuiltInEvent kind :
         {SocketIoBuiltInEvent::Connect, SocketIoBuiltInEvent::Disconnect, SocketIoBuiltInEvent::Error}) {
        EXPECT_EQ(client.HandlerCount(kind), 1u) << "only the connection's own handler is left";
    }
    connection.Disconnect();
    // The last Disconnect happened after unregistering, so the count stays at the three events
    // seen earlier.
    EXPECT_EQ(watcher.Seen.size(), 3u);
}

TEST_F(SocketConnectionTest, AnUnusableAddressLeavesNoClientAndSendsNothing) {
    auto& connection = GetWorld().CreateObject("Socket").AddComponent<Quorvia::SocketConnection>();
    // A host and port without a scheme is refused when the component starts, leaving the client
    // null.
    connection.SetServerAddress("localhost:8888");
    Step();
    EXPECT_EQ(connection.SocketManager(), nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "unusable server address"));
    ConnectionWatcher watcher;
    // With no client there is nothing to bind to, so the receiver is not entered in the table.
    // Send and Connect must likewise return without using the missing client.
    connection.Register(&watcher);
    connection.Send(Quorvia::CSFetchRank{1, std::nullopt});
    connection.Connect();
    EXPECT_TRUE(connection.Callbacks().empty());
    // The object is made persistent even though the address failed.
    EXPECT_TRUE(connection.GetSceneObject().IsPersistent());
}

} // namespace
