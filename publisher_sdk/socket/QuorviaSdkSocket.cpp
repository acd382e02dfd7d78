// The SDK facade's player and leaderboard operations over the socket logger.
#include <memory>

#include "engine/events/Delegate.h"
#include "publisher_sdk/core/QuorviaSdk.h"
#include "publisher_sdk/socket/ServerLogger.h"

namespace Quorvia {
namespace {

// The logger the reads go through; null (and `action` told so) when there is none to use.
template <class Reply>
ServerLogger* ReadyLogger(const std::function<void(const Reply*)>& action) {
    ServerLogger* logger = QuorviaSdk::IsInitialized() ? ServerLogger::Instance() : nullptr;
    if (logger == nullptr && action) {
        action(nullptr);
    }
    return logger;
}

// Hands the first reply that answers the request to `action`, then stops listening, so that one
// request's callback never receives the replies of later requests.
template <class Reply, class Matches>
void ListenOnce(ServerLogger& logger, Engine::Event<const Reply&>& event, Matches matches,
                std::function<void(const Reply*)> action) {
    using Handler = Engine::Delegate<const Reply&>;
    auto identity = std::make_shared<char>();
    event.Add(Handler::From(
        [identity, &event, &logger, matches = std::move(matches),
         action = std::move(action)](const Reply& reply) {
            if (!matches(reply)) {
                return;
            }
            event.Remove(Handler::From([](const Reply&) {}, identity.get(), &logger));
            if (action) {
                action(&reply);
            }
        },
        identity.get(), &logger));
}

} // namespace

void QuorviaSdk::UpdateUserInfo(const LogKeyValues& keyValues) {
    if (IsInitialized() && ServerLogger::Instance() != nullptr) {
        ServerLogger::Instance()->UpdateProperty(std::nullopt, keyValues);
    }
}

void QuorviaSdk::GetMyUserInfo(const std::vector<std::string>& keys,
                               std::function<void(const SCUserInfo*)> action) {
    GetUserInfo(std::nullopt, keys, std::move(action));
}

void QuorviaSdk::GetUserInfo(const std::optional<std::string>& userId, const std::vector<std::string>& keys,
                             std::function<void(const SCUserInfo*)> action) {
    ServerLogger* logger = ReadyLogger(action);
    if (logger == nullptr) {
        return;
    }
    // The player's own record may come back under the player's id, which the client does not know.
    ListenOnce(
        *logger, logger->OnUserInfo,
        [userId](const SCUserInfo& reply) { return !userId || reply.UserId == userId; }, std::move(action));
    logger->GetUserInfo(userId, keys);
}

void QuorviaSdk::GetTopRank(std::int32_t boardId, std::int32_t numRow, const std::vector<std::string>& keys,
                            std::function<void(const SCLeaderBoard*)> action) {
    ServerLogger* logger = ReadyLogger(action);
    if (logger == nullptr) {
        return;
    }
    ListenOnce(
        *logger, logger->OnLeaderBoard,
        [boardId](const SCLeaderBoard& reply) { return reply.LeaderBoardId == boardId; }, std::move(action));
    logger->GetLeaderBoard(boardId, 0, numRow, keys);
}

void QuorviaSdk::GetNearbyMyRank(std::int32_t boardId, std::int32_t numAbove, std::int32_t numBelow,
                                 const std::vector<std::string>& keys,
                                 std::function<void(const SCMyRank*)> action) {
    ServerLogger* logger = ReadyLogger(action);
    if (logger == nullptr) {
        return;
    }
    ListenOnce(
        *logger, logger->OnMyRank,
        [boardId](const SCMyRank& reply) { return reply.LeaderBoardId == boardId; }, std::move(action));
    logger->GetMyRank(boardId, numAbove, numBelow, keys);
}

void QuorviaSdk::GetMyRank(std::int32_t boardId, const std::vector<std::string>& keys,
                           std::function<void(const SCMyRank*)> action) {
    GetNearbyMyRank(boardId, 0, 0, keys, std::move(action));
}

} // namespace Quorvia
