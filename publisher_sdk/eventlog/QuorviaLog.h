#pragma once
// The client of the publisher's logging server: a persistent component on the object "QuorviaLog".
// It keeps the installation's random client id, opens a session, and sends each event as one GET
// whose path names the event and whose query carries its key/value pairs as typed texts.
//
// Requests made before the session exists wait in a queue and go one at a time once it does; a
// queued request that gets no reply is tried again after 5 s, at most 5 times. A session start
// without a usable reply is repeated every 30 s. Waits are in scaled game time. A redirect reply
// moves the client to another base address for the run; a disable reply switches it off for the run.
//
// No reply means: no answer, a time-out, a non-2xx status or a body that is not the expected JSON.
// Safety rules of this client: a redirect is followed only to an absolute https address, at most
// QuorviaLogSettings::MaxConsecutiveRedirects times in a row; a session grant without an id counts
// as no reply; keys and path segments are escaped like text values; numbers are written with '.'
// whatever the locale; the queue is bounded. Requests and replies reach the log only in verbose mode
// (the token "demo"), so a real token never does. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "publisher_sdk/eventlog/EventLogResponses.h"
#include "publisher_sdk/eventlog/LogValue.h"
#include "publisher_sdk/eventlog/QuorviaLogSettings.h"
#include "publisher_sdk/eventlog/UrlEntry.h"

namespace Engine {
class IHttpClient;
}

namespace Quorvia {

class QuorviaLog final : public Engine::Component {
    ENGINE_OBJECT_TYPE(QuorviaLog, "Quorvia.QuorviaLog", Engine::Component)
public:
    // Preference key of the installation's client id.
    static constexpr const char* CLIENT_ID = "QuorviaSdk.Log.clientId";
    // Seconds of game time before a failed session start is repeated.
    static constexpr std::int32_t SESSION_START_RETRY_TIME = 30;
    // Retries of a queued request before it is dropped.
    static constexpr std::int32_t MAX_LOG_RETRIES = 5;
    // Seconds of game time before a failed queued request is repeated.
    static constexpr std::int32_t LOG_RETRY_TIME = 5;
    // The client id's alphabet and length.
    static constexpr const char* CHARS = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::int32_t CLIENT_ID_LENGTH = 24;
    // The platform code sent with the session start.
    static constexpr std::int32_t PLATFORM = 4;
    // The token that turns verbose logging on (and the token before the configuration is read).
    static constexpr const char* VERBOSE_TOKEN = "demo";

    // The live client; null before Init() and once it is destroyed.
    static QuorviaLog* Instance();
    // Creates the object "QuorviaLog" with the client; its creation opens the session.
    static void Init();
    // Sends (or queues) one event; nothing when there is no client or the server disabled logging.
    static void Log(std::string_view eventName, const LogKeyValues& keyValues = {});
    // Stores properties of this client on the server; the reply is not examined.
    static void SetProperties(const LogKeyValues& keyValues);
    // Reads properties of this client: `done` gets the reply, none when there was no usable reply, or
    // a local status-1 reply when no session exists yet. An empty key list sends nothing and never
    // calls `done`.
    template <class T>
    static void GetProperties(std::function<void(const std::optional<GetPropertiesResponse<T>>&)> done,
                              const std::vector<std::string>& keys);

    // Replaces the deployment settings; clients created later use them.
    static void SetSettings(QuorviaLogSettings settings);
    static const QuorviaLogSettings& Settings();

    // Opens the session unless one exists (see the class comment).
    void SessionStart();
    // Sends the next queued request unless one is in flight or logging is disabled.
    void ProcessPending();
    // The instance side of Log(): sends now with a session, else queues.
    void LogEvent(std::string_view eventName, const LogKeyValues& keyValues);
    // The instance side of SetProperties().
    void SendProperties(const LogKeyValues& keyValues);
    // The instance side of GetProperties(): `done` gets the reply object, or none.
    void ReadProperties(std::function<void(const std::optional<Response>&, const nlohmann::json*)> done,
                        const std::vector<std::string>& keys);

    // "{base}/{path}?{query}", or "{base}/{path}" when the query is empty.
    static std::string BuildUrl(std::string_view baseUrl, std::string_view path,
                                const LogParameters& parameters);
    // "key=value&..." in the parameters' order, keys escaped; empty for no parameters.
    static std::string BuildParams(const LogParameters& parameters);
    // The typed text of a value: "_i7", "_f1.5", "_bTrue", "_l9", "_d0.25", "_I1;2", ..., escaped text.
    static std::string ConvertValue(const LogValue& value);
    // Pairs a flat key/value list: a repeated key keeps its first place and takes the later value; a
    // last key without a value is dropped with a warning.
    static LogParameters ToParameters(const LogKeyValues& keyValues);

    // State, for the SDK's own diagnostics and tests.
    const std::string& ClientId() const { return _clientId; }
    const std::string& SessionId() const { return _sessionId; }
    const std::string& BaseUrl() const { return _baseUrl; }
    const std::string& AppToken() const { return _appToken; }
    std::int32_t AppVersion() const { return _appVersion; }
    std::int32_t Platform() const { return _platform; }
    bool IsLogDisabled() const { return _disableLog; }
    bool IsProcessPending() const { return _processPending; }
    const std::deque<UrlEntry>& PendingRequests() const { return _pendingRequests; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    using ReplyCallback = std::function<void(const std::optional<nlohmann::json>&)>;

    bool IsVerbose() const { return _appToken == VERBOSE_TOKEN; }
    void Verbose(std::string_view message) const;
    std::string PathSegment(std::string_view text) const;
    void LoadClientId();
    void Enqueue(UrlEntry entry, bool atFront);
    void OnSessionReply(const std::optional<nlohmann::json>& reply);
    bool AcceptRedirect(const std::string& baseUrl) const;
    void Request(const std::string& url, ReplyCallback done);
    void CallAfter(std::int32_t seconds, void (QuorviaLog::*action)());
    Engine::Task<> DelayedCall(std::int32_t seconds, void (QuorviaLog::*action)());

    std::string _baseUrl;
    std::string _sessionId;
    std::string _clientId;
    std::string _appToken = VERBOSE_TOKEN;
    std::int32_t _appVersion = 1;
    std::int32_t _platform = 0;
    bool _autoStart = true;
    bool _processPending = false;
    bool _disableLog = false;
    int _consecutiveRedirects = 0;
    std::deque<UrlEntry> _pendingRequests;
    std::shared_ptr<Engine::IHttpClient> _http;
};

template <class T>
void QuorviaLog::GetProperties(std::function<void(const std::optional<GetPropertiesResponse<T>>&)> done,
                               const std::vector<std::string>& keys) {
    QuorviaLog* instance = Instance();
    if (instance == nullptr) {
        return;
    }
    instance->ReadProperties(
        [done = std::move(done)](const std::optional<Response>& reply, const nlohmann::json* json) {
            if (!done) {
                return;
            }
            if (!reply) {
                done(std::nullopt);
                return;
            }
            GetPropertiesResponse<T> response;
            static_cast<Response&>(response) = *reply;
            if (json != nullptr) {
                const auto data = json->find("clientData");
                if (data != json->end() && !data->is_null()) {
                    try {
                        response.clientData = data->template get<T>();
                    } catch (const nlohmann::json::exception& error) {
                        Engine::Log::Error(std::string("Quorvia log: unreadable client data: ") +
                                           error.what());
                        done(std::nullopt);
                        return;
                    }
                }
            }
            done(response);
        },
        keys);
}

} // namespace Quorvia
