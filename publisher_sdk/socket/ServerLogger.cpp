/*
 * Opens a server session for each connection, reports play time and logged events, and passes
 * server replies on to listeners. The base class makes the client in OnBegin and binds the
 * handlers listed in DescribeSocketEvents. A connect or reconnect event then leads to
 * RequestSession, which parks a request until the advertising id or the timeout in OnFrame
 * releases it through SendSession. Other calls build a record and hand it to Send at once; replies
 * arrive later through the bound handlers. Flat key/value lists go through TextPairs first, and
 * callers reach the logger through one process-wide slot.
 */
#include "publisher_sdk/socket/ServerLogger.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/ProcessStatics.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "publisher_sdk/core/AppUtils.h"
#include "publisher_sdk/core/QuorviaSdk.h"
#include "publisher_sdk/logging/LogValueText.h"
#include "publisher_sdk/prefs/RemotePref.h"
#include "publisher_sdk/socket/AdvertisingId.h"

namespace Quorvia {
namespace {

ServerLogger*& InstanceSlot() {
    static ServerLogger* s_instance = nullptr;
    // The static initializer runs once, so the reset is registered a single time however often the
    // slot is read. After a reset the slot is null until another logger is created.
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { s_instance = nullptr; });
        return true;
    }();
    (void)s_resetRegistered;
    return s_instance;
}

// A flat key/value list as text pairs in the order keys first appear: a last key without a value is
// dropped, a repeated key takes the later value; both are logged as warnings under `context`.
nlohmann::ordered_json TextPairs(const LogKeyValues& keyValues, std::string_view context) {
    nlohmann::ordered_json pairs = nlohmann::ordered_json::object();
    if (keyValues.size() % 2 != 0) {
        Engine::Log::Warning(std::string(context) + ": a last key without a value was dropped");
    }
    // Testing i + 1 rather than size() - 1 keeps the unsigned arithmetic from wrapping on an empty
    // list and skips a lone last key. With a, 1, b, 2, a, 3, c (seven entries) the loop visits 0,
    // 2 and 4, and c is dropped.
    for (std::size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        const std::string key = LogValueText(keyValues[i]);
        if (pairs.contains(key)) {
            Engine::Log::Warning(std::string(context) + ": the repeated key \"" + key +
                                 "\" takes the later value");
        }
        // Assigning to an existing key keeps its first position, so the list a, 1, b, 2, a, 3
        // gives a with the text of 3, then b with the text of 2.
        pairs[key] = LogValueText(keyValues[i + 1]);
    }
    return pairs;
}

} // namespace

ServerLogger* ServerLogger::Instance() {
    return InstanceSlot();
}

// The values set here are read when RequestSession builds its request. A call made before a logger
// exists changes nothing, and a call made after the request was built shows only in the next
// connection's request.
void ServerLogger::Init() {
    Engine::Log::Message("Init ServerLogger");
    if (ServerLogger* logger = Instance()) {
        logger->_appId = -1;
        logger->_appVersion = AppUtils::ComputeAppVersion(AppUtils::AppVersionText(), QuorviaSdk::AbTestId());
    }
}

void ServerLogger::VisitFields(Engine::FieldVisitor& visitor) {
    SocketConnection::VisitFields(visitor);
    Engine::VisitField(visitor, "_userProperties", _userProperties);
}

// Called by Register(this) inside the base OnBegin. A reply handler missing from this table is
// never bound, even if it is declared in the header.
void ServerLogger::DescribeSocketEvents(SocketEventTable& table) {
    table.On(this, &ServerLogger::OnInitSession);
    table.On(this, &ServerLogger::OnGameSession);
    table.On(this, &ServerLogger::ReceiveLeaderBoard);
    table.On(this, &ServerLogger::ReceiveMyRank);
    table.On(this, &ServerLogger::ReceiveRankNotify);
    table.On(this, &ServerLogger::ReceiveUpdateRank);
    table.On(this, &ServerLogger::ReceiveRangeBoard);
    table.On(this, &ServerLogger::ReceiveUserInfo);
}

void ServerLogger::OnCreated() {
    SocketConnection::OnCreated();
    InstanceSlot() = this;
}

void ServerLogger::OnBegin() {
    SocketConnection::OnBegin();
    RemotePref& pref = RemotePref::Instance();
    pref.SetLaunchCount(pref.LaunchCount() + 1);
    RemotePref::Save();
}

void ServerLogger::OnDestroyed() {
    // A newer logger may have taken the slot in its OnCreated. If A is created, then B, destroying
    // A must leave B in place, so only the current holder clears it.
    if (InstanceSlot() == this) {
        InstanceSlot() = nullptr;
    }
    SocketConnection::OnDestroyed();
}

void ServerLogger::OnFrame() {
    _sessionTime += Engine::Time::DeltaTime();
    if (_pendingSession) {
        // The wait counts unscaled time, so a game running at time scale zero still reaches the
        // timeout, while _sessionTime stands still. SendSession empties _pendingSession, so this
        // branch ends after one send.
        _advertIdWait += Engine::Time::UnscaledDeltaTime();
        if (_advertIdWait >= s_advertIdTimeout) {
            Engine::Log::Warning(
                "ServerLogger: no advertising id in time; the session request goes without it");
            SendSession(std::nullopt);
        }
    }
}

void ServerLogger::OnAppPause(bool paused) {
    if (paused) {
        SendGameSession();
    }
}

void ServerLogger::OnAppFocus(bool focused) {
    if (!focused) {
        SendGameSession();
    }
}

void ServerLogger::OnServerConnect(const Engine::SocketIoEvent& event) {
    SocketConnection::OnServerConnect(event);
    // The base has already stored the socket id and set the connected flag. OnReconnect makes the
    // same call, and whichever event comes second for one connection is stopped by
    // _sessionRequested.
    RequestSession();
}

void ServerLogger::OnReconnect(const Engine::SocketIoEvent& event) {
    SocketConnection::OnReconnect(event);
    RequestSession();
}

void ServerLogger::OnServerDisconnect(const Engine::SocketIoEvent& event) {
    SocketConnection::OnServerDisconnect(event);
    // The next connection opens its own session; a request still waiting belongs to this one.
    _sessionRequested = false;
    // With no pending request, OnFrame stops counting and a late advertising id finds nothing to
    // send.
    _pendingSession.reset();
}

// Builds the request from the state at connection time: later changes to the user properties or
// stored token do not reach it. The flag is set here, before anything is sent, and only
// OnServerDisconnect clears it.
void ServerLogger::RequestSession() {
    if (_sessionRequested) {
        return;
    }
    _sessionRequested = true;
    const RemotePref& pref = RemotePref::Instance();
    CSInitSession request;
    request.AppId = _appId;
    request.AccessToken = pref.AccessToken();
    if (!_userProperties.empty()) {
        request.Properties = _userProperties;
    }
    request.Platform = s_platform;
    request.Version = _appVersion;
    request.LaunchCount = pref.LaunchCount();
    request.RemoteConfigId = pref.RemoteConfigId();
    // The request, wait time and id are all in place before the advertising id is asked for, so
    // the callback finds a complete state even if it is called at once.
    _pendingSession = std::move(request);
    _advertIdWait = 0.0f;
    // Each request gets its own number so that an old answer cannot release a newer request. If
    // connection 1 asks as number 1, drops, and connection 2 asks as number 2, the answer to 1
    // fails the comparison and is ignored.
    const std::uint64_t requestId = ++_pendingRequest;
    // The handle, tested before use, lets the answer arrive after this logger has been destroyed.
    AdvertisingId::Request(
        [logger = Engine::Handle<ServerLogger>(this), requestId](std::optional<std::string> id) {
            if (logger && logger->_pendingSession && logger->_pendingRequest == requestId) {
                logger->SendSession(std::move(id));
            }
        });
}

// Needs a pending request, since it dereferences the optional unchecked; both callers test for one
// first.
void ServerLogger::SendSession(std::optional<std::string> advertId) {
    CSInitSession request = std::move(*_pendingSession);
    // A moved-from optional still counts as holding a value. Without this reset, a later frame or
    // the late advertising id would send a second, hollow request.
    _pendingSession.reset();
    request.AdvertId = std::move(advertId);
    Send(request);
}

void ServerLogger::OnInitSession(const SCInitSession& reply) {
    RemotePref& pref = RemotePref::Instance();
    pref.SetAccessToken(reply.AccessToken);
    pref.SetUserInfo(reply.UserInfo);
    RemotePref::Save();
    // The token is masked in a JSON copy made for the log, after the real value has gone to
    // RemotePref.
    nlohmann::ordered_json shown = reply.ToJson();
    if (reply.AccessToken) {
        shown["accessToken"] = "***";
    }
    Engine::Log::Message("OnInitSession: " + shown.dump());
}

void ServerLogger::OnGameSession(const SCGameSession& reply) {
    Engine::Log::Message("ServerLogger: OnGameSession, sessionId=" + reply.Id.value_or(""));
    // A reply without an id clears the stored one, and the next play-session report then goes
    // without it.
    _sessionId = reply.Id;
    for (const auto& [eventName, parameters] : _listEventLogOffline) {
        Log(eventName, parameters);
    }
}

// The reply is only lent to listeners while Raise runs. The facade's ListenOnce hands its address
// straight to the caller's action, so code that needs it later must copy it. The other Receive
// handlers work the same way.
void ServerLogger::ReceiveLeaderBoard(const SCLeaderBoard& reply) {
    OnLeaderBoard.Raise(reply);
    Engine::Log::Message("ReceiveLeaderBoard: " + reply.ToJson().dump());
}

void ServerLogger::ReceiveMyRank(const SCMyRank& reply) {
    OnMyRank.Raise(reply);
    Engine::Log::Message("ReceiveMyRank: " + reply.ToJson().dump());
}

void ServerLogger::ReceiveRankNotify(const SCRankNotify& reply) {
    OnRankNotify.Raise(reply);
    Engine::Log::Message("ReceiveRankNotify: " + reply.ToJson().dump());
}

void ServerLogger::ReceiveUpdateRank(const SCUpdateRank& reply) {
    OnUpdateRank.Raise(reply);
    Engine::Log::Message("ReceiveUpdateRank: " + reply.ToJson().dump());
}

void ServerLogger::ReceiveRangeBoard(const SCRangeBoard& reply) {
    OnRangeBoard.Raise(reply);
    Engine::Log::Message("ReceiveRangeBoard: " + reply.ToJson().dump());
}

void ServerLogger::ReceiveUserInfo(const SCUserInfo& reply) {
    OnUserInfo.Raise(reply);
    Engine::Log::Message("ReceiveUserInfo: " + reply.ToJson().dump());
}

void ServerLogger::AddGameSession(const std::vector<std::int32_t>& actions) {
    _sessionActions.insert(_sessionActions.end(), actions.begin(), actions.end());
}

// Sends running totals and clears nothing. After actions 1 and 2 a report carries both; once 3 is
// added, the next carries 1, 2 and 3 with the longer time. Losing focus and pausing may therefore
// both report without losing data.
void ServerLogger::SendGameSession() {
    CSGameSession session;
    session.SessionId = _sessionId;
    session.Actions = _sessionActions;
    session.SessionTime = _sessionTime;
    session.LaunchCount = RemotePref::Instance().LaunchCount();
    Send(session);
}

void ServerLogger::UpdateProperty(const LogKeyValues& keyValues) {
    UpdateProperty(std::nullopt, keyValues);
}

void ServerLogger::UpdateProperty(const std::optional<std::vector<std::string>>& properties,
                                  const LogKeyValues& keyValues) {
    if (keyValues.empty()) {
        return;
    }
    CSUpdateProperty update;
    const nlohmann::ordered_json pairs = TextPairs(keyValues, "ServerLogger.UpdateProperty");
    for (const auto& item : pairs.items()) {
        // TextPairs stores every value as text, so the conversion to a string meets no other type.
        update.KeyValues[item.key()] = item.value().get<std::string>();
    }
    update.Properties = properties;
    Send(update);
}

// Returns nothing that ties a reply to this request. The facade's GetTopRank recognises its answer
// by board id alone, and attaches its listener before calling here.
void ServerLogger::GetLeaderBoard(std::int32_t leaderBoardId, std::int32_t from, std::int32_t to,
                                  const std::vector<std::string>& properties) {
    Send(CSLeaderBoard{leaderBoardId, from, to, properties});
}

void ServerLogger::GetMyRank(std::int32_t leaderBoardId, std::int32_t above, std::int32_t below,
                             const std::vector<std::string>& properties) {
    Send(CSMyRank{leaderBoardId, above, below, properties});
}

void ServerLogger::FetchRank(std::int32_t leaderBoardId, const std::optional<std::string>& userId) {
    Send(CSFetchRank{leaderBoardId, userId});
}

void ServerLogger::GetRangeBoard(std::int32_t leaderBoardId, double startScore, bool startScoreInclusive,
                                 double endScore, bool endScoreInclusive, std::int32_t offset,
                                 std::int32_t count, const std::vector<std::string>& properties) {
    Send(CSRangeBoard{leaderBoardId, startScore, startScoreInclusive, endScore, endScoreInclusive, offset,
                      count, properties});
}

void ServerLogger::GetUserInfo(const std::optional<std::string>& userId,
                               const std::vector<std::string>& properties) {
    Send(CSUserInfo{userId, properties});
}

void ServerLogger::Log(std::string_view eventName, const LogKeyValues& parameters) {
    // An odd list is refused whole here, unlike in UpdateProperty, so TextPairs never has to drop
    // a last key for this caller.
    if (parameters.empty() || parameters.size() % 2 != 0 || SocketManager() == nullptr) {
        return;
    }
    nlohmann::ordered_json pairs = TextPairs(parameters, "ServerLogger.Log");
    if (pairs.contains("event")) {
        Engine::Log::Warning("ServerLogger.Log: the key \"event\" is replaced by the event name");
    }
    // Written after the pairs, so the event name wins over a caller's own "event" value.
    // Log("win", {"level", 3}) sends level with the text of 3, then event as "win".
    pairs["event"] = std::string(eventName);
    Send(Events::LOG, pairs);
}

void ServerLogger::LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                                const LogKeyValues& otherParameters) {
    LogKeyValues list{std::string("source"),   std::string(source),      std::string("revenue"), revenue,
                      std::string("currency"), std::string(currencyCode)};
    // The caller's pairs come last, so a repeated "currency" among them replaces the value given
    // above. The fixed part has six entries; an odd number of extra ones makes the whole list odd,
    // and Log then sends nothing.
    list.insert(list.end(), otherParameters.begin(), otherParameters.end());
    Log("ad_revenue", list);
}

void ServerLogger::LogIAP(std::string_view productId, double revenue, std::string_view currencyCode,
                          std::string_view receipt, const LogKeyValues& otherParameters) {
    LogKeyValues list{std::string("product_id"), std::string(productId)};
    // The fixed part has eight entries with the receipt and six without, so whether Log accepts
    // the list depends only on the extra parameters being even.
    if (!receipt.empty() || !otherParameters.empty()) {
        list.insert(list.end(), {std::string("receipt"), std::string(receipt)});
    }
    list.insert(list.end(),
                {std::string("revenue"), revenue, std::string("currency"), std::string(currencyCode)});
    list.insert(list.end(), otherParameters.begin(), otherParameters.end());
    Log("in_app_purchase", list);
}

} // namespace Quorvia
