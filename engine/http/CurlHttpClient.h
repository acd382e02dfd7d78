#pragma once
// The HTTP client over libcurl: one worker thread drives every request of this client at once
// (curl's multi interface) and posts each completion to a world's main-thread queue. Only http and
// https are spoken; TLS peers are verified against the system store (plus the settings' CA file).
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/http/CurlHttpClientSettings.h"
#include "engine/http/IHttpClient.h"

namespace Engine {

class MainThreadQueue;

class CurlHttpClient final : public IHttpClient {
public:
    // Completions go to `queue`; once it is gone they are dropped.
    explicit CurlHttpClient(std::weak_ptr<MainThreadQueue> queue, CurlHttpClientSettings settings = {});
    // Aborts the requests in flight and joins the worker; their completions never run, also those
    // already posted but not yet run.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(HttpRequest request, HttpCompletion done) override;

private:
    struct Pending {
        HttpRequest Request;
        HttpCompletion Done;
    };

    void Run();
    void Deliver(HttpCompletion done, HttpResponse response);

    std::weak_ptr<MainThreadQueue> _queue;
    CurlHttpClientSettings _settings;
    // Read by posted completions: false once the client is destroyed.
    std::shared_ptr<bool> _alive;
    std::mutex _mutex;
    std::deque<Pending> _incoming;
    bool _stopping = false;
    void* _multi = nullptr;
    std::thread _worker;
};

} // namespace Engine
