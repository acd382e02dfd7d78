#pragma once
// The local socket event server of the tests (tests/peers/socketio/server.js under Node.js), started
// on a free loopback port for the life of one object; given a certificate and key file, it speaks TLS. Its
// standard input is a pipe: closing it ends the server, so a test that dies never leaves a server behind.
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include <sys/wait.h>

class SocketIoPeer {
public:
    explicit SocketIoPeer(const std::string& certificateFile = "", const std::string& keyFile = "")
        : _secure(!certificateFile.empty()) {
        int input[2];
        int output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0) {
            throw std::runtime_error("cannot make the peer's pipes");
        }
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(output[1], STDOUT_FILENO);
            ::close(input[1]);
            ::close(output[0]);
            const std::string script = std::string(CLASSROOM_SOCKETIO_PEER_DIR) + "/server.js";
            if (certificateFile.empty()) {
                ::execlp("node", "node", script.c_str(), "0", static_cast<char*>(nullptr));
            } else {
                ::execlp("node", "node", script.c_str(), "0", certificateFile.c_str(), keyFile.c_str(),
                         static_cast<char*>(nullptr));
            }
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        _input = input[1];
        FILE* lines = ::fdopen(output[0], "r");
        char line[64] = {};
        int port = 0;
        if (lines == nullptr || std::fgets(line, sizeof line, lines) == nullptr ||
            std::sscanf(line, "PORT %d", &port) != 1) {
            Stop();
            throw std::runtime_error("the socket test peer did not start (run scripts/install-deps.sh)");
        }
        std::fclose(lines);
        _port = port;
    }
    ~SocketIoPeer() { Stop(); }
    SocketIoPeer(const SocketIoPeer&) = delete;
    SocketIoPeer& operator=(const SocketIoPeer&) = delete;

    int Port() const { return _port; }
    // The server's address on `host` (127.0.0.1 unless a test needs another name for it).
    std::string Address(const std::string& host = "127.0.0.1") const {
        return (_secure ? "wss://" : "ws://") + host + ":" + std::to_string(_port) + "/socket.io/";
    }

private:
    void Stop() {
        if (_pid <= 0) {
            return;
        }
        ::close(_input);
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

    bool _secure = false;
    pid_t _pid = -1;
    int _input = -1;
    int _port = 0;
};
