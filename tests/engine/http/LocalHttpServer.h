#pragma once
// A real HTTP server on 127.0.0.1 (an ephemeral port) for tests of HTTP clients. Each GET is recorded
// with its raw target (path and query exactly as sent) and answered by the test's responder, which
// may also hold the answer back until Release() or the server's end, or close without answering.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

struct LocalHttpReply {
    int Status = 200;
    std::string Body = "{}";
    // Holds the answer until Release() or the server stops (a stalled peer).
    bool Stall = false;
};

class LocalHttpServer {
public:
    using Responder = std::function<LocalHttpReply(const std::string& target)>;

    // Port 0 takes a free ephemeral port; a given port is taken again (a peer coming back up).
    explicit LocalHttpServer(Responder responder = {}, int port = 0) : _responder(std::move(responder)) {
        // One request per connection, so stopping never waits for an idle kept-alive client.
        _server.set_keep_alive_max_count(1);
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            LocalHttpReply reply;
            std::unique_lock lock(_mutex);
            // The generation is taken with the target recorded, so a Release() made once the target
            // shows in Targets() always lets this answer go.
            _targets.push_back(request.target);
            const int generation = _releaseGeneration;
            if (_responder) {
                reply = _responder(request.target);
            }
            if (reply.Stall) {
                _released.wait(lock, [&] { return _stopping || _releaseGeneration != generation; });
            }
            lock.unlock();
            response.status = reply.Status;
            response.set_content(reply.Body, "application/json");
        });
        if (port == 0) {
            _port = _server.bind_to_any_port("127.0.0.1");
        } else if (_server.bind_to_port("127.0.0.1", port)) {
            _port = port;
        } else {
            throw std::runtime_error("the test server could not bind its port");
        }
        // Bound before listening: connections made meanwhile wait in the backlog.
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop() before the loop runs would be lost and leave the thread listening.
        while (!_server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LocalHttpServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _released.notify_all();
        _server.stop();
        _thread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    void SetResponder(Responder responder) {
        std::lock_guard lock(_mutex);
        _responder = std::move(responder);
    }
    // The raw targets received so far, in arrival order.
    std::vector<std::string> Targets() const {
        std::lock_guard lock(_mutex);
        return _targets;
    }
    // Lets every stalled answer go.
    void Release() {
        {
            std::lock_guard lock(_mutex);
            ++_releaseGeneration;
        }
        _released.notify_all();
    }

private:
    httplib::Server _server;
    Responder _responder;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<std::string> _targets;
    int _releaseGeneration = 0;
    bool _stopping = false;
    int _port = 0;
    std::thread _thread;
};
