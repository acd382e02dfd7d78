/*
 * Drives the static read functions over a test peer and checks that a callback gets one answer.
 * Without start-up or without a socket logger the callback receives null during the call itself.
 * Otherwise the request goes out through the logger, a listener waits for the matching reply, and
 * that listener is removed once it has answered.
 */
#include <gtest/gtest.h>

#include "publisher_sdk/core/QuorviaSdk.h"
#include "tests/publisher_sdk/socket/SocketLoggerFixture.h"

namespace {

using Quorvia::QuorviaSdk;
using Quorvia::SCLeaderBoard;
using Quorvia::SCMyRank;
using Quorvia::SCUserInfo;

class QuorviaSdkSocketTest : public SocketLoggerFixture {};

TEST_F(QuorviaSdkSocketTest, ReadsAnswerNullAtOnceBeforeTheStartUpOrWithoutALogger) {
    int nulls = 0;
    // Generic over the reply type, so one counter serves the leader board, rank and user
    // callbacks.
    const auto countNull = [&](const auto* reply) { nulls += reply == nullptr ? 1 : 0; };
    MakeLogger(false);
    QuorviaSdk::GetTopRank(1, 10, {}, countNull);
    QuorviaSdk::GetMyUserInfo({}, countNull);
    // No Step has run since the calls, so the callbacks must have been invoked synchronously.
    EXPECT_EQ(nulls, 2) << "not initialised";

    QuorviaSdk::InitOnStartup();
    // The logger is looked up again in the world and destroyed; the Step that follows lets its
    // removal take effect before the next reads.
    GetWorld().Destroy(GetWorld().FindFirstObjectByType<Quorvia::ServerLogger>()->GetSceneObject());
    Step();
    QuorviaSdk::GetNearbyMyRank(1, 2, 2, {}, countNull);
    QuorviaSdk::GetUserInfo(std::string("u1"), {}, countNull);
    EXPECT_EQ(nulls, 4) << "no socket logger";
}

TEST_F(QuorviaSdkSocketTest, EachReadGetsTheReplyToItsOwnRequestOnce) {
    Quorvia::ServerLogger& logger = MakeLogger();
    QuorviaSdk::InitOnStartup();
    ASSERT_TRUE(StepUntil([&] { return logger.IsConnected(); }));

    std::vector<std::string> calls;
    // Two boards are requested while neither has been answered. Replies are told apart by board
    // id, so the callback for 5 must not take the reply for 6.
    QuorviaSdk::GetTopRank(5, 10, {"level"}, [&](const SCLeaderBoard* reply) {
        calls.push_back("top5:" + std::to_string(reply->UserInfos.size()));
    });
    QuorviaSdk::GetTopRank(6, 3, {}, [&](const SCLeaderBoard* reply) {
        calls.push_back("top" + std::to_string(reply->LeaderBoardId));
    });
    QuorviaSdk::GetMyRank(
        5, {}, [&](const SCMyRank* reply) { calls.push_back("mine:" + reply->UserInfos.at(0).Id); });
    QuorviaSdk::GetUserInfo(std::string("u9"), {},
                            [&](const SCUserInfo* reply) { calls.push_back("user:" + reply->UserInfo->Id); });
    QuorviaSdk::UpdateUserInfo(Quorvia::LogKeyValues{std::string("level"), 12});
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 4; }));
    // A later reply of each kind reaches nobody: the listeners are gone.
    Broadcast("leader_board", Json{{"userInfos", Json::array()}, {"leaderBoardId", 5}});
    // Sent after the stray broadcast, so its answer also shows that the broadcast had its chance:
    // a leftover listener would have added an entry to calls.
    QuorviaSdk::GetMyUserInfo({},
                              [&](const SCUserInfo* reply) { calls.push_back("me:" + reply->UserInfo->Id); });
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 5; }));

    // Sorting keeps the test independent of the order in which the different kinds of reply
    // arrive.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"me:me", "mine:me", "top5:2", "top6", "user:u9"}));
    EXPECT_EQ(logger.OnLeaderBoard.Count() + logger.OnMyRank.Count() + logger.OnUserInfo.Count(), 0u);
    // A count of 10 becomes the range from 0 to 10, while the plain rank request below asks for 0
    // neighbours on either side.
    EXPECT_EQ(Received("leader_board").at(0).dump(),
              R"({"leaderBoardId":5,"from":0,"to":10,"properties":["level"]})");
    EXPECT_EQ(Received("my_rank").at(0).dump(), R"({"leaderBoardId":5,"above":0,"below":0,"properties":[]})");
    EXPECT_EQ(Received("update_property").at(0).dump(), R"({"keyValues":{"level":"12"},"properties":null})");
}

} // namespace
