/*
 * Requests travel from Get through the locked _incoming queue to a worker thread, which alone
 * adds, drives and removes curl transfers, and their results travel back as closures posted to the
 * main-thread queue. The mutex guards just _incoming and _stopping; the transfers live in a map
 * local to Run and need no lock. curl_multi_wakeup links the two sides by ending the worker's wait
 * when there is a new request or a stop. The shared _alive flag outlives the client, so a
 * completion still queued after destruction can tell that it must not run.
 */
#include "engine/http/CurlHttpClient.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include <curl/curl.h>

#include "engine/threading/MainThreadQueue.h"

namespace Engine {
namespace {

// If the initialisation throws, call_once leaves the flag unset, so the next client tries again.
void EnsureCurlGlobalInit() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl failed to initialise");
        }
    });
}

// One transfer's state, owned by the worker from its start to its completion.
struct Transfer {
    HttpCompletion Done;
    std::string Body;
    std::size_t MaxBodyBytes = 0;
    bool BodyTooLarge = false;
    // curl writes here during the transfer, so the buffer has to live as long as the easy handle.
    char ErrorBuffer[CURL_ERROR_SIZE] = {};
};

// Returning fewer bytes than were offered makes curl abort the transfer; the flag lets ResponseOf
// name the cause. With a limit of 1048576 and 1048000 bytes stored, a chunk of 1000 is refused
// whole.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->Body.size() + bytes > transfer->MaxBodyBytes) {
        transfer->BodyTooLarge = true;
        return 0;
    }
    transfer->Body.append(data, bytes);
    return bytes;
}

bool IsHttps(const std::string& url) {
    return url.size() >= 8 && (url.compare(0, 8, "https://") == 0 || url.compare(0, 8, "HTTPS://") == 0);
}

// curl keeps the address of `transfer` in several options, so the object must not move or die
// before the handle is cleaned up. The URL and CA path are copied by curl, so the request itself
// may go away after this call.
CURL* MakeEasy(const HttpRequest& request, const CurlHttpClientSettings& settings, Transfer& transfer) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        return nullptr;
    }
    const auto timeout = request.Timeout.count() > 0 ? request.Timeout : settings.Timeout;
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Without this, curl may use signals for time-outs, which does not suit a worker thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // An https request stays on https through its redirects.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(request.Url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, settings.MaxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings.MaxRedirects));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.ConnectTimeout.count()));
    if (!settings.CaFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.CaFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.ErrorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    return easy;
}

// Any HTTP status counts as Completed, so a 404 arrives with its body. On failure the status stays
// 0 and a partly received body is not passed on.
HttpResponse ResponseOf(CURL* easy, CURLcode code, Transfer& transfer) {
    HttpResponse response;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.Outcome = HttpOutcome::Completed;
        response.StatusCode = status;
        response.Body = std::move(transfer.Body);
        return response;
    }
    response.Outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed;
    // This is tested first because curl itself reports just a generic write error for an oversized
    // body.
    if (transfer.BodyTooLarge) {
        response.Error = "the reply body is larger than the limit";
    } else {
        // The error buffer names hosts and ports at most, never the request's path or query.
        response.Error = transfer.ErrorBuffer[0] != '\0' ? transfer.ErrorBuffer : curl_easy_strerror(code);
    }
    return response;
}

} // namespace

CurlHttpClient::CurlHttpClient(std::weak_ptr<MainThreadQueue> queue, CurlHttpClientSettings settings)
    : _queue(std::move(queue)), _settings(std::move(settings)), _alive(std::make_shared<bool>(true)) {
    EnsureCurlGlobalInit();
    _multi = curl_multi_init();
    if (_multi == nullptr) {
        throw std::runtime_error("libcurl could not create a transfer set");
    }
    // The worker starts last, since Run uses _multi and the other members at once.
    _worker = std::thread([this] { Run(); });
}

// _alive is a plain bool with no lock, so the client has to be destroyed on the thread that runs
// the posted completions.
CurlHttpClient::~CurlHttpClient() {
    *_alive = false;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // The wakeup spares the join a wait of up to a second in the worker's poll.
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
    // The worker must have ended before the multi handle is freed, as it detaches its remaining
    // transfers on the way out.
    _worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void CurlHttpClient::Get(HttpRequest request, HttpCompletion done) {
    {
        std::lock_guard lock(_mutex);
        _incoming.push_back({std::move(request), std::move(done)});
    }
    // This is the one multi call that curl allows from another thread while the worker uses the
    // handle.
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
}

// Runs on the worker. The closure takes its own copy of _alive, because `this` may be gone by the
// time the queue runs it.
void CurlHttpClient::Deliver(HttpCompletion done, HttpResponse response) {
    const std::shared_ptr<MainThreadQueue> queue = _queue.lock();
    if (!queue || !done) {
        return;
    }
    queue->Post([alive = _alive, done = std::move(done), response = std::move(response)] {
        if (*alive) {
            done(response);
        }
    });
}

void CurlHttpClient::Run() {
    auto* multi = static_cast<CURLM*>(_multi);
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    for (;;) {
        std::deque<Pending> started;
        {
            std::lock_guard lock(_mutex);
            if (_stopping) {
                break;
            }
            // Swapping the whole queue out keeps the lock short, so Get never waits for curl work.
            started.swap(_incoming);
        }
        for (Pending& pending : started) {
            // Heap allocation keeps the address given to curl stable when the pointer moves into
            // the map.
            auto transfer = std::make_unique<Transfer>();
            transfer->Done = std::move(pending.Done);
            transfer->MaxBodyBytes = _settings.MaxBodyBytes;
            CURL* easy = MakeEasy(pending.Request, _settings, *transfer);
            if (easy == nullptr || curl_multi_add_handle(multi, easy) != CURLM_OK) {
                if (easy != nullptr) {
                    curl_easy_cleanup(easy);
                }
                HttpResponse failure;
                // The outcome needs no setting, as a new HttpResponse starts as Failed.
                failure.Error = "the request could not be started";
                Deliver(std::move(transfer->Done), std::move(failure));
                continue;
            }
            transfers.emplace(easy, std::move(transfer));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // The handle and result are copied first because removing the handle invalidates the
            // message.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            auto found = transfers.find(easy);
            curl_multi_remove_handle(multi, easy);
            if (found != transfers.end()) {
                HttpResponse response = ResponseOf(easy, code, *found->second);
                Deliver(std::move(found->second->Done), std::move(response));
                transfers.erase(found);
            }
            // Cleanup comes after ResponseOf, which still reads the status from the handle.
            curl_easy_cleanup(easy);
        }
        // Sleeps until a socket is ready, a curl timer is due, a wakeup arrives or a second
        // passes. A wakeup sent before this call makes it return at once, so a request queued
        // meanwhile is not left waiting.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Aborted on destruction: nothing is delivered.
    for (auto& [easy, transfer] : transfers) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
}

} // namespace Engine
