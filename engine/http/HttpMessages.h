#pragma once
// A GET request and its outcome, as the asynchronous HTTP client takes and reports them.
#include <chrono>
#include <string>

namespace Engine {

struct HttpRequest {
    // The complete address, scheme included ("https://host:port/path?query").
    std::string Url;
    // Zero keeps the client's own time-out; otherwise the whole request's limit.
    std::chrono::milliseconds Timeout{0};
};

enum class HttpOutcome {
    // The server answered; StatusCode and Body hold its reply.
    Completed,
    // No answer: refused or broken connection, TLS or certificate failure, a refused redirect, an
    // oversized body.
    Failed,
    // No full answer within the time-out.
    TimedOut,
};

struct HttpResponse {
    HttpOutcome Outcome = HttpOutcome::Failed;
    // The final HTTP status after redirects; 0 without an answer.
    long StatusCode = 0;
    std::string Body;
    // Why there was no answer (the transport's text, never the address); empty when completed.
    std::string Error;

    // True for an answer whose final status is 2xx.
    bool IsSuccess() const {
        return Outcome == HttpOutcome::Completed && StatusCode >= 200 && StatusCode < 300;
    }
};

} // namespace Engine
