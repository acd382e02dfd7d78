#pragma once
// The socket logger: over its SocketConnection it opens a server session at every connection
// ("init_session", with the stored access token and the launch count), keeps the server's token and
// player record in RemotePref, reports the play session ("game_session": cumulative scaled time and
// action codes) whenever the application loses focus or is paused, forwards logged events ("log"),
// and asks for leaderboards and player records, raising one event per reply kind. Nothing in the
// game creates it; a scene may carry it. Main thread only.
//
// One session request goes per established connection, however the client reports it. The request
// waits for the advertising id at most s_advertIdTimeout seconds (unscaled), then goes without it.
// The session reply's access token never reaches the log.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "publisher_sdk/eventlog/LogValue.h"
#include "publisher_sdk/logging/ILogger.h"
#include "publisher_sdk/socket/SocketConnection.h"
#include "publisher_sdk/socket/SocketMessages.h"

namespace Quorvia {

class ServerLogger final : public SocketConnection, public ILogger {
    ENGINE_OBJECT_TYPE(ServerLogger, "Quorvia.ServerLogger", SocketConnection)
public:
    // The platform code of the session request.
    static constexpr std::int32_t s_platform = 4;
    // Seconds of unscaled time the session request waits for the advertising id.
    static constexpr float s_advertIdTimeout = 3.0f;

    // The last created logger; null before one exists and once it is destroyed.
    static ServerLogger* Instance();
    // Logs "Init ServerLogger"; with a logger, sets its app id to -1 and its version to the version
    // code computed afresh (1, logged, for a malformed version).
    static void Init();

    // Appends action codes to the play session.
    void AddGameSession(const std::vector<std::int32_t>& actions);
    // Sends the play session: its id, cumulative time and actions, and the launch count.
    void SendGameSession();
    // UpdateProperty(none, keyValues).
    void UpdateProperty(const LogKeyValues& keyValues);
    // Sends the pairs (texts; a repeated key takes the later value, with a warning; a last key
    // without a value is dropped) with the property keys; nothing for an empty list.
    void UpdateProperty(const std::optional<std::vector<std::string>>& properties,
                        const LogKeyValues& keyValues);
    // Requests, each sent as its record.
    void GetLeaderBoard(std::int32_t leaderBoardId, std::int32_t from, std::int32_t to,
                        const std::vector<std::string>& properties);
    void GetMyRank(std::int32_t leaderBoardId, std::int32_t above, std::int32_t below,
                   const std::vector<std::string>& properties);
    void FetchRank(std::int32_t leaderBoardId, const std::optional<std::string>& userId);
    void GetRangeBoard(std::int32_t leaderBoardId, double startScore, bool startScoreInclusive,
                       double endScore, bool endScoreInclusive, std::int32_t offset, std::int32_t count,
                       const std::vector<std::string>& properties);
    void GetUserInfo(const std::optional<std::string>& userId, const std::vector<std::string>& properties);

    // Reply handlers (bound by the connection's table).
    // Stores the token and the player record in RemotePref and saves it.
    void OnInitSession(const SCInitSession& reply);
    // Takes the play session's id.
    void OnGameSession(const SCGameSession& reply);
    // Each raises its event, then logs the reply.
    void ReceiveLeaderBoard(const SCLeaderBoard& reply);
    void ReceiveMyRank(const SCMyRank& reply);
    void ReceiveRankNotify(const SCRankNotify& reply);
    void ReceiveUpdateRank(const SCUpdateRank& reply);
    void ReceiveRangeBoard(const SCRangeBoard& reply);
    void ReceiveUserInfo(const SCUserInfo& reply);

    // ILogger over the socket: a "log" event with the pairs as texts plus "event" = the name.
    // Nothing for an empty or odd list or without a client; a repeated key (also "event") takes the
    // later value, with a warning.
    void Log(std::string_view eventName, const LogKeyValues& parameters) override;
    // Log("ad_revenue", source, revenue, currency, then the other pairs).
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const LogKeyValues& otherParameters) override;
    // Log("in_app_purchase", product_id, receipt, revenue, currency, then the other pairs); an empty
    // receipt is left out when there are no other pairs and sent as "" when there are.
    void LogIAP(std::string_view productId, double revenue, std::string_view currencyCode,
                std::string_view receipt, const LogKeyValues& otherParameters) override;

    // Raised by the reply handlers.
    Engine::Event<const SCLeaderBoard&> OnLeaderBoard;
    Engine::Event<const SCMyRank&> OnMyRank;
    Engine::Event<const SCRangeBoard&> OnRangeBoard;
    Engine::Event<const SCRankNotify&> OnRankNotify;
    Engine::Event<const SCUpdateRank&> OnUpdateRank;
    Engine::Event<const SCUserInfo&> OnUserInfo;

    // The play session's state.
    const std::vector<std::int32_t>& SessionActions() const { return _sessionActions; }
    float SessionTime() const { return _sessionTime; }
    const std::optional<std::string>& SessionId() const { return _sessionId; }
    std::int32_t AppVersion() const { return _appVersion; }
    std::int32_t AppId() const { return _appId; }
    // The player-property keys of the session request (scene data); an empty list is sent as none.
    const std::vector<std::string>& UserProperties() const { return _userProperties; }
    void SetUserProperties(std::vector<std::string> properties) { _userProperties = std::move(properties); }

    unsigned FrameCallbacks() const override { return FrameCallback; }
    void VisitFields(Engine::FieldVisitor& visitor) override;
    void DescribeSocketEvents(SocketEventTable& table) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnServerConnect(const Engine::SocketIoEvent& event) override;
    void OnServerDisconnect(const Engine::SocketIoEvent& event) override;
    void OnReconnect(const Engine::SocketIoEvent& event) override;

private:
    void RequestSession();
    void SendSession(std::optional<std::string> advertId);

    std::vector<std::int32_t> _sessionActions;
    float _sessionTime = 0.0f;
    std::optional<std::string> _sessionId;
    std::int32_t _appVersion = 1;
    std::int32_t _appId = 1;
    std::vector<std::string> _userProperties;
    // Replayed into Log after each play-session reply.
    std::vector<std::pair<std::string, LogKeyValues>> _listEventLogOffline;
    // The session request of the current connection: sent, or waiting for the advertising id.
    bool _sessionRequested = false;
    std::optional<CSInitSession> _pendingSession;
    std::uint64_t _pendingRequest = 0;
    float _advertIdWait = 0.0f;
};

} // namespace Quorvia
