#pragma once
// Asynchronous HTTP GET: the call returns at once and the completion runs later on the main thread.
#include <functional>

#include "engine/http/HttpMessages.h"

namespace Engine {

using HttpCompletion = std::function<void(const HttpResponse&)>;

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Starts the request; `done` runs exactly once on the main thread (from the world's main-thread
    // queue), never inside this call, unless the client is destroyed first: then it never runs.
    virtual void Get(HttpRequest request, HttpCompletion done) = 0;
};

} // namespace Engine
