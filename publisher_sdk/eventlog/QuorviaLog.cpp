/*
 * Sends events and player properties to the log server as GET requests that carry their data in
 * the URL. OnCreated collects the address, client id, token and version, then SessionStart asks
 * for a session. Until one is granted, LogEvent and SendProperties put finished URLs in
 * _pendingRequests; the grant starts ProcessPending, which sends them one at a time. Direct sends
 * that fail join the same queue. Request performs the HTTP calls and hands its caller parsed JSON
 * or nothing. Once _disableLog is set, Log, SessionStart and the queue stop.
 */
#include "publisher_sdk/eventlog/QuorviaLog.h"

#include <charconv>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/http/UrlEscape.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Waits.h"
#include "publisher_sdk/core/AppUtils.h"
#include "publisher_sdk/core/QuorviaConfig.h"
#include "publisher_sdk/core/QuorviaSdk.h"

namespace Quorvia {
namespace {

Engine::Handle<QuorviaLog>& InstanceHandle() {
    static Engine::Handle<QuorviaLog> s_instance;
    return s_instance;
}

// Kept outside the client so they can be set before it exists. OnCreated reads BaseUrl and
// HttpClientFactory once, so those two must be set before Init; the queue and redirect limits are
// read at each use.
QuorviaLogSettings& SettingsStore() {
    static QuorviaLogSettings s_settings;
    return s_settings;
}

// Shortest text that reads back to the same number, always with '.', never locale-dependent.
template <class T>
std::string NumberText(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string ItemText(std::int32_t value) {
    return std::to_string(value);
}
std::string ItemText(std::int64_t value) {
    return std::to_string(value);
}
std::string ItemText(float value) {
    return NumberText(value);
}
std::string ItemText(double value) {
    return NumberText(value);
}
std::string ItemText(bool value) {
    return value ? "True" : "False";
}
std::string ItemText(const std::string& value) {
    return Engine::UrlEscape(value);
}

// Puts the tag once in front and ';' between items: "_I" with 1, 2, 3 gives "_I1;2;3", and an
// empty list gives the tag alone.
template <class T>
std::string JoinItems(std::string_view tag, const std::vector<T>& items) {
    std::string text(tag);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += ';';
        }
        if constexpr (std::is_same_v<T, bool>) {
            text += ItemText(static_cast<bool>(items[i]));
        } else {
            text += ItemText(items[i]);
        }
    }
    return text;
}

// A text key stays unescaped here because BuildParams escapes it later; ConvertValue would escape
// it a first time too early. A key of another type becomes its tagged text, so the number 5 reads
// "_i5".
std::string KeyText(const LogValue& key) {
    if (const auto* text = std::get_if<std::string>(&key)) {
        return *text;
    }
    return QuorviaLog::ConvertValue(key);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && text.substr(0, prefix.size()) == prefix;
}

} // namespace

QuorviaLog* QuorviaLog::Instance() {
    return InstanceHandle().Get();
}

void QuorviaLog::Init() {
    Engine::World& world = Engine::World::Current();
    world.CreateObject("QuorviaLog").AddComponent<QuorviaLog>();
}

void QuorviaLog::Log(std::string_view eventName, const LogKeyValues& keyValues) {
    QuorviaLog* instance = Instance();
    // With no client or with logging disabled the event is dropped; a client that merely has no
    // session yet queues it instead.
    if (instance == nullptr || instance->_disableLog) {
        return;
    }
    instance->LogEvent(eventName, keyValues);
}

void QuorviaLog::SetProperties(const LogKeyValues& keyValues) {
    if (QuorviaLog* instance = Instance()) {
        instance->SendProperties(keyValues);
    }
}

void QuorviaLog::SetSettings(QuorviaLogSettings settings) {
    SettingsStore() = std::move(settings);
}

const QuorviaLogSettings& QuorviaLog::Settings() {
    return SettingsStore();
}

void QuorviaLog::OnCreated() {
    InstanceHandle() = this;
    GetWorld().MarkPersistent(GetSceneObject());
    _platform = PLATFORM;
    const QuorviaLogSettings& settings = Settings();
    _baseUrl = settings.BaseUrl;
    _http = settings.HttpClientFactory
                ? settings.HttpClientFactory(GetWorld())
                : std::make_shared<Engine::CurlHttpClient>(GetWorld().GetMainThreadQueueWeak());
    LoadClientId();
    // Without the packaged asset this is the default token, "test", so the client still starts.
    _appToken = QuorviaConfig::ConfigOrDefaults().AppToken();
    _appVersion = AppUtils::ComputeAppVersion(AppUtils::AppVersionText(), QuorviaSdk::AbTestId());
    // Comes last because the session request uses the address, transport, client id, token and
    // version set above.
    if (_autoStart) {
        SessionStart();
    }
}

void QuorviaLog::OnDestroyed() {
    // Dropping the transport aborts its requests: no reply reaches a destroyed client.
    _http.reset();
}

void QuorviaLog::LoadClientId() {
    Engine::PreferenceStore& preferences = Engine::Preferences::Store();
    _clientId = preferences.GetString(CLIENT_ID, "");
    if (!_clientId.empty()) {
        return;
    }
    const std::string_view alphabet(CHARS);
    _clientId.reserve(CLIENT_ID_LENGTH);
    for (std::int32_t i = 0; i < CLIENT_ID_LENGTH; ++i) {
        // Relies on Range leaving out its upper bound, since an index equal to size() would lie
        // past the last character.
        _clientId.push_back(
            alphabet[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(alphabet.size())))]);
    }
    preferences.SetString(CLIENT_ID, _clientId);
    // Made once per installation: it goes to disk at once, so a killed first run does not lose it.
    Engine::Preferences::Save();
}

void QuorviaLog::Verbose(std::string_view message) const {
    if (IsVerbose()) {
        Engine::Log::Message(message);
    }
}

std::string QuorviaLog::PathSegment(std::string_view text) const {
    return Engine::UrlEscape(text);
}

void QuorviaLog::SessionStart() {
    // Turns a late call into a no-op, such as a delayed retry that fires after a session was
    // granted.
    if (!_sessionId.empty() || _disableLog) {
        return;
    }
    // The values carry the "_i" tag that ConvertValue gives an int32, so version 105 reads
    // "version=_i105". The path holds its own '?', which is why BuildUrl gets no parameters.
    const std::string path = "session_start/" + PathSegment(_appToken) + "/" + PathSegment(_clientId) +
                             "?version=_i" + std::to_string(_appVersion) + "&platform=_i" +
                             std::to_string(_platform);
    Request(BuildUrl(_baseUrl, path, {}),
            [this](const std::optional<nlohmann::json>& reply) { OnSessionReply(reply); });
}

// Ends in one of four ways: logging is disabled, a redirect is followed at once, a session id is
// stored and the queue starts, or a retry is scheduled. The last covers no reply, an unreadable
// one, a refused redirect, an empty session id and an unknown status.
void QuorviaLog::OnSessionReply(const std::optional<nlohmann::json>& reply) {
    std::optional<SessionStartResponse> response;
    if (reply) {
        try {
            response = SessionStartResponse::FromJson(*reply);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Quorvia log: unreadable session reply: ") + error.what());
        }
    }
    if (response && response->status == SessionStartResponse::STATUS_DISABLE_LOG) {
        _disableLog = true;
        Engine::Log::Message("Quorvia log disabled");
        return;
    }
    if (response && response->status == SessionStartResponse::STATUS_REDIRECT) {
        if (AcceptRedirect(response->baseUrl)) {
            ++_consecutiveRedirects;
            _baseUrl = response->baseUrl;
            SessionStart();
            return;
        }
        response.reset();
    } else if (response && response->status == SessionStartResponse::STATUS_OK) {
        if (!response->sessionId.empty()) {
            _consecutiveRedirects = 0;
            _sessionId = response->sessionId;
            Verbose("sessionId: " + _sessionId);
            ProcessPending();
            return;
        }
        Engine::Log::Warning("Quorvia log: the session reply grants no session id; retrying later");
    }
    // The delayed retry gets a full redirect allowance again and goes to the last accepted
    // address.
    _consecutiveRedirects = 0;
    CallAfter(SESSION_START_RETRY_TIME, &QuorviaLog::SessionStart);
}

bool QuorviaLog::AcceptRedirect(const std::string& baseUrl) const {
    const QuorviaLogSettings& settings = Settings();
    // With a limit of 3, redirects are accepted at counts 0, 1 and 2 and the fourth in a row is
    // refused, so servers that point at each other cannot cause an endless chain of immediate
    // requests.
    if (_consecutiveRedirects >= settings.MaxConsecutiveRedirects) {
        Engine::Log::Warning("Quorvia log: too many redirects in a row; retrying later");
        return false;
    }
    const bool secure = StartsWith(baseUrl, "https://");
    const bool allowedPlain = settings.AllowPlainHttpRedirect && StartsWith(baseUrl, "http://");
    if (!secure && !allowedPlain) {
        Engine::Log::Warning("Quorvia log: ignoring a redirect to an address that is not absolute https");
        return false;
    }
    return true;
}

void QuorviaLog::LogEvent(std::string_view eventName, const LogKeyValues& keyValues) {
    const std::string path =
        "log/" + PathSegment(_appToken) + "/" + PathSegment(_clientId) + "/" + PathSegment(eventName);
    // Built before the session check, so the queue keeps only the finished URL and not the
    // key/value list.
    const std::string url = BuildUrl(_baseUrl, path, ToParameters(keyValues));
    if (_sessionId.empty()) {
        Verbose("add queue: " + url);
        // Starts at 0 because nothing was sent yet; the failure branch below queues with 1, since
        // its direct send already counts as a failed try.
        Enqueue({url, 0}, false);
        return;
    }
    Request(url, [this, url](const std::optional<nlohmann::json>& reply) {
        std::optional<Response> response;
        if (reply) {
            try {
                response = Response::FromJson(*reply);
            } catch (const std::exception& error) {
                Engine::Log::Error(std::string("Quorvia log: unreadable event reply: ") + error.what());
            }
        }
        if (!response) {
            Enqueue({url, 1}, false);
            ProcessPending();
            return;
        }
        // Other status values count as delivered; the event is not sent again.
        if (response->status == SessionStartResponse::STATUS_DISABLE_LOG) {
            _disableLog = true;
            Engine::Log::Message("Quorvia log disabled");
        }
    });
}

void QuorviaLog::SendProperties(const LogKeyValues& keyValues) {
    const std::string path = "set/" + PathSegment(_appToken) + "/" + PathSegment(_clientId);
    const std::string url = BuildUrl(_baseUrl, path, ToParameters(keyValues));
    if (_sessionId.empty()) {
        Verbose("add queue: " + url);
        Enqueue({url, 0}, false);
        return;
    }
    Request(url, [this, url](const std::optional<nlohmann::json>& reply) {
        if (!reply) {
            Enqueue({url, 1}, false);
            ProcessPending();
        }
    });
}

void QuorviaLog::ReadProperties(
    std::function<void(const std::optional<Response>&, const nlohmann::json*)> done,
    const std::vector<std::string>& keys) {
    // A read is not queued: without a session the caller is told at once, through a response with
    // status 1 and no JSON.
    if (_sessionId.empty()) {
        if (done) {
            Response response;
            response.status = 1;
            response.message = "Session null. Call Start first";
            done(response, nullptr);
        }
        return;
    }
    // done is not called in this case, so a caller must not wait for it.
    if (keys.empty()) {
        Verbose("Empty keys. Ignore request!");
        return;
    }
    const std::string path = "get/" + PathSegment(_appToken) + "/" + PathSegment(_clientId);
    const std::string url = BuildUrl(_baseUrl, path, {{"keys", LogValue(keys)}});
    Request(url, [done = std::move(done)](const std::optional<nlohmann::json>& reply) {
        if (!done) {
            return;
        }
        if (!reply) {
            done(std::nullopt, nullptr);
            return;
        }
        try {
            const Response response = Response::FromJson(*reply);
            // The JSON pointer refers to the reply and is valid only during this call; done must
            // copy what it wants to keep.
            done(response, &*reply);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("Quorvia log: unreadable properties reply: ") + error.what());
            done(std::nullopt, nullptr);
        }
    });
}

void QuorviaLog::Enqueue(UrlEntry entry, bool atFront) {
    const std::size_t limit = Settings().MaxQueueLength;
    // A limit of 0 means no limit. With a limit of 2 and a, b waiting, adding c at the back leaves
    // b, c.
    if (limit > 0 && _pendingRequests.size() >= limit) {
        Engine::Log::Warning("Quorvia log: the queue is full; dropping its oldest request");
        _pendingRequests.pop_front();
    }
    if (atFront) {
        _pendingRequests.push_front(std::move(entry));
    } else {
        _pendingRequests.push_back(std::move(entry));
    }
}

// Sends the front entry and, once it is answered, calls itself for the next. _processPending is up
// while a queued request is in flight, so only one of them runs at a time.
void QuorviaLog::ProcessPending() {
    if (_processPending || _disableLog) {
        return;
    }
    Verbose("queue: " + std::to_string(_pendingRequests.size()));
    if (_pendingRequests.empty()) {
        return;
    }
    UrlEntry entry = std::move(_pendingRequests.front());
    _pendingRequests.pop_front();
    _processPending = true;
    // A copy, because the callback takes over entry in the same call that needs the URL.
    const std::string url = entry.url;
    Request(url, [this, entry = std::move(entry)](const std::optional<nlohmann::json>& reply) mutable {
        // Lowered first, or the ProcessPending calls below would return at their guard and the
        // queue would stall.
        _processPending = false;
        bool answered = false;
        if (reply) {
            try {
                Response::FromJson(*reply);
                answered = true;
            } catch (const std::exception& error) {
                Engine::Log::Error(std::string("Quorvia log: unreadable queued reply: ") + error.what());
            }
        }
        if (answered) {
            ProcessPending();
            return;
        }
        ++entry.retryCount;
        // With MAX_LOG_RETRIES at 3, an entry queued at 0 is put back after failures 1, 2 and 3;
        // the fourth makes the count 4 and the entry is dropped. It goes back to the front, ahead
        // of the entries still waiting.
        if (entry.retryCount <= MAX_LOG_RETRIES) {
            Enqueue(std::move(entry), true);
            CallAfter(LOG_RETRY_TIME, &QuorviaLog::ProcessPending);
            return;
        }
        Verbose("discard log: " + entry.url);
        ProcessPending();
    });
}

// Calls done with parsed JSON, or with nullopt when there was no reply, the HTTP status was not a
// success or the body was not JSON. It does not call done once the client is destroyed.
void QuorviaLog::Request(const std::string& url, ReplyCallback done) {
    Verbose(url);
    Engine::HttpRequest request;
    request.Url = url;
    // The callers' callbacks capture a bare this, so the handle must be checked before done may
    // run.
    const Engine::Handle<QuorviaLog> self(this);
    _http->Get(std::move(request), [self, done = std::move(done)](const Engine::HttpResponse& response) {
        QuorviaLog* client = self.Get();
        if (client == nullptr) {
            return;
        }
        if (!response.IsSuccess()) {
            if (response.Outcome == Engine::HttpOutcome::Completed) {
                client->Verbose("Quorvia log: HTTP status " + std::to_string(response.StatusCode));
            } else {
                client->Verbose("Quorvia log: no reply: " + response.Error);
            }
            done(std::nullopt);
            return;
        }
        client->Verbose(response.Body);
        // The false argument makes parse return a discarded value instead of throwing inside the
        // transport's callback.
        nlohmann::json json = nlohmann::json::parse(response.Body, nullptr, false);
        if (json.is_discarded()) {
            Engine::Log::Error("Quorvia log: the reply is not valid JSON");
            done(std::nullopt);
            return;
        }
        done(json);
    });
}

void QuorviaLog::CallAfter(std::int32_t seconds, void (QuorviaLog::*action)()) {
    DelayedCall(seconds, action).Forget();
}

Engine::Task<> QuorviaLog::DelayedCall(std::int32_t seconds, void (QuorviaLog::*action)()) {
    // Destroying the component cancels the delay, so action is not called on a dead object.
    const Engine::CancellationToken token = Engine::GetCancellationTokenOnDestroy(*this);
    co_await Engine::Delay(static_cast<double>(seconds), Engine::DelayType::Scaled, token);
    (this->*action)();
}

// Puts a '/' between base and path, so the base should not end in one. The path must arrive
// already escaped; only the parameters are escaped on the way through here.
std::string QuorviaLog::BuildUrl(std::string_view baseUrl, std::string_view path,
                                 const LogParameters& parameters) {
    std::string url(baseUrl);
    url += '/';
    url += path;
    const std::string query = BuildParams(parameters);
    if (!query.empty()) {
        url += '?';
        url += query;
    }
    return url;
}

// Level 3 and win true give "level=_i3&win=_bTrue"; an empty list gives an empty string, which
// tells BuildUrl to leave out the '?'.
std::string QuorviaLog::BuildParams(const LogParameters& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        if (!query.empty()) {
            query += '&';
        }
        query += Engine::UrlEscape(key);
        query += '=';
        query += ConvertValue(value);
    }
    return query;
}

std::string QuorviaLog::ConvertValue(const LogValue& value) {
    return std::visit(
        [](const auto& item) -> std::string {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                return "_i" + ItemText(item);
            } else if constexpr (std::is_same_v<T, float>) {
                return "_f" + ItemText(item);
            } else if constexpr (std::is_same_v<T, bool>) {
                return "_b" + ItemText(item);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return "_l" + ItemText(item);
            } else if constexpr (std::is_same_v<T, double>) {
                return "_d" + ItemText(item);
            } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
                return JoinItems("_I", item);
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                return JoinItems("_F", item);
            } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
                return JoinItems("_B", item);
            } else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
                return JoinItems("_L", item);
            } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                return JoinItems("_D", item);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                return JoinItems("_S", item);
            } else {
                // Only std::string reaches this branch; a type added to LogValue needs its own
                // branch above.
                return Engine::UrlEscape(item);
            }
        },
        value);
}

// The last value of a repeated key wins but keeps the key's first place: "a", 1, "b", 2, "a", 3
// gives a = 3, then b = 2.
LogParameters QuorviaLog::ToParameters(const LogKeyValues& keyValues) {
    LogParameters parameters;
    if (keyValues.size() % 2 != 0) {
        Engine::Log::Warning("Quorvia log: an odd key/value list; its last key has no value and is left out");
    }
    for (std::size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        std::string key = KeyText(keyValues[i]);
        auto found = std::find_if(parameters.begin(), parameters.end(),
                                  [&key](const auto& entry) { return entry.first == key; });
        if (found != parameters.end()) {
            found->second = keyValues[i + 1];
        } else {
            parameters.emplace_back(std::move(key), keyValues[i + 1]);
        }
    }
    return parameters;
}

} // namespace Quorvia
