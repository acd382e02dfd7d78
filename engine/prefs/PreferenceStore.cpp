/*
 * Holds preferences in a sorted in-memory map and moves them between that map and a JSON file. The
 * constructor loads the file once; after that the getters and setters touch just the map, and Save
 * writes the whole map back. Two flags steer saving: _dirty marks changes the file lacks, and
 * _unreadable marks an existing file that could not be loaded and must be moved aside before it is
 * replaced.
 */
#include "engine/prefs/PreferenceStore.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/files/DurableFile.h"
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

// Copies the text at once, because a later strerror call may overwrite the buffer it points to.
std::string ErrnoText(int error) {
    return std::strerror(error);
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path filePath) : _filePath(std::move(filePath)) {
    Load();
}

// A value of another kind counts as absent: after SetInt("volume", 3) this gives nullopt although
// HasKey("volume") is true. The text is returned as a copy, so later changes to the map do not
// affect it.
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
    // Replaces the whole variant, so the entry's kind may change here. The store becomes dirty
    // even when the new value equals the old one.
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
    // JSON has no NaN or infinity; the library would write null, which Load skips. A refused value
    // leaves the previous entry and _dirty as they were.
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
    // Deleting an absent key changes nothing, so it must not cause a write at the next Save.
    if (found != _entries.end()) {
        _entries.erase(found);
        _dirty = true;
    }
}

// Fills _entries without setting _dirty, so a store that was merely opened writes nothing at Save,
// and an unreadable file stays in place until something changes.
void PreferenceStore::Load() {
    std::ifstream input(_filePath, std::ios::binary);
    if (!input) {
        std::error_code error;
        // A missing file gives false with no error and is simply an empty store. An error means
        // the check itself failed, so the file may exist and is treated as unreadable.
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
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object. An
    // empty file and a valid document such as [1, 2] end up in the same branch.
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
                // Read as 64 bits so that the range can be checked before narrowing: {"int":
                // 3000000000} is above 2147483647, matches no other tag and reaches the warning
                // below.
                const auto value = number->get<std::int64_t>();
                if (value >= INT32_MIN && value <= INT32_MAX) {
                    _entries.emplace(key, Value(static_cast<std::int32_t>(value)));
                    continue;
                }
            }
            // Whole numbers are accepted too, so a hand-edited {"float": 3} loads as 3.0.
            if (const auto number = entry.find(s_floatTag); number != entry.end() && number->is_number()) {
                _entries.emplace(key, Value(number->get<float>()));
                continue;
            }
        }
        Log::Warning("preferences: " + Quoted(_filePath) + ": the entry \"" + key +
                     "\" is not readable; skipped");
    }
}

// Returns true when nothing stands in the way of replacing the file. ENOENT counts as success,
// since a file that has vanished leaves nothing to keep.
bool PreferenceStore::MoveUnreadableAside() {
    std::filesystem::path aside = _filePath;
    aside += ".unreadable";
    if (::rename(_filePath.c_str(), aside.c_str()) == 0) {
        Log::Warning("preferences: the unreadable file " + Quoted(_filePath) + " was kept as " +
                     Quoted(aside));
    } else if (errno != ENOENT) {
        // Saved first, because building the message and logging may change errno.
        const int failure = errno;
        Log::Error("preferences: the unreadable file " + Quoted(_filePath) + " could not be kept as " +
                   Quoted(aside) + ": " + ErrnoText(failure) + "; not saved");
        return false;
    }
    // Cleared so that a later save does not rename the newly written, good file to ".unreadable".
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

    DurableWriteOptions options;
    // Only this user's processes read the preferences.
    options.Mode = 0600;
    // Hands back an empty text when the file may be replaced and a reason when it may not. The
    // move happens in this callback rather than before the write, so the old file is not renamed
    // ahead of time.
    options.BeforeReplace = [this]() -> std::string {
        return _unreadable && !MoveUnreadableAside() ? "the unreadable file could not be kept" : "";
    };
    const DurableWriteResult result = DurableFile::Write(_filePath, bytes, options);
    if (!result.Succeeded()) {
        Log::Error("preferences: " + Quoted(_filePath) + " could not be written: " + result.Error);
        return false;
    }
    if (!result.FolderWarning.empty()) {
        Log::Warning("preferences: " + result.FolderWarning);
    }
    // Reached after a successful write alone; the early return above keeps _dirty set, so the next
    // Save tries again.
    _dirty = false;
    return true;
}

} // namespace Engine
