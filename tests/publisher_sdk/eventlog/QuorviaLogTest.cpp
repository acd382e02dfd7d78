/*
 * Runs the event-log client over real HTTP against servers on the local machine. A test gives its
 * server a responder that picks a reply by request path, calls Start to create the client, and
 * then steps frames until the targets recorded by the server, or the client's own state, show the
 * expected progress. Two clocks matter: replies take wall-clock time, while the waits between
 * retries pass only in stepped game time. Tests that loop over cases call Restart first, so each
 * case begins with a new client.
 */
#include "publisher_sdk/eventlog/QuorviaLog.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "publisher_sdk/core/QuorviaSdk.h"
#include "publisher_sdk/eventlog/EventLogStartup.h"
#include "tests/engine/http/LocalHttpServer.h"
#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using namespace std::chrono_literals;
using Quorvia::QuorviaLog;

// Status 0 together with a session id is what opens a session; status 0 alone does not.
const char* const s_granted = R"({"status":0,"sessionId":"S1"})";

// A text shorter than the prefix gives false, since compare cuts the range to the text's length.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A client against real local servers; game time is stepped by hand, replies arrive on their own.
class QuorviaLogTest : public SdkFixture {
protected:
    QuorviaLogTest() {
        // The local servers speak plain HTTP, so redirects between them are followed only with
        // this permission.
        _settings.AllowPlainHttpRedirect = true;
        _settings.HttpClientFactory = [](Engine::World& world) {
            Engine::CurlHttpClientSettings http;
            // Short enough for six stalled attempts, about six seconds, to fit inside the
            // 20-second limit of the pump helpers.
            http.Timeout = 1s;
            return std::make_shared<Engine::CurlHttpClient>(world.GetMainThreadQueueWeak(), http);
        };
        UseToken("T");
    }
    // The settings are static and would carry over into the next test. They are reset only after
    // the world, and the client in it, are gone.
    ~QuorviaLogTest() override {
        _world.reset();
        QuorviaLog::SetSettings({});
    }

    // The token becomes a path segment of the request addresses, as T in /log/T/. It is put into
    // the JSON without escaping, so it must not contain quotes or backslashes.
    void UseToken(const std::string& token) {
        WriteContent("QuorviaSdk/Quorvia.QuorviaConfig",
                     R"({"type": "Quorvia.QuorviaConfig", "fields": {"_appToken": ")" + token + R"("}})");
    }

    // The settings have to be in place before Init, which creates the client. Fetch a new
    // reference through this method after each Restart.
    QuorviaLog& Start(const std::string& baseUrl) {
        _settings.BaseUrl = baseUrl;
        QuorviaLog::SetSettings(_settings);
        QuorviaLog::Init();
        return *QuorviaLog::Instance();
    }

    // Steps frames until the condition holds; the wall-clock limit only guards against a hang.
    template <class Condition>
    bool PumpUntil(Condition condition) {
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            // Gives the server and transfer threads time to work between frames; stepping without
            // a pause would race through game time before a reply could arrive.
            std::this_thread::sleep_for(1ms);
            Step();
        }
        return true;
    }

    // As PumpUntil, with game time running at a third of a second per frame (the waits of retries).
    template <class Condition>
    bool RunGameTimeUntil(Condition condition) {
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
            // Three frames make one second, so a 30-second wait passes in 90 frames.
            Step(1, 1.0f / 3.0f);
        }
        return true;
    }

    // Lets replies that are on their way arrive, before checking that nothing more happened.
    void Settle() {
        // The absence of a request cannot be waited for as a condition, so a fixed span of real
        // time is used. Frames must go on meanwhile, because the client acts on replies as the
        // world is stepped.
        const auto end = std::chrono::steady_clock::now() + 150ms;
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(1ms);
            Step();
        }
    }

    // Rounds up to whole frames: 30 seconds give 90 frames, 0.4 seconds give two. It does not
    // sleep, so a request sent during these frames may still be under way afterwards; follow it
    // with Settle or PumpUntil before reading the server's targets.
    void AdvanceGameTime(float seconds) { Step(static_cast<int>(std::ceil(seconds * 3.0f)), 1.0f / 3.0f); }

    // Counts targets, not occurrences: one that contains the part twice adds one.
    static std::size_t CountWith(const std::vector<std::string>& targets, const std::string& part) {
        return static_cast<std::size_t>(
            std::count_if(targets.begin(), targets.end(),
                          [&part](const std::string& t) { return t.find(part) != std::string::npos; }));
    }

    // Changes take effect only when passed to SetSettings, which Start does. The values survive
    // Restart, so a looped test must set again whatever differs between its cases.
    Quorvia::QuorviaLogSettings _settings;
};

TEST_F(QuorviaLogTest, OpensTheSessionThenSendsQueuedEventsInOrderOneAtATime) {
    LocalHttpServer server([](const std::string& target) {
        if (target.find("session_start") != std::string::npos) {
            return LocalHttpReply{200, s_granted, false};
        }
        // The last field of a reply makes the server hold it back until Release, so here just the
        // reply to the first event stalls.
        return LocalHttpReply{200, R"({"status":0})", target.find("/first") != std::string::npos};
    });
    QuorviaLog& log = Start(server.Url("/log/v1"));
    const std::string clientId = log.ClientId();
    EXPECT_TRUE(std::regex_match(clientId, std::regex("[a-z0-9]{24}"))) << clientId;
    EXPECT_EQ(log.Platform(), 4);

    // No frame has run since Start, so the session cannot have been taken up yet and all three
    // events go to the queue.
    QuorviaLog::Log("first", {"map", 1, "phase", 1});
    QuorviaLog::Log("second", {"item", std::string("Water Balloon")});
    QuorviaLog::Log("third");
    EXPECT_EQ(log.PendingRequests().size(), 3u);

    // The first queued request stalls: the others wait behind it.
    ASSERT_TRUE(PumpUntil([&] { return server.Targets().size() == 2; }));
    Settle();
    EXPECT_EQ(server.Targets().size(), 2u);
    EXPECT_TRUE(log.IsProcessPending());
    EXPECT_EQ(log.SessionId(), "S1");
    // With the reply let go, the second and third events follow, which brings the total to the
    // session start plus three events.
    server.Release();
    ASSERT_TRUE(PumpUntil([&] { return server.Targets().size() == 4; }));
    const std::string prefix = "/log/v1/log/T/" + clientId + "/";
    // Comparing the whole list checks the order as well as the content. The version and platform
    // travel as tagged whole numbers like other parameters.
    EXPECT_EQ(server.Targets(), (std::vector<std::string>{
                                    "/log/v1/session_start/T/" + clientId + "?version=_i7&platform=_i4",
                                    prefix + "first?map=_i1&phase=_i1",
                                    prefix + "second?item=Water%20Balloon",
                                    prefix + "third",
                                }));

    // With the session, an event goes at once.
    QuorviaLog::Log("fourth", {"n", 2});
    ASSERT_TRUE(PumpUntil([&] { return server.Targets().size() == 5; }));
    EXPECT_EQ(server.Targets().back(), prefix + "fourth?n=_i2");

    // The next run keeps the installation's id.
    Restart();
    EXPECT_EQ(Start(server.Url("/log/v1")).ClientId(), clientId);
}

TEST_F(QuorviaLogTest, FollowsAChainOfRedirectsToTheNewBase) {
    // The servers are declared from the end of the chain to its start, because each responder asks
    // the next server for its address. Destruction runs the other way, so no responder outlives
    // the server it refers to.
    LocalHttpServer last([](const std::string&) { return LocalHttpReply{200, s_granted, false}; });
    LocalHttpServer middle([&last](const std::string&) {
        return LocalHttpReply{200, R"({"status":1,"baseUrl":")" + last.Url("/v3") + R"("})", false};
    });
    LocalHttpServer first([&middle](const std::string&) {
        return LocalHttpReply{200, R"({"status":1,"baseUrl":")" + middle.Url("/v2") + R"("})", false};
    });
    QuorviaLog& log = Start(first.Url("/log/v1"));
    ASSERT_TRUE(PumpUntil([&] { return log.SessionId() == "S1"; }));
    // The new base replaces the old one whole, path included: /log/v1 becomes /v2 and then /v3.
    EXPECT_EQ(log.BaseUrl(), last.Url("/v3"));
    QuorviaLog::Log("ev");
    ASSERT_TRUE(PumpUntil([&] { return last.Targets().size() == 2; }));
    EXPECT_TRUE(StartsWith(last.Targets()[0], "/v3/session_start/T/"));
    EXPECT_TRUE(StartsWith(last.Targets()[1], "/v3/log/T/"));
    // One request at each of the earlier servers shows that the event went straight to the new
    // base instead of through the chain again.
    EXPECT_EQ(first.Targets().size(), 1u);
    EXPECT_EQ(middle.Targets().size(), 1u);
}

TEST_F(QuorviaLogTest, UnsafeOrEndlessRedirectsFallBackToTheTimedRetry) {
    // The attempts are the session starts seen before game time is moved on: one when the redirect
    // is refused, and 1 + 5 = 6 when it is followed in a loop.
    const struct {
        const char* Name;
        std::string BaseUrl;
        bool AllowPlainHttp;
        std::size_t AttemptsBeforeRetry;
    } cases[] = {
        {"empty address", "", true, 1},
        {"another scheme", "ftp://127.0.0.1/x", true, 1},
        {"plain http", "http://127.0.0.1:1/x", false, 1},
        // A redirect to itself: followed five times in a row, then left to the timed retry.
        {"loop", "self", true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        LocalHttpServer server;
        const std::string target = c.BaseUrl == "self" ? server.Url("/log/v1") : c.BaseUrl;
        // Set after construction because the looping case needs the server's own address, which is
        // known only once the server exists.
        server.SetResponder([&target](const std::string&) {
            return LocalHttpReply{200, R"({"status":1,"baseUrl":")" + target + R"("})", false};
        });
        _settings.AllowPlainHttpRedirect = c.AllowPlainHttp;
        QuorviaLog& log = Start(server.Url("/log/v1"));
        ASSERT_TRUE(PumpUntil([&] { return server.Targets().size() == c.AttemptsBeforeRetry; }));
        Settle();
        EXPECT_EQ(server.Targets().size(), c.AttemptsBeforeRetry);
        // Whatever address was offered, the client must be back at the configured base, which is
        // where the timed retry goes.
        EXPECT_EQ(log.BaseUrl(), server.Url("/log/v1"));
        AdvanceGameTime(30.0f);
        // Compared with greater-than because one retry can bring several requests: in the loop
        // case it may set off another round of redirects.
        ASSERT_TRUE(PumpUntil([&] { return server.Targets().size() > c.AttemptsBeforeRetry; }));
    }
}

TEST_F(QuorviaLogTest, ADisableReplySwitchesLoggingOffForTheRun) {
    // Status 2 has to work in both places where it can arrive: in the reply to the session start
    // and in the reply to an event.
    for (const bool onSessionStart : {true, false}) {
        SCOPED_TRACE(onSessionStart ? "session start" : "event reply");
        Restart();
        LocalHttpServer server([onSessionStart](const std::string& target) {
            // In the second round the session is granted and the events are answered with status
            // 2.
            const bool session = target.find("session_start") != std::string::npos;
            return LocalHttpReply{200, session && !onSessionStart ? s_granted : R"({"status":2})", false};
        });
        QuorviaLog& log = Start(server.Url("/log/v1"));
        QuorviaLog::Log("queued");
        if (!onSessionStart) {
            ASSERT_TRUE(PumpUntil([&] { return server.Targets().size() == 2; }));
            // The queued event has reached the server, but its reply may not have been handled
            // yet, so this event is logged around the moment of the switch.
            QuorviaLog::Log("immediate");
        }
        ASSERT_TRUE(PumpUntil([&] { return log.IsLogDisabled(); }));
        // How many requests went out before the switch can differ in the second round, so the
        // number is measured rather than fixed.
        const std::size_t sent = server.Targets().size();
        QuorviaLog::Log("after");
        // Long enough for two of the 30-second session retries, so one that was still scheduled
        // would show up as a request.
        AdvanceGameTime(60.0f);
        Settle();
        EXPECT_EQ(server.Targets().size(), sent);
        EXPECT_TRUE(_log.Contains(Engine::LogLevel::Log, "Quorvia log disabled"));
        // Otherwise the next round would find this round's message and pass without writing its
        // own.
        _log.Clear();
    }
}

TEST_F(QuorviaLogTest, AnEventWithoutReplyIsTriedOnceAtOnceAndFiveTimesFromTheQueue) {
    const struct {
        const char* Name;
        LocalHttpReply Reply;
    } failures[] = {
        {"server error", {500, R"({"status":0})", false}},
        {"not JSON", {200, "<html>", false}},
        {"wrong member type", {200, R"({"status":"zero"})", false}},
        {"stalled past the time-out", {200, R"({"status":0})", true}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.Name);
        Restart();
        LocalHttpServer server([&failure](const std::string& target) {
            if (target.find("session_start") != std::string::npos) {
                return LocalHttpReply{200, s_granted, false};
            }
            // An empty object counts as success for an event, so next is done after one attempt.
            return target.find("/next") != std::string::npos ? LocalHttpReply{200, "{}", false}
                                                             : failure.Reply;
        });
        QuorviaLog& log = Start(server.Url("/log/v1"));
        // With the session open, the event is sent directly. Its failure then puts it in the queue
        // for five more attempts: 1 + 5 = 6.
        ASSERT_TRUE(PumpUntil([&] { return log.SessionId() == "S1"; }));
        QuorviaLog::Log("lost");
        QuorviaLog::Log("next");
        // Six arrivals alone would be too early a sign, since the last reply may still be
        // outstanding. The queue must also be empty and no request in progress.
        ASSERT_TRUE(RunGameTimeUntil([&] {
            return CountWith(server.Targets(), "/lost") == 6 && log.PendingRequests().empty() &&
                   !log.IsProcessPending();
        }));
        // Dropped after the fifth retry: more time brings no seventh attempt.
        AdvanceGameTime(30.0f);
        Settle();
        EXPECT_EQ(CountWith(server.Targets(), "/lost"), 6u);
        EXPECT_EQ(CountWith(server.Targets(), "/next"), 1u);
        // Lets go of the replies that the stalled case still holds before the server is destroyed.
        server.Release();
    }
}

TEST_F(QuorviaLogTest, AQueuedEventIsTriedAtMostSixTimesAndTheQueueGoesOn) {
    LocalHttpServer server([](const std::string& target) {
        if (target.find("session_start") != std::string::npos) {
            return LocalHttpReply{200, s_granted, false};
        }
        return target.find("/lost") != std::string::npos ? LocalHttpReply{503, "", false}
                                                         : LocalHttpReply{200, "{}", false};
    });
    // The session is not awaited, so both events start in the queue and neither gets a direct
    // attempt.
    Start(server.Url("/log/v1"));
    QuorviaLog::Log("lost");
    QuorviaLog::Log("kept");
    ASSERT_TRUE(RunGameTimeUntil([&] { return CountWith(server.Targets(), "/kept") == 1; }));
    AdvanceGameTime(30.0f);
    Settle();
    const auto targets = server.Targets();
    // All six attempts come from the queue here, while an event that was first sent directly gets
    // five from it. The total is the same.
    EXPECT_EQ(CountWith(targets, "/lost"), 6u);
    // The kept event waited behind the failing one.
    EXPECT_TRUE(targets.back().find("/kept") != std::string::npos);
}

TEST_F(QuorviaLogTest, ASessionStartWithoutUsableReplyIsRepeatedEveryThirtySeconds) {
    // Opening a server and closing it again yields a port where nothing listens, so connections
    // are refused until the server further down takes that port.
    int refusedPort = 0;
    {
        LocalHttpServer gone;
        refusedPort = gone.Port();
    }
    // The server is down at first: events queue and the start is repeated.
    QuorviaLog& log = Start("http://127.0.0.1:" + std::to_string(refusedPort) + "/log/v1");
    QuorviaLog::Log("a");
    // Each jump in game time has a Settle before it, so that the refusal of one attempt has
    // arrived before the wait for the next is run down.
    Settle();
    AdvanceGameTime(30.0f);
    Settle();
    QuorviaLog::Log("b");
    EXPECT_TRUE(log.SessionId().empty());

    // It comes up granting no id (an empty object reads as status 0): still no session.
    int sessionStarts = 0;
    LocalHttpServer server(
        [&sessionStarts](const std::string& target) {
            if (target.find("session_start") == std::string::npos) {
                return LocalHttpReply{200, "{}", false};
            }
            // The counter is 1 for the first start this server sees, which gets no id, and 2 for
            // the next, which is granted S1.
            return LocalHttpReply{200, ++sessionStarts == 1 ? "{}" : s_granted, false};
        },
        refusedPort);
    AdvanceGameTime(30.0f);
    ASSERT_TRUE(PumpUntil([&] { return server.Targets().size() == 1; }));
    Settle();
    EXPECT_TRUE(log.SessionId().empty());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "no session id"));

    AdvanceGameTime(30.0f);
    // The four are the start without an id, the granted start, and the events a and b. Attempts
    // made while the port was closed reached no server and are not among them.
    ASSERT_TRUE(PumpUntil([&] { return server.Targets().size() == 4; }));
    EXPECT_EQ(log.SessionId(), "S1");
    const auto targets = server.Targets();
    EXPECT_NE(targets[2].find("/log/T/"), std::string::npos);
    // Both events outlasted several failed starts and leave in the order in which they were
    // logged.
    EXPECT_TRUE(targets[2].size() > 2 && targets[2].substr(targets[2].size() - 2) == "/a");
    EXPECT_TRUE(targets[3].substr(targets[3].size() - 2) == "/b");
}

TEST_F(QuorviaLogTest, TheQueueKeepsTheNewestRequestsWithinItsLimit) {
    _settings.MaxQueueLength = 3;
    LocalHttpServer server([](const std::string& target) {
        // Holding back the session's reply keeps the session closed, so each event has to stay in
        // the queue.
        return LocalHttpReply{200, s_granted, target.find("session_start") != std::string::npos};
    });
    QuorviaLog& log = Start(server.Url("/log/v1"));
    for (const char* name : {"e1", "e2", "e3", "e4", "e5"}) {
        QuorviaLog::Log(name);
    }
    // Must stop the test on failure, because front is not allowed on an empty queue.
    ASSERT_EQ(log.PendingRequests().size(), 3u);
    // With room for three, e4 pushes out e1 and e5 pushes out e2, which leaves e3 in front.
    EXPECT_TRUE(log.PendingRequests().front().url.find("/e3") != std::string::npos);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "queue is full"));
    server.Release();
}

TEST_F(QuorviaLogTest, OnlyTheDemoTokenWritesRequestsToTheLog) {
    for (const std::string token : {"demo", "s3cretToken"}) {
        SCOPED_TRACE(token);
        Restart();
        UseToken(token);
        // The demo round writes the very lines that the second round must not find, so they are
        // removed here.
        _log.Clear();
        LocalHttpServer server([](const std::string& target) {
            if (target.find("session_start") != std::string::npos) {
                return LocalHttpReply{200, s_granted, false};
            }
            return LocalHttpReply{500, "no", false};
        });
        QuorviaLog& log = Start(server.Url("/log/v1"));
        QuorviaLog::Log("before");
        // The second attempt follows the failure of the first, so by then the messages about
        // queueing, the session and the failure would have been written.
        ASSERT_TRUE(PumpUntil([&] { return CountWith(server.Targets(), "/before") == 2; }));
        EXPECT_EQ(log.AppToken(), token);
        const bool verbose = token == "demo";
        EXPECT_EQ(_log.Contains(Engine::LogLevel::Log, "add queue: "), verbose);
        EXPECT_EQ(_log.Contains(Engine::LogLevel::Log, "sessionId: S1"), verbose);
        EXPECT_EQ(_log.Contains(Engine::LogLevel::Log, "queue: "), verbose);
        if (!verbose) {
            // Goes beyond the three request messages: no entry of any level may contain the token
            // or the client id, which are both part of the request addresses.
            for (const auto& entry : _log.Entries()) {
                EXPECT_EQ(entry.Message.find(token), std::string::npos) << entry.Message;
                EXPECT_EQ(entry.Message.find(log.ClientId()), std::string::npos) << entry.Message;
            }
        }
    }
}

TEST_F(QuorviaLogTest, PropertiesAreSetAndReadForThisClient) {
    LocalHttpServer server([](const std::string& target) {
        if (target.find("session_start") != std::string::npos) {
            return LocalHttpReply{200, s_granted, false};
        }
        return LocalHttpReply{200, R"({"status":0,"message":"ok","clientData":{"level":"3"}})", false};
    });
    QuorviaLog& log = Start(server.Url("/log/v1"));
    using Reply = std::optional<Quorvia::GetPropertiesResponse<std::map<std::string, std::string>>>;
    std::vector<Reply> replies;
    const auto record = [&replies](const Reply& reply) { replies.push_back(reply); };

    // Without a session the callback runs inside the call itself, with status 1 and a message from
    // the client. No request is sent, as the server's total of three further down confirms.
    QuorviaLog::GetProperties<std::map<std::string, std::string>>(record, {"level"});
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_TRUE(replies[0]);
    EXPECT_EQ(replies[0]->status, 1);
    EXPECT_EQ(replies[0]->message, "Session null. Call Start first");

    ASSERT_TRUE(PumpUntil([&] { return log.SessionId() == "S1"; }));
    // An empty key list brings neither a reply nor a request. The counts awaited below leave room
    // only for the call with two keys and for SetProperties.
    QuorviaLog::GetProperties<std::map<std::string, std::string>>(record, {});
    QuorviaLog::GetProperties<std::map<std::string, std::string>>(record, {"level", "best time"});
    QuorviaLog::SetProperties({"coins", 120});
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 2 && server.Targets().size() == 3; }));
    ASSERT_TRUE(replies[1]);
    EXPECT_EQ(replies[1]->message, "ok");
    EXPECT_EQ(replies[1]->clientData.at("level"), "3");
    const auto targets = server.Targets();
    const std::string client = "/T/" + log.ClientId();
    // The keys form one list of texts, so they share a single _S tag, and the space in the second
    // key is escaped while the separating semicolon is not.
    EXPECT_EQ(CountWith(targets, "/log/v1/get" + client + "?keys=_Slevel;best%20time"), 1u);
    EXPECT_EQ(CountWith(targets, "/log/v1/set" + client + "?coins=_i120"), 1u);
}

TEST_F(QuorviaLogTest, TheSdkStartUpCreatesThePersistentClient) {
    LocalHttpServer server([](const std::string&) { return LocalHttpReply{200, s_granted, false}; });
    // Start is not used here, since it would create the client itself. The settings are stored and
    // the SDK's start-up has to do the rest.
    _settings.BaseUrl = server.Url("/log/v1");
    QuorviaLog::SetSettings(_settings);
    // Adds the event log to the start-up, so it has to come before InitOnStartup.
    Quorvia::InstallEventLogStartup();
    Quorvia::QuorviaSdk::InitOnStartup();
    QuorviaLog* log = QuorviaLog::Instance();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->GetSceneObject().GetName(), "QuorviaLog");
    EXPECT_TRUE(log->GetSceneObject().IsPersistent());
    ASSERT_TRUE(PumpUntil([&] { return log->SessionId() == "S1"; }));
}

} // namespace
