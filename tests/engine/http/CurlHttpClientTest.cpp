/*
 * Runs CurlHttpClient against real servers on 127.0.0.1. A request's answer is posted to the
 * MainThreadQueue, and its callback runs only when the test thread calls RunPending(), so tests
 * must pump the queue to see a result. That lets callbacks write to plain locals without locking.
 * The tests cover statuses, failures, time-outs, requests running side by side, destruction with
 * work pending, and redirects.
 */
#include "engine/http/CurlHttpClient.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/threading/MainThreadQueue.h"
#include "tests/engine/http/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;

class CurlHttpClientTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine::CurlHttpClient> MakeClient(Engine::CurlHttpClientSettings settings = {}) {
        return std::make_unique<Engine::CurlHttpClient>(_queue, settings);
    }

    // Runs the main-thread queue until the condition holds; a generous limit only guards a hang.
    template <class Condition>
    bool PumpUntil(Condition condition) {
        // The steady clock keeps the limit unaffected by changes to the system time.
        const auto limit = std::chrono::steady_clock::now() + 15s;
        while (!condition()) {
            // On a time-out the result is false, so callers wrap the call in ASSERT_TRUE to stop
            // the test there.
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
            _queue->RunPending();
        }
        return true;
    }

    // Turns the callback interface into a blocking call. The optional stays empty if no completion
    // ran within PumpUntil's limit, which differs from a response that reports a failure; hence
    // callers assert it before reading it.
    std::optional<Engine::HttpResponse> GetAndWait(Engine::CurlHttpClient& client,
                                                   Engine::HttpRequest request) {
        std::optional<Engine::HttpResponse> result;
        client.Get(std::move(request),
                   [&result](const Engine::HttpResponse& response) { result = response; });
        PumpUntil([&] { return result.has_value(); });
        return result;
    }

    // Shared with each client, and kept by the fixture so that a test can still run the queue
    // after its client is gone.
    std::shared_ptr<Engine::MainThreadQueue> _queue = std::make_shared<Engine::MainThreadQueue>();
};

TEST_F(CurlHttpClientTest, AnswersReachTheMainThreadQueueWithStatusAndBody) {
    LocalHttpServer server([](const std::string& target) {
        return target == "/missing" ? LocalHttpReply{500, "oops", false}
                                    : LocalHttpReply{200, "{\"status\":0}", false};
    });
    auto client = MakeClient();

    bool called = false;
    client->Get({server.Url("/log/T/C/ev?a=_i1&b=x%20y"), {}},
                [&called](const Engine::HttpResponse&) { called = true; });
    // Never inside the call: only the main-thread queue runs completions.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(called);
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    // The server records the target undecoded, so this shows that the client neither decodes nor
    // re-escapes "%20".
    EXPECT_EQ(server.Targets().at(0), "/log/T/C/ev?a=_i1&b=x%20y");

    const auto ok = GetAndWait(*client, {server.Url("/ok"), {}});
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->IsSuccess());
    EXPECT_EQ(ok->StatusCode, 200);
    EXPECT_EQ(ok->Body, "{\"status\":0}");

    const auto failed = GetAndWait(*client, {server.Url("/missing"), {}});
    ASSERT_TRUE(failed);
    // An error status is still an answer: Outcome is Completed, and only IsSuccess() turns false
    // for the 500.
    EXPECT_EQ(failed->Outcome, Engine::HttpOutcome::Completed);
    EXPECT_EQ(failed->StatusCode, 500);
    EXPECT_FALSE(failed->IsSuccess());
}

TEST_F(CurlHttpClientTest, NoAnswerIsAFailureOrATimeOut) {
    int refusedPort = 0;
    {
        // Binding a free port and closing the server again yields a port number where nobody
        // listens, so the connection is refused.
        LocalHttpServer closed;
        refusedPort = closed.Port();
    }
    // The third field stalls the reply, so this server takes the request but sends nothing until
    // Release() or its destruction.
    LocalHttpServer stalled([](const std::string&) { return LocalHttpReply{200, "{}", true}; });
    LocalHttpServer large([](const std::string&) {
        return LocalHttpReply{200, std::string(4096, 'x'), false};
    });
    Engine::CurlHttpClientSettings settings;
    // The large server sends 4096 bytes, four times this limit, so its reply must fail although
    // its status is 200.
    settings.MaxBodyBytes = 1024;
    auto client = MakeClient(settings);

    const auto refused = GetAndWait(*client, {"http://127.0.0.1:" + std::to_string(refusedPort) + "/", {}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Outcome, Engine::HttpOutcome::Failed);
    EXPECT_FALSE(refused->Error.empty());

    // The second field is this request's own time-out, far below the 15 seconds PumpUntil waits,
    // so the client gives up first.
    const auto timedOut = GetAndWait(*client, {stalled.Url("/slow"), 300ms});
    ASSERT_TRUE(timedOut);
    EXPECT_EQ(timedOut->Outcome, Engine::HttpOutcome::TimedOut);
    EXPECT_FALSE(timedOut->IsSuccess());

    const auto oversized = GetAndWait(*client, {large.Url("/big"), {}});
    ASSERT_TRUE(oversized);
    EXPECT_EQ(oversized->Outcome, Engine::HttpOutcome::Failed);

    // Even a URL that cannot be requested reports through the callback, with no exception for the
    // caller to catch.
    const auto malformed = GetAndWait(*client, {"not a url", {}});
    ASSERT_TRUE(malformed);
    EXPECT_EQ(malformed->Outcome, Engine::HttpOutcome::Failed);
    stalled.Release();
}

TEST_F(CurlHttpClientTest, AStalledRequestDoesNotHoldBackOthers) {
    LocalHttpServer server([](const std::string& target) {
        // The body echoes the target, so the order of the bodies shows which request finished
        // first.
        return LocalHttpReply{200, target, target == "/slow"};
    });
    auto client = MakeClient();
    std::vector<std::string> order;
    client->Get({server.Url("/slow"), {}},
                [&order](const Engine::HttpResponse& r) { order.push_back(r.Body); });
    client->Get({server.Url("/fast"), {}},
                [&order](const Engine::HttpResponse& r) { order.push_back(r.Body); });
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 1; }));
    EXPECT_EQ(order[0], "/fast");
    // The slow request may still be on its way to the server; release it only once it waits there.
    ASSERT_TRUE(PumpUntil([&] {
        const auto targets = server.Targets();
        return std::find(targets.begin(), targets.end(), "/slow") != targets.end();
    }));
    server.Release();
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order[1], "/slow");
}

TEST_F(CurlHttpClientTest, DestroyingTheClientDropsItsCompletions) {
    LocalHttpServer server([](const std::string& target) {
        return LocalHttpReply{200, "{}", target == "/slow"};
    });
    auto client = MakeClient();
    int calls = 0;
    client->Get({server.Url("/fast"), {}}, [&calls](const Engine::HttpResponse&) { ++calls; });
    client->Get({server.Url("/slow"), {}}, [&calls](const Engine::HttpResponse&) { ++calls; });
    // Wait until the fast answer is posted, then destroy before the queue runs it.
    const auto limit = std::chrono::steady_clock::now() + 15s;
    // This loop must not call RunPending(), as PumpUntil would: the fast completion has to stay
    // queued for the test to mean anything.
    while (_queue->PendingCount() == 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(1ms);
    }
    // Exactly one, because the server is holding back the answer to "/slow".
    ASSERT_EQ(_queue->PendingCount(), 1u);
    client.reset();
    // The completion posted earlier may still be in the queue, but running it must no longer reach
    // the callback.
    _queue->RunPending();
    EXPECT_EQ(calls, 0);
    server.Release();
}

TEST_F(CurlHttpClientTest, RedirectsAreFollowedWithinTheLimit) {
    LocalHttpServer target([](const std::string&) { return LocalHttpReply{200, "landed", false}; });
    httplib::Server hop;
    const int hopPort = hop.bind_to_any_port("127.0.0.1");
    hop.Get(".*", [&target](const httplib::Request& request, httplib::Response& response) {
        // The path holds the number of hops left: "/2" leads to "/1", then "/0", then the target's
        // "/end".
        const int left = std::stoi(request.path.substr(1));
        response.set_redirect(left == 0 ? target.Url("/end") : "/" + std::to_string(left - 1));
    });
    // listen_after_bind() blocks until stop(), so it needs a thread of its own. The loop below
    // waits for it to run, since an earlier stop() could be lost and the join would hang.
    std::thread hopThread([&hop] { hop.listen_after_bind(); });
    while (!hop.is_running()) {
        std::this_thread::sleep_for(1ms);
    }
    Engine::CurlHttpClientSettings settings;
    settings.MaxRedirects = 3;
    auto client = MakeClient(settings);
    const std::string base = "http://127.0.0.1:" + std::to_string(hopPort) + "/";

    // "/2" takes three redirects, exactly the limit, so the request still lands.
    const auto followed = GetAndWait(*client, {base + "2", {}});
    ASSERT_TRUE(followed);
    EXPECT_TRUE(followed->IsSuccess());
    EXPECT_EQ(followed->Body, "landed");

    // "/5" would need six redirects, above the limit of three.
    const auto tooMany = GetAndWait(*client, {base + "5", {}});
    ASSERT_TRUE(tooMany);
    EXPECT_FALSE(tooMany->IsSuccess());
    // The hop server does not limit connections to one request as LocalHttpServer does, so the
    // client goes first and leaves no idle connection for stop() and join() to wait on.
    client.reset();
    hop.stop();
    hopThread.join();
}

} // namespace
