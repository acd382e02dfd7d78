#pragma once
// Deployment settings of the event-log client, fixed for the process before the SDK starts.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class IHttpClient;
class World;
} // namespace Engine

namespace Quorvia {

struct QuorviaLogSettings {
    // The logging server's base address (https, port 8181, path "/log/v1").
    std::string BaseUrl = "https://log.quorvia.net:8181/log/v1";
    // Lets a server redirect the client to a plain-http address; only local test servers need it.
    bool AllowPlainHttpRedirect = false;
    // Redirect replies followed in a row before the session start falls back to its timed retry.
    int MaxConsecutiveRedirects = 5;
    // Queued requests kept at most; the oldest is dropped (logged) to make room.
    std::size_t MaxQueueLength = 1000;
    // Makes the client's HTTP transport; empty = libcurl with its default settings on the world's
    // main-thread queue.
    std::function<std::shared_ptr<Engine::IHttpClient>(Engine::World&)> HttpClientFactory;
};

} // namespace Quorvia
