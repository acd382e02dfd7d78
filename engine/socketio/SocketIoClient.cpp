/*
 * Keeps a Socket.IO session over a WebSocket, with the connection run on a network thread and the
 * handlers run through a main-thread queue. Emit encodes a packet into a shared outbox, and the
 * network thread writes it once the namespace is connected. Received text is unwrapped by OnText
 * and OnSocketPacket, then posted as a Deliver call that raises the handlers. Two counters discard
 * late work: the generation marks one connection on the network thread, the epoch marks one run of
 * the client on the main thread. Open starts the thread; Close and the destructor join it.
 */
#include "engine/socketio/SocketIoClient.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <random>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/http/UrlEscape.h"
#include "engine/log/Log.h"
#include "engine/socketio/SocketIoBackoff.h"
#include "engine/socketio/SocketIoPacket.h"
#include "engine/threading/MainThreadQueue.h"

namespace Engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;

namespace {

// The encoder used unless SetEncoder supplies another. Malformed text makes parse throw and valid
// JSON of another kind is refused here, so callers get either an array or an exception.
class JsonEncoder final : public ISocketIoEncoder {
public:
    std::string Encode(const nlohmann::ordered_json& arguments) const override { return arguments.dump(); }
    nlohmann::ordered_json Decode(std::string_view text) const override {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
        if (!json.is_array()) {
            throw std::invalid_argument("packet data is not a JSON array");
        }
        return json;
    }
};

// Lowers ASCII letters only, whatever the locale, so that a scheme such as "WSS" compares equal to
// "wss".
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lowered;
}

// What a connection tells the network loop; each call carries nothing of the connection itself.
struct TransportEvents {
    // Runs after the WebSocket handshake and before the first read is started.
    std::function<void()> Opened;
    std::function<void(std::string)> Text;
    // Runs at most once per transport, with the first reason reported; Report holds back the later
    // ones.
    std::function<void(std::string)> Closed;
};

// One connection attempt, used once and then replaced by a new object. Its methods take no lock:
// they are called on the network thread, the same one that runs the completion handlers.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void Start(const SocketIoAddress& address, std::string target) = 0;
    virtual void Write(std::string text) = 0;
    // Closes politely once the queued writes are out.
    virtual void Close() = 0;
    // Drops the connection at once; pending operations end with errors.
    virtual void Abort() = 0;
};

// Works as a chain of asynchronous steps: resolve, connect, TLS handshake when Secure, WebSocket
// upgrade, then a read loop beside a write queue. A failed step ends the chain through Report.
// Each handler holds a shared_ptr to the transport, so it outlives its pending operations even
// after Network has moved on; it must therefore be created with make_shared.
template <bool Secure>
class WebSocketTransport final : public Transport,
                                 public std::enable_shared_from_this<WebSocketTransport<Secure>> {
    using Stream = std::conditional_t<Secure, websocket::stream<beast::ssl_stream<beast::tcp_stream>>,
                                      websocket::stream<beast::tcp_stream>>;

public:
    WebSocketTransport(asio::io_context& io, TransportEvents events, std::size_t maxMessage) requires(!Secure)
        : _resolver(io), _ws(io), _events(std::move(events)), _maxMessage(maxMessage) {}
    WebSocketTransport(asio::io_context& io, ssl::context& tls, TransportEvents events,
                       std::size_t maxMessage) requires Secure : _resolver(io),
                                                                 _ws(io, tls),
                                                                 _events(std::move(events)),
                                                                 _maxMessage(maxMessage) {}

    void Start(const SocketIoAddress& address, std::string target) override {
        _host = address.Host;
        _hostHeader = address.Host + ":" + std::to_string(address.Port);
        _target = std::move(target);
        _resolver.async_resolve(
            address.Host, std::to_string(address.Port),
            [self = this->shared_from_this()](beast::error_code error, tcp::resolver::results_type results) {
                self->OnResolved(error, std::move(results));
            });
    }

    void Write(std::string text) override {
        if (_closing) {
            return;
        }
        _writes.push_back(std::move(text));
        // Beast allows one write at a time on a stream. A queue of exactly one means nothing is in
        // flight, so the write starts here; otherwise the completion handler in WriteNext picks
        // the text up. Before the upgrade, texts just wait.
        if (_opened && _writes.size() == 1) {
            WriteNext();
        }
    }

    void Close() override {
        if (_closing) {
            return;
        }
        // Set first so that Write takes nothing more. With writes still queued nothing else
        // happens here: WriteNext calls CloseNow after the last one.
        _closing = true;
        if (!_opened) {
            Abort();
        } else if (_writes.empty()) {
            CloseNow();
        }
    }

    void Abort() override {
        _closing = true;
        _resolver.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
        // Reports at once, inside this call, so the owner's Closed callback runs before Abort
        // returns. The errors of the cancelled operations arrive later and are ignored by Report.
        Report("connection closed");
    }

private:
    void OnResolved(beast::error_code error, tcp::resolver::results_type results) {
        if (error) {
            return Report("cannot resolve the server: " + error.message());
        }
        // The resolver may return several endpoints; they are tried in turn until one connects.
        beast::get_lowest_layer(_ws).async_connect(
            results, [self = this->shared_from_this()](beast::error_code connectError, const tcp::endpoint&) {
                self->OnConnected(connectError);
            });
    }

    void OnConnected(beast::error_code error) {
        if (error) {
            return Report("cannot connect to the server: " + error.message());
        }
        if constexpr (Secure) {
            auto& tlsStream = _ws.next_layer();
            // Server names go in SNI; address literals may not.
            beast::error_code notAnAddress;
            // Used only for its error: success means the host is an address literal, which skips
            // the server name below.
            asio::ip::make_address(_host, notAnAddress);
            if (notAnAddress && !SSL_set_tlsext_host_name(tlsStream.native_handle(), _host.c_str())) {
                return Report("cannot set the TLS server name");
            }
            tlsStream.set_verify_mode(ssl::verify_peer);
            // A valid certificate chain is not enough: the certificate must also be issued for
            // this host, or the handshake fails.
            tlsStream.set_verify_callback(ssl::host_name_verification(_host));
            tlsStream.async_handshake(
                ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code tlsError) {
                    if (tlsError) {
                        return self->Report("TLS handshake failed: " + tlsError.message());
                    }
                    self->Upgrade();
                });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The WebSocket stream applies its own timeouts from here on; the timer of the TCP layer
        // has to be off so the two don't compete.
        beast::get_lowest_layer(_ws).expires_never();
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        // A longer message fails the read, which ends the connection as a transport error.
        _ws.read_message_max(_maxMessage);
        _ws.async_handshake(_hostHeader, _target, [self = this->shared_from_this()](beast::error_code error) {
            if (error) {
                return self->Report("WebSocket handshake failed: " + error.message());
            }
            self->_opened = true;
            self->_events.Opened();
            self->ReadNext();
            // Texts queued before the handshake have no write in flight to carry them on, so the
            // chain is started here.
            if (!self->_writes.empty()) {
                self->WriteNext();
            }
        });
    }

    // Reads one whole message, hands it on and starts the next read. The loop ends at the first
    // error, including the one that a normal close produces.
    void ReadNext() {
        _ws.async_read(_buffer, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                return self->Report(error == websocket::error::closed
                                        ? "transport close"
                                        : "transport error: " + error.message());
            }
            std::string text = beast::buffers_to_string(self->_buffer.data());
            // The buffer must be emptied before the next read, which appends to it; otherwise the
            // next text would start with this one.
            self->_buffer.consume(self->_buffer.size());
            // Binary messages are read and discarded; only text reaches the callback.
            if (self->_ws.got_text()) {
                self->_events.Text(std::move(text));
            }
            // The Text callback may have ended this connection through Abort, which reports before
            // returning.
            if (!self->_reported) {
                self->ReadNext();
            }
        });
    }

    void WriteNext() {
        _ws.text(true);
        // The buffer only points at the string, so the front entry stays in the queue until the
        // write is done. Adding to the back of a deque leaves references to its elements valid.
        _ws.async_write(asio::buffer(_writes.front()),
                        [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                            if (error) {
                                return self->Report("transport error: " + error.message());
                            }
                            self->_writes.pop_front();
                            if (!self->_writes.empty()) {
                                // The queue is drained one text after another, in order; the close
                                // handshake requested by Close waits until it is empty.
                                self->WriteNext();
                            } else if (self->_closing) {
                                self->CloseNow();
                            }
                        });
    }

    void CloseNow() {
        _ws.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {
            self->Report("connection closed");
        });
    }

    // The single way out of the transport. A broken connection can fail the read and the write
    // together, and this guard turns that into one Closed call.
    void Report(std::string reason) {
        if (_reported) {
            return;
        }
        _reported = true;
        _events.Closed(std::move(reason));
    }

    tcp::resolver _resolver;
    Stream _ws;
    TransportEvents _events;
    std::size_t _maxMessage;
    beast::flat_buffer _buffer;
    std::deque<std::string> _writes;
    std::string _host;
    std::string _hostHeader;
    std::string _target;
    bool _opened = false;
    bool _closing = false;
    bool _reported = false;
};

} // namespace

// The shared buffer of packets waiting for a connection: filled on the main thread, drained on the
// network thread.
struct SocketIoOutbox {
    // Guards Packets; held just for queue changes, never during a network write.
    std::mutex Mutex;
    // Holds packets ready to send, oldest first. The client owns the outbox together with the
    // network, so packets waiting here survive a reconnection and the replacement of the network
    // by a later Open.
    std::deque<std::string> Packets;
};

// Runs on its own thread from Start to Stop; everything but Start, Flush and Stop runs there.
class SocketIoClient::Network {
public:
    using Poster = std::function<void(std::function<void(SocketIoClient&)>)>;

    // Members are initialised in the order they are declared, so _io exists before the timers and
    // the work guard built on it.
    Network(SocketIoAddress address, SocketIoSettings settings, std::function<std::string()> target,
            std::shared_ptr<SocketIoOutbox> outbox, Poster post)
        : _address(std::move(address)), _settings(std::move(settings)), _target(std::move(target)),
          _outbox(std::move(outbox)), _post(std::move(post)), _tls(ssl::context::tls_client),
          _attemptTimer(_io), _pingTimer(_io), _reconnectTimer(_io), _stopTimer(_io),
          _work(asio::make_work_guard(_io)), _random(std::random_device{}()) {
        if (_address.Secure) {
            _tls.set_verify_mode(ssl::verify_peer);
            // A given CA file is loaded instead of the system's default certificates, not in
            // addition to them.
            if (_settings.CaFile.empty()) {
                _tls.set_default_verify_paths();
            } else {
                _tls.load_verify_file(_settings.CaFile);
            }
        }
    }

    // The thread and its handlers use this object through a plain pointer, so it has to be joined
    // before any member goes.
    ~Network() { Stop(); }

    void Start() {
        // Posted before the thread exists, so the first attempt is the first thing the loop runs.
        // The work guard then keeps run() from returning while nothing is pending, for instance
        // between sessions.
        asio::post(_io, [this] { Attempt(); });
        _thread = std::thread([this] { _io.run(); });
    }

    // Sends what waits in the outbox when a connection is up. Any thread.
    void Flush() {
        // The connection state belongs to the network thread, so the caller only posts a request
        // instead of looking at it.
        asio::post(_io, [this] { FlushOutbox(); });
    }

    // Leaves the namespace, closes and joins; nothing is posted to the main thread afterwards.
    void Stop() {
        // Not joinable means never started or already stopped, which makes a second call, such as
        // the destructor's, do nothing.
        if (!_thread.joinable()) {
            return;
        }
        asio::post(_io, [this] { Shutdown(); });
        // Without the guard run() returns as soon as Shutdown and the operations it leaves behind
        // are finished; the join waits for exactly that.
        _work.reset();
        _thread.join();
    }

private:
    void Attempt() {
        // A reconnect timer that had already fired when Shutdown cancelled it still gets here.
        if (_stopping) {
            return;
        }
        // The callbacks and timers of this attempt carry the number. Once Lost, End or Shutdown
        // raises _generation, whatever they still deliver no longer matches and is ignored.
        const std::uint64_t generation = ++_generation;
        _namespaceConnected = false;
        TransportEvents events;
        // The session starts with the server's open packet, not here, but the transport calls
        // Opened unchecked and an empty std::function would throw.
        events.Opened = [] {};
        events.Text = [this, generation](std::string text) { OnText(generation, text); };
        events.Closed = [this, generation](std::string reason) {
            // While stopping, the transport is gone at this point, and a stop timer left running
            // would keep the loop and the joining caller waiting.
            if (_stopping) {
                _stopTimer.cancel();
            }
            Lost(generation, std::move(reason));
        };
        if (_address.Secure) {
            _transport = std::make_shared<WebSocketTransport<true>>(_io, _tls, std::move(events),
                                                                    _settings.MaxMessageBytes);
        } else {
            _transport = std::make_shared<WebSocketTransport<false>>(_io, std::move(events),
                                                                     _settings.MaxMessageBytes);
        }
        // Covers the whole way from resolving the host to the server's namespace connect packet,
        // not just the TCP connection.
        _attemptTimer.expires_after(_settings.ConnectTimeout);
        _attemptTimer.async_wait([this, generation](beast::error_code error) {
            // Cancelling does not recall a handler that is already queued, so the state is checked
            // again as well as the error.
            if (!error && generation == _generation && !_namespaceConnected) {
                Lost(generation, "connection attempt timed out");
            }
        });
        // The target is built anew for each attempt, so changed query parameters take effect at
        // the next reconnection.
        _transport->Start(_address, _target());
    }

    // Handles the outer Engine.IO layer, where the first character is the packet type and the rest
    // its payload. In "42[\"hi\"]" the 4 marks a message, and "2[\"hi\"]" goes on to
    // OnSocketPacket.
    void OnText(std::uint64_t generation, const std::string& text) {
        if (generation != _generation || text.empty()) {
            return;
        }
        switch (text[0] - '0') {
        case static_cast<int>(EngineIoPacketType::Open): {
            // Exceptions are off: bad JSON gives a discarded value, which is not an object, and
            // the default timings apply.
            const nlohmann::json open = nlohmann::json::parse(text.substr(1), nullptr, false);
            const std::int64_t interval =
                open.is_object() ? open.value("pingInterval", std::int64_t{25000}) : 25000;
            const std::int64_t timeout =
                open.is_object() ? open.value("pingTimeout", std::int64_t{20000}) : 20000;
            // The server sends the pings, so silence longer than interval plus timeout means a
            // dead connection: 25000 + 20000 gives 45000 ms. Negative values count as 0.
            _pingWindow = std::chrono::milliseconds(std::max<std::int64_t>(interval, 0) +
                                                    std::max<std::int64_t>(timeout, 0));
            ArmPingTimer(generation);
            // 4 is an Engine.IO message and 0 a Socket.IO connect: this asks to join the default
            // namespace. Event packets stay in the outbox until the server answers.
            _transport->Write("40");
            break;
        }
        case static_cast<int>(EngineIoPacketType::Ping):
            // The pong returns the payload of the ping, so "2probe" is answered with "3probe".
            _transport->Write("3" + text.substr(1));
            ArmPingTimer(generation);
            break;
        case static_cast<int>(EngineIoPacketType::Close):
            Lost(generation, "transport close");
            break;
        case static_cast<int>(EngineIoPacketType::Message):
            OnSocketPacket(generation, std::string_view(text).substr(1));
            break;
        default:
            break;
        }
    }

    // Handles the inner Socket.IO layer. Event and ack data are passed on as raw text, because
    // decoding uses the client's encoder, which belongs to the main thread.
    void OnSocketPacket(std::uint64_t generation, std::string_view text) {
        std::optional<SocketIoPacket> packet = ParseSocketIoPacket(text);
        if (!packet) {
            Log::Warning("socket client: a malformed packet was dropped");
            return;
        }
        // Only the default namespace is joined; packets of others are ignored.
        if (packet->Namespace != "/") {
            return;
        }
        switch (packet->Type) {
        case SocketIoPacketType::Connect: {
            const nlohmann::json data = nlohmann::json::parse(packet->Data, nullptr, false);
            const auto sid = data.is_object() ? data.find("sid") : data.end();
            if (!data.is_object() || sid == data.end() || !sid->is_string()) {
                // Treated as a lost connection and so retried, unlike an explicit refusal, which
                // ends the session.
                return Lost(generation, "the server's connect packet has no socket id");
            }
            _namespaceConnected = true;
            _attemptTimer.cancel();
            // -1 marks the first connection of this run, even when earlier attempts failed. Later
            // ones carry the number of reconnection attempts they took, and DeliverConnect raises
            // "reconnect" for those.
            const int attempts = _everConnected ? _attempts : -1;
            _everConnected = true;
            _attempts = 0;
            // The id is copied into the work, since the parsed packet is gone by the time the main
            // thread runs it.
            _post([id = sid->get<std::string>(), attempts](SocketIoClient& client) {
                client.DeliverConnect(id, attempts);
            });
            // Sends what was emitted while no namespace was connected. The connect work was posted
            // first, but the two threads run independently.
            FlushOutbox();
            break;
        }
        case SocketIoPacketType::Disconnect:
            End(generation, "io server disconnect", true);
            break;
        case SocketIoPacketType::ConnectError: {
            const nlohmann::json data = nlohmann::json::parse(packet->Data, nullptr, false);
            std::string message = "the server refused the connection";
            if (data.is_object() && data.contains("message") && data["message"].is_string()) {
                message += ": " + data["message"].get<std::string>();
            }
            // Passes false because the namespace was never joined: the client gets an error event
            // instead of a disconnect.
            End(generation, message, false);
            break;
        }
        case SocketIoPacketType::Event:
            _post([data = std::move(packet->Data), id = packet->AckId](SocketIoClient& client) mutable {
                client.DeliverEvent(std::move(data), id);
            });
            break;
        case SocketIoPacketType::Ack:
            // An answer without an id can't be matched to an Emit and is ignored.
            if (packet->AckId) {
                _post([data = std::move(packet->Data), id = *packet->AckId](SocketIoClient& client) mutable {
                    client.DeliverAck(id, std::move(data));
                });
            }
            break;
        case SocketIoPacketType::BinaryEvent:
        case SocketIoPacketType::BinaryAck:
            Log::Warning("socket client: a binary packet was dropped (not supported)");
            break;
        }
    }

    void ArmPingTimer(std::uint64_t generation) {
        // Setting a new expiry cancels the wait in progress, whose handler then sees an error.
        // Calling this on every ping therefore pushes the deadline back instead of adding a second
        // one.
        _pingTimer.expires_after(_pingWindow);
        _pingTimer.async_wait([this, generation](beast::error_code error) {
            if (!error && generation == _generation) {
                Lost(generation, "ping timeout");
            }
        });
    }

    void FlushOutbox() {
        // Leaves the packets where they are; the connect packet calls this again.
        if (!_namespaceConnected || !_transport) {
            return;
        }
        std::deque<std::string> packets;
        {
            std::lock_guard lock(_outbox->Mutex);
            // Takes the whole queue in one step, so an Emit on the main thread is not held up
            // while the packets are passed to the transport.
            packets.swap(_outbox->Packets);
        }
        for (std::string& packet : packets) {
            _transport->Write(std::move(packet));
        }
    }

    // The server ended the session on purpose: no reconnection.
    void End(std::uint64_t generation, const std::string& reason, bool wasConnected) {
        if (generation != _generation) {
            return;
        }
        // Raised before the close, so the Closed callback that follows finds an old generation and
        // Lost does not schedule a reconnection.
        ++_generation;
        _namespaceConnected = false;
        CancelTimers();
        _transport->Close();
        _post([reason, wasConnected](SocketIoClient& client) {
            if (wasConnected) {
                client.DeliverDisconnect(reason);
            } else {
                client.DeliverError(reason);
            }
            // Cleared after the event, on the main thread; from then on Open starts a new run.
            client._open = false;
        });
    }

    // Ends a connection that failed or timed out and plans the next one. A failure often shows up
    // in several places, such as a read error and a timer; only the first call with the current
    // generation has an effect.
    void Lost(std::uint64_t generation, std::string reason) {
        if (generation != _generation) {
            return;
        }
        // Must come before Abort, which calls Closed and so this method again before it returns.
        ++_generation;
        const bool wasConnected = _namespaceConnected;
        _namespaceConnected = false;
        CancelTimers();
        _transport->Abort();
        if (wasConnected) {
            _post([reason](SocketIoClient& client) { client.DeliverDisconnect(reason); });
        } else {
            _post([reason](SocketIoClient& client) { client.DeliverError(reason); });
        }
        ScheduleReconnect();
    }

    // Decides between waiting for another attempt and giving up. Giving up clears _open on the
    // main thread, while the network thread stays idle until Open or Close replaces it.
    void ScheduleReconnect() {
        if (_stopping || !_settings.Reconnection) {
            _post([](SocketIoClient& client) { client._open = false; });
            return;
        }
        // The first connection does not count. With a limit of 3, three retries follow it and the
        // fourth failure in a row reports "reconnection failed". A limit of 0 or less means no
        // limit.
        if (_settings.ReconnectionAttempts > 0 && _attempts >= _settings.ReconnectionAttempts) {
            _post([](SocketIoClient& client) {
                client.DeliverError("reconnection failed");
                client._open = false;
            });
            return;
        }
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        // Uses the count before it is raised, so the first retry waits the base delay, varied, and
        // the next one twice that, up to the maximum.
        const auto delay = SocketIoBackoff::Delay(_settings, _attempts, unit(_random));
        ++_attempts;
        _reconnectTimer.expires_after(delay);
        _reconnectTimer.async_wait([this](beast::error_code error) {
            if (!error) {
                Attempt();
            }
        });
    }

    void CancelTimers() {
        _attemptTimer.cancel();
        _pingTimer.cancel();
        _reconnectTimer.cancel();
    }

    // Ends the session from the network thread. A connected namespace gets a goodbye and a close
    // handshake; an attempt still under way is dropped at once.
    void Shutdown() {
        _stopping = true;
        // From here the transport's Closed callback can only stop the timer: Lost ignores it, so
        // no event is posted and no reconnection planned.
        ++_generation;
        CancelTimers();
        if (!_transport) {
            return;
        }
        if (_namespaceConnected) {
            // 4 is an Engine.IO message and 1 a Socket.IO disconnect. Close lets this text out
            // before the handshake.
            _transport->Write("41");
            _transport->Close();
            // A peer that never answers the close must not hold the caller.
            _stopTimer.expires_after(std::chrono::seconds(2));
            _stopTimer.async_wait([this](beast::error_code error) {
                if (!error) {
                    _transport->Abort();
                }
            });
        } else {
            _transport->Abort();
        }
        _namespaceConnected = false;
    }

    SocketIoAddress _address;
    SocketIoSettings _settings;
    std::function<std::string()> _target;
    std::shared_ptr<SocketIoOutbox> _outbox;
    Poster _post;
    asio::io_context _io;
    ssl::context _tls;
    asio::steady_timer _attemptTimer;
    asio::steady_timer _pingTimer;
    asio::steady_timer _reconnectTimer;
    asio::steady_timer _stopTimer;
    asio::executor_work_guard<asio::io_context::executor_type> _work;
    // Shared with the transport's own handlers, so replacing it in Attempt does not destroy an old
    // transport whose operations are still ending.
    std::shared_ptr<Transport> _transport;
    // Applies until the server's open packet gives its own timings.
    std::chrono::milliseconds _pingWindow{45000};
    // Used on the network thread alone, like the state below, and so needs no lock.
    std::uint64_t _generation = 0;
    // Reconnections planned since the last successful connect; drives both the backoff and the
    // limit.
    int _attempts = 0;
    bool _everConnected = false;
    bool _namespaceConnected = false;
    bool _stopping = false;
    std::mt19937 _random;
    std::thread _thread;
};

SocketIoAddress SocketIoAddress::Parse(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) {
        throw std::invalid_argument("a socket server address needs a scheme: " + std::string(address));
    }
    const std::string scheme = Lowered(address.substr(0, schemeEnd));
    SocketIoAddress parsed;
    if (scheme == "ws" || scheme == "http") {
        parsed.Port = 80;
    } else if (scheme == "wss" || scheme == "https") {
        parsed.Secure = true;
        parsed.Port = 443;
    } else {
        throw std::invalid_argument("unsupported socket server scheme: " + scheme);
    }
    std::string_view rest = address.substr(schemeEnd + 3);
    const std::size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view path = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    path = path.substr(0, path.find_first_of("?#"));
    const std::size_t colon = authority.rfind(':');
    // A colon with "]" after it is inside an IPv6 literal. "[::1]" keeps the default port, while
    // "[::1]:8080" is split at its last colon into port 8080 and, with the brackets removed below,
    // host "::1".
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        const std::string_view portText = authority.substr(colon + 1);
        unsigned port = 0;
        const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // The whole text must be a number from 1 to 65535; "80a", "0" and an empty port after the
        // colon are refused.
        if (error != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535) {
            throw std::invalid_argument("bad port in socket server address: " + std::string(address));
        }
        parsed.Port = static_cast<std::uint16_t>(port);
        authority = authority.substr(0, colon);
    }
    if (authority.size() >= 2 && authority.front() == '[' && authority.back() == ']') {
        authority = authority.substr(1, authority.size() - 2);
    }
    if (authority.empty()) {
        throw std::invalid_argument("no host in socket server address: " + std::string(address));
    }
    parsed.Host = std::string(authority);
    // No path, or a bare "/", means the usual Socket.IO endpoint. Other paths get a closing slash
    // so that the query can follow directly.
    parsed.Path = path.empty() || path == "/" ? "/socket.io/" : std::string(path);
    if (parsed.Path.back() != '/') {
        parsed.Path += '/';
    }
    return parsed;
}

// Only parses and stores; nothing connects before Open. The epoch is held by shared_ptr because
// queued work and ack callbacks check it and may outlive the client.
SocketIoClient::SocketIoClient(std::string_view address, std::weak_ptr<MainThreadQueue> queue,
                               SocketIoSettings settings)
    : _address(SocketIoAddress::Parse(address)), _settings(std::move(settings)), _queue(std::move(queue)),
      _encoder(std::make_shared<JsonEncoder>()), _epoch(std::make_shared<std::uint64_t>(0)),
      _outbox(std::make_shared<SocketIoOutbox>()) {}

SocketIoClient::~SocketIoClient() {
    // Work still in the queue refers to this client by plain pointer; the changed epoch makes it
    // return without touching it.
    ++*_epoch;
    // Joins the network thread while the other members still exist, because that thread calls
    // RequestTarget on this client.
    _network.reset();
}

void SocketIoClient::Open() {
    if (_open) {
        return;
    }
    if (_network) {
        // The previous run ended by itself (refused or out of attempts): its thread is idle.
        _network.reset();
    }
    _open = true;
    const std::uint64_t epoch = *_epoch;
    // Carries work from the network thread to the main thread. The queue is held weakly, so work
    // is dropped once the queue is gone, and the epoch is compared when the work runs, so results
    // of a closed run are dropped too.
    Network::Poster post = [this, queue = _queue, epochs = _epoch,
                            epoch](std::function<void(SocketIoClient&)> work) {
        if (const std::shared_ptr<MainThreadQueue> target = queue.lock()) {
            target->Post([this, epochs, epoch, work = std::move(work)] {
                if (*epochs == epoch) {
                    work(*this);
                }
            });
        }
    };
    _network = std::make_unique<Network>(
        _address, _settings, [this] { return RequestTarget(); }, _outbox, std::move(post));
    _network->Start();
}

// Ends the run from the main thread and blocks until the network thread has finished. Packets not
// yet sent and callbacks waiting for an answer are discarded.
void SocketIoClient::Close() {
    if (!_network) {
        return;
    }
    ++*_epoch;
    _network.reset();
    _open = false;
    {
        std::lock_guard lock(_outbox->Mutex);
        _outbox->Packets.clear();
    }
    _pendingAcks.clear();
    if (_connected) {
        // The state is reset before the handlers run, so they see a closed client and may open it
        // again. The event is raised here because the new epoch drops whatever the network thread
        // had posted.
        _connected = false;
        _id.clear();
        Raise(SocketIoBuiltInEvent::Disconnect, SocketIoEvent{"disconnect", {"io client disconnect"}, {}});
    }
}

void SocketIoClient::SetQueryParameters(std::map<std::string, std::string> parameters) {
    // The network thread reads the map in RequestTarget, hence the lock.
    std::lock_guard lock(_queryMutex);
    _query = std::move(parameters);
}

// Builds the path and query of the upgrade request: with "room" set to "7" it is
// "/socket.io/?EIO=4&transport=websocket&room=7". Runs on the network thread at each attempt.
std::string SocketIoClient::RequestTarget() const {
    std::string target = _address.Path + "?EIO=4&transport=websocket";
    std::lock_guard lock(_queryMutex);
    for (const auto& [key, value] : _query) {
        target += '&';
        target += UrlEscape(key);
        target += '=';
        target += UrlEscape(value);
    }
    return target;
}

void SocketIoClient::SetEncoder(std::shared_ptr<const ISocketIoEncoder> encoder) {
    // Null restores the default encoder, so _encoder is never null.
    _encoder = encoder ? std::move(encoder) : std::make_shared<JsonEncoder>();
}

std::uint64_t SocketIoClient::On(std::string name, SocketIoHandler handler) {
    // Both kinds of handler draw ids from the same counter, so no id is used twice between them.
    const std::uint64_t id = ++_nextHandlerId;
    _named[std::move(name)].push_back(HandlerEntry{id, std::move(handler)});
    return id;
}

std::uint64_t SocketIoClient::On(SocketIoBuiltInEvent kind, SocketIoHandler handler) {
    const std::uint64_t id = ++_nextHandlerId;
    _builtIn[kind].push_back(HandlerEntry{id, std::move(handler)});
    return id;
}

namespace {

// Removes the entry with this id, and the key itself once its list is empty. An unknown key or id
// changes nothing. Running handlers may call this, because dispatch works on a copy of the list.
template <class Map, class Key>
void RemoveHandler(Map& map, const Key& key, std::uint64_t id) {
    const auto found = map.find(key);
    if (found == map.end()) {
        return;
    }
    auto& entries = found->second;
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry.Id == id; }),
        entries.end());
    if (entries.empty()) {
        map.erase(found);
    }
}

template <class Map, class Key>
std::size_t CountHandlers(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second.size();
}

} // namespace

void SocketIoClient::Off(std::string_view name, std::uint64_t id) {
    RemoveHandler(_named, name, id);
}

void SocketIoClient::Off(SocketIoBuiltInEvent kind, std::uint64_t id) {
    RemoveHandler(_builtIn, kind, id);
}

std::size_t SocketIoClient::HandlerCount(std::string_view name) const {
    return CountHandlers(_named, name);
}

std::size_t SocketIoClient::HandlerCount(SocketIoBuiltInEvent kind) const {
    return CountHandlers(_builtIn, kind);
}

// Packs name and arguments into one array, so "move" with 3 and 4 is encoded as ["move",3,4]. With
// a callback the packet gets an id, under which the callback waits for DeliverAck. Works without a
// connection too: the packet then waits in the outbox.
void SocketIoClient::Emit(std::string_view name, std::vector<nlohmann::ordered_json> arguments,
                          SocketIoAckCallback ack) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    array.push_back(std::string(name));
    for (nlohmann::ordered_json& argument : arguments) {
        array.push_back(std::move(argument));
    }
    SocketIoPacket packet;
    packet.Type = SocketIoPacketType::Event;
    if (ack) {
        packet.AckId = _nextAckId++;
        _pendingAcks[*packet.AckId] = std::move(ack);
    }
    packet.Data = _encoder->Encode(array);
    SendPacket(FormatSocketIoPacket(packet));
}

void SocketIoClient::SendPacket(std::string text) {
    bool dropped = false;
    {
        std::lock_guard lock(_outbox->Mutex);
        // The 4 wraps the packet as an Engine.IO message: 2["hi"] is queued as 42["hi"].
        _outbox->Packets.push_back("4" + std::move(text));
        // Drops from the front, so the newest packets are kept: with a limit of 3, a fourth packet
        // pushes out the first. A limit of 0 counts as 1, so the packet just added stays.
        while (_outbox->Packets.size() > std::max<std::size_t>(_settings.MaxBufferedPackets, 1)) {
            _outbox->Packets.pop_front();
            dropped = true;
        }
    }
    if (dropped) {
        Log::Warning("socket client: the send buffer is full; the oldest packet was dropped");
    }
    // Before Open there is no network; the packet is sent when a later connection flushes the
    // outbox.
    if (_network) {
        _network->Flush();
    }
}

void SocketIoClient::DeliverConnect(std::string id, int attempts) {
    _connected = true;
    _id = std::move(id);
    Raise(SocketIoBuiltInEvent::Connect, SocketIoEvent{"connect", {}, {}});
    // A connect handler may have closed the client, in which case "reconnect" would be false news.
    // It is raised as a named event, for handlers registered under that name.
    if (attempts >= 0 && _connected) {
        RaiseNamed(SocketIoEvent{"reconnect", {attempts}, {}});
    }
}

void SocketIoClient::DeliverDisconnect(std::string reason) {
    if (!_connected) {
        return;
    }
    _connected = false;
    _id.clear();
    Raise(SocketIoBuiltInEvent::Disconnect, SocketIoEvent{"disconnect", {std::move(reason)}, {}});
}

void SocketIoClient::DeliverError(std::string message) {
    Raise(SocketIoBuiltInEvent::Error, SocketIoEvent{"error", {std::move(message)}, {}});
}

// Decodes the data on the main thread, takes the first element as the name and passes the rest as
// arguments. Data that can't be decoded or has no name is logged and dropped, without an answer to
// the server.
void SocketIoClient::DeliverEvent(std::string data, std::optional<std::int64_t> ackId) {
    nlohmann::ordered_json array;
    try {
        array = _encoder->Decode(data);
    } catch (const std::exception& error) {
        Log::Error(std::string("socket client: an event was dropped: ") + error.what());
        return;
    }
    if (array.empty() || !array[0].is_string()) {
        Log::Error("socket client: an event without a name was dropped");
        return;
    }
    SocketIoEvent event;
    event.Name = array[0].get<std::string>();
    for (std::size_t i = 1; i < array.size(); ++i) {
        event.Arguments.push_back(std::move(array[i]));
    }
    if (ackId) {
        // Shared by all copies of the Ack function, so an event is answered at most once,
        // whichever handler answers it.
        auto answered = std::make_shared<bool>(false);
        event.Ack = [this, epochs = _epoch, epoch = *_epoch, id = *ackId,
                     answered](std::vector<nlohmann::ordered_json> arguments) {
            // The epoch is checked before any member is used: a handler may keep Ack until after
            // the client was closed or destroyed, and the call then does nothing.
            if (*answered || *epochs != epoch) {
                return;
            }
            *answered = true;
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (nlohmann::ordered_json& argument : arguments) {
                array.push_back(std::move(argument));
            }
            SendPacket(FormatSocketIoPacket(
                SocketIoPacket{SocketIoPacketType::Ack, "/", id, _encoder->Encode(array)}));
        };
    }
    RaiseNamed(event);
}

void SocketIoClient::DeliverAck(std::int64_t id, std::string data) {
    const auto found = _pendingAcks.find(id);
    if (found == _pendingAcks.end()) {
        return;
    }
    // Taken out of the table before it is called, so a repeated answer finds nothing and the
    // callback may itself call Emit, which changes the table.
    SocketIoAckCallback callback = std::move(found->second);
    _pendingAcks.erase(found);
    nlohmann::ordered_json array;
    try {
        array = _encoder->Decode(data);
    } catch (const std::exception& error) {
        Log::Error(std::string("socket client: an acknowledgement was dropped: ") + error.what());
        return;
    }
    std::vector<nlohmann::ordered_json> arguments(array.begin(), array.end());
    try {
        callback(arguments);
    } catch (const std::exception& error) {
        Log::Exception(error, "socket acknowledgement");
    }
}

namespace {

// Runs every handler of a snapshot; one that throws is logged and the others still run.
void RunHandlers(const std::vector<SocketIoHandler>& handlers, const SocketIoEvent& event) {
    for (const SocketIoHandler& handler : handlers) {
        try {
            handler(event);
        } catch (const std::exception& error) {
            Log::Exception(error, "socket handler of \"" + event.Name + "\"");
        }
    }
}

// Copies the handlers before they run, since a handler may call On or Off and change the list. One
// added meanwhile first runs at the next event; one removed meanwhile still runs for this one.
template <class Entries>
std::vector<SocketIoHandler> Snapshot(const Entries& entries) {
    std::vector<SocketIoHandler> handlers;
    for (const auto& entry : entries) {
        handlers.push_back(entry.Handler);
    }
    return handlers;
}

} // namespace

void SocketIoClient::Raise(SocketIoBuiltInEvent kind, const SocketIoEvent& event) {
    const auto found = _builtIn.find(kind);
    if (found != _builtIn.end()) {
        RunHandlers(Snapshot(found->second), event);
    }
}

// Events from the server and the client's own "reconnect" both come through here; a name without
// handlers is passed over silently.
void SocketIoClient::RaiseNamed(const SocketIoEvent& event) {
    const auto found = _named.find(event.Name);
    if (found != _named.end()) {
        RunHandlers(Snapshot(found->second), event);
    }
}

} // namespace Engine
