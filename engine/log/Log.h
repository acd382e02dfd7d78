#pragma once
// The engine log: one process-wide sink at four levels, safe to write from any thread.
// Messages pass through unchanged (rich-text tags included); listeners run on the writing thread,
// under the log's lock, so they must not write to the log themselves.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

enum class LogLevel { Log, Warning, Error, Exception };

struct LogEntry {
    LogLevel Level = LogLevel::Log;
    std::string Message;
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Message(std::string_view message) { Write(LogLevel::Log, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Writes "<context>: <demangled exception type>: <what>" at the exception level.
    static void Exception(const std::exception& error, std::string_view context);
    // For a catch (...) where the type is unknown.
    static void UnknownException(std::string_view context);

    // Returns an id for RemoveListener.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t id);
    // Echo every entry to standard error (on by default; tests turn it off to keep output short).
    static void SetEchoToStandardError(bool echo);
};

// Collects every entry written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // True when an entry at this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    // The messages logged at this level, one a line (for failure messages).
    std::string Messages(LogLevel level) const;
    void Clear();

private:
    std::uint64_t _listenerId = 0;
    struct Store;
    Store* _store;
};

// The type's name as written in the source, for log texts.
std::string DemangledTypeName(const std::type_info& type);

} // namespace Engine
