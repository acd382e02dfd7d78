/*
 * Sends log messages to standard error and to registered listeners, and lets a LogCapture collect
 * them for later queries. One process-wide state holds the listeners and the echo switch, and its
 * mutex covers each write from echo to last listener, so messages from several threads do not
 * interleave. A capture registers a listener that fills its own store, which has a second mutex
 * for its readers.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace Engine {
namespace {

struct LogState {
    std::mutex Mutex;
    std::vector<std::pair<std::uint64_t, Log::Listener>> Listeners;
    std::uint64_t NextId = 1;
    bool Echo = true;
};

LogState& State() {
    // Built on the first call, so logging also works during the start-up of other static objects.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Log:
        return "log";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "log";
}

} // namespace

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. When it
    // fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // The lock is held while listeners run and is not recursive, so a listener must not log, nor
    // add or remove listeners.
    std::lock_guard lock(state.Mutex);
    LogEntry entry{level, std::string(message)};
    if (state.Echo) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.Message.c_str());
    }
    for (auto& [id, listener] : state.Listeners) {
        listener(entry);
    }
}

void Log::Exception(const std::exception& error, std::string_view context) {
    std::string text(context);
    text += ": ";
    // typeid sees the thrown object's own type through the base reference: context "Load" and a
    // std::runtime_error("bad") give "Load: std::runtime_error: bad".
    text += DemangledTypeName(typeid(error));
    text += ": ";
    text += error.what();
    Write(LogLevel::Exception, text);
}

void Log::UnknownException(std::string_view context) {
    std::string text(context);
    text += ": unknown exception";
    Write(LogLevel::Exception, text);
}

std::uint64_t Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    std::uint64_t id = state.NextId++;
    state.Listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(std::uint64_t id) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    // An id that is not registered removes nothing.
    std::erase_if(state.Listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStandardError(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Echo = echo;
}

struct LogCapture::Store {
    mutable std::mutex Mutex;
    std::vector<LogEntry> Entries;
};

LogCapture::LogCapture() : _store(new Store) {
    // The listener holds the store's address and not the capture's, so the store must outlive the
    // registration.
    Store* store = _store;
    _listenerId = Log::AddListener([store](const LogEntry& entry) {
        std::lock_guard lock(store->Mutex);
        store->Entries.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    // Unregister before deleting: RemoveListener waits for a write in progress on another thread,
    // so no listener can touch the store afterwards.
    Log::RemoveListener(_listenerId);
    delete _store;
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_store->Mutex);
    // The copy is made under the lock, so callers can walk it while logging goes on.
    return _store->Entries;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_store->Mutex);
    for (const LogEntry& entry : _store->Entries) {
        // The match is a case-sensitive substring; empty text matches any entry of the level.
        if (entry.Level == level && entry.Message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_store->Mutex);
    std::size_t count = 0;
    for (const LogEntry& entry : _store->Entries) {
        count += entry.Level == level ? 1 : 0;
    }
    return count;
}

std::string LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(_store->Mutex);
    std::string text;
    for (const LogEntry& entry : _store->Entries) {
        if (entry.Level == level) {
            text += entry.Message + "\n";
        }
    }
    return text;
}

void LogCapture::Clear() {
    std::lock_guard lock(_store->Mutex);
    _store->Entries.clear();
}

} // namespace Engine
