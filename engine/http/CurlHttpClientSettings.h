#pragma once
// How a CurlHttpClient talks to servers. Certificate and host-name checks are always on; there is
// no setting to turn them off.
#include <chrono>
#include <cstddef>
#include <string>

namespace Engine {

struct CurlHttpClientSettings {
    // Limit of a whole request (connect, redirects, body) unless the request sets its own.
    std::chrono::milliseconds Timeout{20000};
    // Limit of the connection phase.
    std::chrono::milliseconds ConnectTimeout{10000};
    // HTTP 3xx answers followed per request; one more is a failure. An https request never follows
    // a redirect to plain http.
    int MaxRedirects = 3;
    // A larger body fails the request, so a misbehaving peer cannot fill memory.
    std::size_t MaxBodyBytes = 1 << 20;
    // A PEM file of trusted authorities used instead of the system store (a private test authority);
    // empty = the system store.
    std::string CaFile;
};

} // namespace Engine
