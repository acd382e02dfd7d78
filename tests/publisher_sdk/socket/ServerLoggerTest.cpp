/*
 * Runs the socket logger against a test peer and compares the messages that arrive there, often as
 * exact JSON text. After connecting, the logger waits for an advertising id, sends init_session,
 * and saves the token and user data from the reply in RemotePref. Logs, play sessions and requests
 * then use the same connection. Since sending and receiving progress while the world is stepped,
 * the tests wait with StepUntil before they look at what was received.
 */
#include "publisher_sdk/socket/ServerLogger.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "publisher_sdk/core/QuorviaSdk.h"
#include "tests/publisher_sdk/socket/SocketLoggerFixture.h"

namespace {

using Quorvia::RemotePref;
using Quorvia::ServerLogger;

class ServerLoggerTest : public SocketLoggerFixture {};

TEST_F(ServerLoggerTest, OpensTheSessionAndKeepsTheServersTokenOutOfTheLog) {
    // Not connecting yet leaves room to set the property names first, which are sent with the
    // session request.
    ServerLogger& logger = MakeLogger(false);
    logger.SetUserProperties({"level", "coins"});
    logger.Connect();
    // Waiting for the saved token rather than for the connection makes sure the whole exchange,
    // request and reply, has finished.
    ASSERT_TRUE(StepUntil(
        [] { return RemotePref::Instance().AccessToken() == std::optional<std::string>("token-1"); }));

    const std::vector<Json> handshakes = LoggerHandshakes();
    ASSERT_EQ(handshakes.size(), 1u);
    EXPECT_EQ(handshakes[0]["transport"], "websocket");
    // A first connection has no earlier session to name.
    EXPECT_FALSE(handshakes[0]["query"].contains("session"));
    EXPECT_TRUE(History()["pollingRequests"].empty());

    const std::vector<Json> sessions = Received("init_session");
    ASSERT_EQ(sessions.size(), 1u);
    Json expected =
        Json::parse(R"({"accessToken":null,"platform":4,"version":1,"timeZone":"","advertId":"ad-123",
        "remoteConfigId":0,"launchCount":1,"packageName":"","appId":1,"properties":["level","coins"]})");
    // The time zone and package name depend on the machine and the application. Both keys are
    // already in the parsed text, so assigning keeps their place and the comparison still checks
    // the order. The time zone is copied from the message itself, hence the separate check that it
    // is not empty.
    expected["timeZone"] = sessions[0]["timeZone"];
    expected["packageName"] = Engine::Application::Identifier();
    EXPECT_EQ(sessions[0].dump(), expected.dump()) << "all members, in order";
    EXPECT_FALSE(sessions[0]["timeZone"].get<std::string>().empty());
    // The current connection id is kept as a header, so the next handshake can name this session.
    EXPECT_EQ(logger.Headers().at("session"), logger.SocketManager()->Id());

    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Log, R"(OnInitSession: {"accessToken":"***","userInfo":{"id":"me")"));
    // The reply is logged with its token masked, and no other entry may show it either.
    for (const Engine::LogEntry& entry : _log.Entries()) {
        EXPECT_EQ(entry.Message.find("token-1"), std::string::npos) << entry.Message;
    }

    // The reply was saved: a fresh read of the store gives it back.
    RemotePref::Unload();
    EXPECT_EQ(RemotePref::Instance().AccessToken(), std::optional<std::string>("token-1"));
    ASSERT_TRUE(RemotePref::Instance().UserInfo().has_value());
    EXPECT_EQ(RemotePref::Instance().UserInfo()->Rank, 7);
    EXPECT_EQ(RemotePref::Instance().LaunchCount(), 1);
}

TEST_F(ServerLoggerTest, AReconnectionNamesThePreviousSessionAndOpensOneNewSession) {
    MakeLogger();
    ASSERT_TRUE(StepUntil([] { return RemotePref::Instance().AccessToken().has_value(); }));
    // Taken before the drop, since the reconnection gets a handshake of its own.
    const std::string firstId = LoggerHandshakes().at(0)["id"];

    // The peer ends the connection. The test does not call Connect again, so the logger has to
    // come back by itself.
    Control().Emit("peer:drop", {Json::object()});
    ASSERT_TRUE(StepUntil([&] { return Received("init_session").size() == 2; }));
    // The second request having arrived does not mean its reply has been handled; the new token
    // shows that it has.
    ASSERT_TRUE(StepUntil(
        [] { return RemotePref::Instance().AccessToken() == std::optional<std::string>("token-2"); }));
    const std::vector<Json> handshakes = LoggerHandshakes();
    ASSERT_EQ(handshakes.size(), 2u);
    EXPECT_EQ(handshakes[1]["query"]["session"], firstId);
    const std::vector<Json> sessions = Received("init_session");
    ASSERT_EQ(sessions.size(), 2u) << "one session request per connection";
    // The second request carries the token saved from the first reply, and the launch count stays
    // at 1 because a reconnection is not a new launch.
    EXPECT_EQ(sessions[1]["accessToken"], "token-1");
    EXPECT_EQ(sessions[1]["launchCount"], 1);
}

TEST_F(ServerLoggerTest, LogsOverTheSocketAsTextPairsWithTheEventName) {
    ServerLogger& logger = MakeLogger();
    ASSERT_TRUE(StepUntil([&] { return logger.IsConnected(); }));
    using Quorvia::LogKeyValues;
    logger.Log("map_start", LogKeyValues{std::string("map"), 3, std::string("fast"), true});
    // Neither this odd list nor the empty one below sends anything, unlike the analytics logger,
    // which still records the event name.
    logger.Log("odd", LogKeyValues{std::string("map")});
    logger.Log("empty", LogKeyValues{});
    // The later a wins, so 1 gives way to 2.5, and the caller's own event entry x is replaced by
    // the event name.
    logger.Log("repeat", LogKeyValues{std::string("a"), 1, std::string("a"), 2.5, std::string("event"),
                                      std::string("x")});
    // Without extra pairs the receipt is left out of the message. The next call passes the same
    // empty receipt along with a pair, and there it is sent as an empty text.
    logger.LogIAP("gem_pack", 1.99, "USD", "", {});
    logger.LogIAP("gem_pack", 1.99, "USD", "", LogKeyValues{std::string("store"), std::string("web")});
    logger.LogAdRevenue("network", 0.25, "USD", {});
    logger.Log("done", LogKeyValues{std::string("k"), std::string("v")});
    // The final event marks the end: once it has arrived, the earlier logs have been received too
    // and the full list can be compared.
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<Json> logs = Received("log");
        return !logs.empty() && logs.back()["event"] == "done";
    }));

    const std::vector<std::string> expected = {
        R"({"map":"3","fast":"True","event":"map_start"})",
        R"({"a":"2.5","event":"repeat"})",
        R"({"product_id":"gem_pack","revenue":"1.99","currency":"USD","event":"in_app_purchase"})",
        R"({"product_id":"gem_pack","receipt":"","revenue":"1.99","currency":"USD","store":"web","event":"in_app_purchase"})",
        R"({"source":"network","revenue":"0.25","currency":"USD","event":"ad_revenue"})",
        R"({"k":"v","event":"done"})",
    };
    std::vector<std::string> sent;
    for (const Json& log : Received("log")) {
        sent.push_back(log.dump());
    }
    EXPECT_EQ(sent, expected);
}

TEST_F(ServerLoggerTest, ReportsThePlaySessionAtFocusLossAndPauseWithoutResetting) {
    ServerLogger& logger = MakeLogger();
    ASSERT_TRUE(StepUntil([&] { return logger.IsConnected(); }));
    logger.AddGameSession({1, 2});
    Engine::Time::SetTimeScale(0.5f);
    const float before = logger.SessionTime();
    Step(10, 0.1f);
    // Ten steps of 0.1 are 1 second of real time, which at a time scale of 0.5 adds 0.5 to the
    // session.
    EXPECT_NEAR(logger.SessionTime() - before, 0.5f, 1e-4f) << "scaled time accumulates";

    GetWorld().RaiseFocus(false);
    // The id comes from the peer's reply to the first report. The pause below must wait for it, or
    // the second report would go out without an id.
    ASSERT_TRUE(StepUntil([&] { return logger.SessionId() == std::optional<std::string>("game-1"); }));
    logger.AddGameSession({3});
    // Read right before the pause, so it can be compared with the time in the report that the
    // pause sends.
    const float atPause = logger.SessionTime();
    GetWorld().RaisePause(true);
    ASSERT_TRUE(StepUntil([&] { return Received("game_session").size() == 2; }));
    Engine::Time::SetTimeScale(1.0f);

    const std::vector<Json> sessions = Received("game_session");
    EXPECT_TRUE(sessions[0]["sessionId"].is_null());
    EXPECT_EQ(sessions[0]["actions"], Json::array({1, 2}));
    EXPECT_EQ(sessions[1]["sessionId"], "game-1");
    // Reporting does not clear the actions: 1 and 2 from the first report are sent again together
    // with 3, and the session time keeps growing as well.
    EXPECT_EQ(sessions[1]["actions"], Json::array({1, 2, 3}));
    EXPECT_FLOAT_EQ(sessions[1]["sessionTime"].get<float>(), atPause);
    EXPECT_GT(sessions[1]["sessionTime"].get<float>(), sessions[0]["sessionTime"].get<float>());
    EXPECT_EQ(sessions[1]["launchCount"], 1);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Log, "ServerLogger: OnGameSession, sessionId=game-1"));
}

TEST_F(ServerLoggerTest, RepliesArriveAsObjectsOrTextAndBadOnesAreDropped) {
    ServerLogger& logger = MakeLogger();
    ASSERT_TRUE(StepUntil([&] { return logger.IsConnected(); }));
    std::vector<std::int32_t> boards;
    logger.OnLeaderBoard.Add(Engine::Delegate<const Quorvia::SCLeaderBoard&>::From(
        [&](const Quorvia::SCLeaderBoard& reply) { boards.push_back(reply.LeaderBoardId); }));
    std::optional<Quorvia::SCUpdateRank> rank;
    logger.OnUpdateRank.Add(Engine::Delegate<const Quorvia::SCUpdateRank&>::From(
        [&](const Quorvia::SCUpdateRank& reply) { rank = reply; }));

    Broadcast("leader_board", Json{{"userInfos", Json::array()}, {"leaderBoardId", 1}});
    // The same kind of record, but sent as a JSON text inside a string, which has to be parsed
    // once more.
    Broadcast("leader_board", Json(R"({"leaderBoardId":2,"userInfos":[{"id":"x","rank":4}]})"));
    // This text does not parse, and the next object has a string where the board id must be a
    // number. Each is dropped with one error, and the listener is not called.
    Broadcast("leader_board", Json("not json"));
    Broadcast("leader_board", Json{{"leaderBoardId", "three"}});
    // The rank does not fit in 32 bits. Being sent last, this message also shows that the four
    // before it have been handled.
    Broadcast("update_rank", Json{{"id", "me"}, {"rank", 9000000000LL}, {"total", 12}, {"leaderBoardId", 4}});
    ASSERT_TRUE(StepUntil([&] { return rank.has_value(); }));

    EXPECT_EQ(boards, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(rank->Rank, 9000000000LL);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "\"leader_board\" argument was dropped"));
    // The text was sent with leaderBoardId in front, but the log starts with userInfos: it is
    // written from the parsed record, not copied from the message.
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Log, R"(ReceiveLeaderBoard: {"userInfos":[{"id":"x","rank":4)"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Log, R"(ReceiveUpdateRank: {"id":"me","rank":9000000000)"));
}

TEST_F(ServerLoggerTest, SendsTheRequestRecordsAndPropertyUpdates) {
    ServerLogger& logger = MakeLogger();
    ASSERT_TRUE(StepUntil([&] { return logger.IsConnected(); }));
    logger.GetRangeBoard(3, 10.5, true, 99.25, false, 2, 20, {"name"});
    logger.FetchRank(3, std::string("u7"));
    logger.UpdateProperty(Quorvia::LogKeyValues{});
    logger.UpdateProperty(
        std::vector<std::string>{"name"},
        Quorvia::LogKeyValues{std::string("name"), std::string("A"), std::string("name"), std::string("B")});
    // The property update is sent last, so the two requests checked below have arrived by then.
    ASSERT_TRUE(StepUntil([&] { return !Received("update_property").empty(); }));

    EXPECT_EQ(Received("range_board").at(0).dump(),
              R"({"leaderBoardId":3,"startScore":10.5,"startScoreInclusive":true,"endScore":99.25,)"
              R"("endScoreInclusive":false,"offset":2,"count":20,"properties":["name"]})");
    EXPECT_EQ(Received("fetch_rank").at(0).dump(), R"({"leaderBoardId":3,"userId":"u7"})");
    const std::vector<Json> updates = Received("update_property");
    // Of the two calls, the empty one is skipped. In the other, name is given as A and then B, so
    // B is sent and a warning names the repeated key.
    ASSERT_EQ(updates.size(), 1u) << "an empty update sends nothing";
    EXPECT_EQ(updates[0].dump(), R"({"keyValues":{"name":"B"},"properties":["name"]})");
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "the repeated key \"name\" takes the later value"));
}

TEST_F(ServerLoggerTest, TheSessionRequestGoesWithoutAnAdvertisingIdThatNeverComes) {
    // This source accepts the request and never calls back, so the logger has to stop waiting on
    // its own.
    Quorvia::AdvertisingId::SetSource([](Quorvia::AdvertisingId::Answer) {});
    ServerLogger& logger = MakeLogger();
    ASSERT_TRUE(StepUntil([&] { return logger.IsConnected(); }));
    // Being connected is not enough: the session request is held back while the advertising id is
    // pending.
    EXPECT_TRUE(Received("init_session").empty());
    ASSERT_TRUE(StepUntil([&] { return !Received("init_session").empty(); }, 0.25f));
    // After the wait has run out the request goes ahead with null in place of the id, and a
    // warning tells why.
    EXPECT_TRUE(Received("init_session")[0]["advertId"].is_null());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "no advertising id in time"));
}

TEST_F(ServerLoggerTest, InitTakesTheVersionCodeAndFallsBackOnAMalformedVersion) {
    ServerLogger& logger = MakeLogger(false);
    // Static, but it acts on the logger that exists in the world, as the values read from it below
    // show.
    ServerLogger::Init();
    EXPECT_EQ(logger.AppId(), -1);
    EXPECT_EQ(logger.AppVersion(), 7);
    // A dotted version is not a whole number. Init must not throw on it and uses 1 instead of the
    // 7 read before.
    Quorvia::AppUtils::SetAppVersionText(std::string("2.5.1"));
    EXPECT_NO_THROW(ServerLogger::Init());
    EXPECT_EQ(logger.AppVersion(), 1);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Log, "Init ServerLogger"));
    EXPECT_EQ(ServerLogger::Instance(), &logger);
    // The instance pointer must not outlast its component, so it is null again once the
    // destruction has been carried out.
    GetWorld().Destroy(logger.GetSceneObject());
    Step();
    EXPECT_EQ(ServerLogger::Instance(), nullptr);
}

} // namespace
