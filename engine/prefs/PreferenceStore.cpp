#include "engine/prefs/PreferenceStore.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// Kind tags of an entry in the file: {"key": {"string": "text"}}, {"int": 3} or {"float": 0.5}.
constexpr const char* s_stringTag = "string";
constexpr const char* s_intTag = "int";
constexpr const char* s_floatTag = "float";

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~FileDescriptor() {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    bool IsOpen() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }
    // Closes now so that a failing close (a deferred write error) is seen.
    bool Close() {
        const int descriptor = _descriptor;
        _descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int _descriptor;
};

bool WriteAll(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

// Makes a rename durable; failing only weakens durability, so it is a warning.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen() || ::fsync(directory.Get()) != 0) {
        const int failure = errno;
        Log::Warning("preferences: the folder " + Quoted(folder) +
                     " could not be flushed: " + ErrnoText(failure));
    }
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path filePath) : _filePath(std::move(filePath)) {
    Load();
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    const auto found = _entries.find(key);
    if (found == _entries.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(found->second);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> value = GetString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    _entries.insert_or_assign(std::string(key), Value(std::move(value)));
    _dirty = true;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = _entries.find(key);
    if (found == _entries.end() || !std::holds_alternative<std::int32_t>(found->second)) {
        return defaultValue;
    }
    return std::get<std::int32_t>(found->second);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    _entries.insert_or_assign(std::string(key), Value(value));
    _dirty = true;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = _entries.find(key);
    if (found == _entries.end() || !std::holds_alternative<float>(found->second)) {
        return defaultValue;
    }
    return std::get<float>(found->second);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("preferences: a non-finite value cannot be stored under \"" + std::string(key) + "\"");
        return;
    }
    _entries.insert_or_assign(std::string(key), Value(value));
    _dirty = true;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _entries.find(key);
    if (found != _entries.end()) {
        _entries.erase(found);
        _dirty = true;
    }
}

void PreferenceStore::Load() {
    std::ifstream input(_filePath, std::ios::binary);
    if (!input) {
        std::error_code error;
        if (std::filesystem::exists(_filePath, error) || error) {
            // There but not openable (permissions, a folder in its place): never save over it unseen.
            _unreadable = true;
            Log::Error(
                "preferences: " + Quoted(_filePath) +
                " cannot be opened; starting empty, the file is kept as \".unreadable\" at the next save");
        }
        return;
    }
    std::stringstream buffer;
    buffer << input.rdbuf();
    const nlohmann::json document = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (!document.is_object()) {
        _unreadable = true;
        Log::Error("preferences: " + Quoted(_filePath) +
                   " cannot be read; starting empty, the file is kept as \".unreadable\" at the next save");
        return;
    }
    for (const auto& [key, entry] : document.items()) {
        if (entry.is_object() && entry.size() == 1) {
            if (const auto text = entry.find(s_stringTag); text != entry.end() && text->is_string()) {
                _entries.emplace(key, Value(text->get<std::string>()));
                continue;
            }
            if (const auto number = entry.find(s_intTag);
                number != entry.end() && number->is_number_integer()) {
                const auto value = number->get<std::int64_t>();
                if (value >= INT32_MIN && value <= INT32_MAX) {
                    _entries.emplace(key, Value(static_cast<std::int32_t>(value)));
                    continue;
                }
            }
            if (const auto number = entry.find(s_floatTag); number != entry.end() && number->is_number()) {
                _entries.emplace(key, Value(number->get<float>()));
                continue;
            }
        }
        Log::Warning("preferences: " + Quoted(_filePath) + ": the entry \"" + key +
                     "\" is not readable; skipped");
    }
}

bool PreferenceStore::MoveUnreadableAside() {
    std::filesystem::path aside = _filePath;
    aside += ".unreadable";
    if (::rename(_filePath.c_str(), aside.c_str()) == 0) {
        Log::Warning("preferences: the unreadable file " + Quoted(_filePath) + " was kept as " +
                     Quoted(aside));
    } else if (errno != ENOENT) {
        const int failure = errno;
        Log::Error("preferences: the unreadable file " + Quoted(_filePath) + " could not be kept as " +
                   Quoted(aside) + ": " + ErrnoText(failure) + "; not saved");
        return false;
    }
    _unreadable = false;
    return true;
}

bool PreferenceStore::Save() {
    if (!_dirty) {
        return true;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : _entries) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            document[key] = {{s_stringTag, *text}};
        } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
            document[key] = {{s_intTag, *number}};
        } else {
            document[key] = {{s_floatTag, std::get<float>(value)}};
        }
    }
    // Replacement characters keep a key or text with broken UTF-8 from failing the whole save.
    const std::string bytes = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code error;
    const std::filesystem::path folder = _filePath.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            Log::Error("preferences: the folder " + Quoted(folder) +
                       " could not be created: " + error.message());
            return false;
        }
    }
    std::filesystem::path temporary = _filePath;
    temporary += ".tmp";
    {
        FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (!file.IsOpen() || !WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0 || !file.Close()) {
            const int failure = errno;
            ::unlink(temporary.c_str());
            Log::Error("preferences: " + Quoted(_filePath) + " could not be written: " + ErrnoText(failure));
            return false;
        }
    }
    if (_unreadable && !MoveUnreadableAside()) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), _filePath.c_str()) != 0) {
        const int failure = errno;
        ::unlink(temporary.c_str());
        Log::Error("preferences: " + Quoted(_filePath) + " could not be replaced: " + ErrnoText(failure));
        return false;
    }
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    _dirty = false;
    return true;
}

} // namespace Engine
