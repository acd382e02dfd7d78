#pragma once
// A key-value store of texts, 32-bit integers and floats kept in one JSON file. Main thread only.
// Each key holds one kind: setting another kind replaces it, and a read of another kind sees the
// default. Keys are any text (Base64 characters included).
//
// The file is read when the store is opened. A missing file is an empty store. A file that cannot be
// read is logged, the store starts empty, and before the first save over it the file is renamed once
// to "<name>.unreadable" (logged), so nothing of the player's is overwritten unseen; an entry of an
// unknown kind is logged and skipped. Save writes "<name>.tmp", flushes it to disk, renames it over
// the file and flushes the folder, so a crash leaves the old or the new file, never a torn one; a
// failure is logged with the path and the reason, and the changes stay pending for the next save.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PreferenceStore {
public:
    // Opens the store kept in the file (its folder is created at the first save).
    explicit PreferenceStore(std::filesystem::path filePath);

    const std::filesystem::path& FilePath() const { return _filePath; }

    // The text under the key; none when absent or of another kind.
    std::optional<std::string> GetString(std::string_view key) const;
    // The text under the key, or the default.
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetString(std::string_view key, std::string value);
    // The integer under the key, or the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    // The float under the key, or the default.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Non-finite values cannot be stored in the file: they are refused (logged).
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // True while changes have not reached the file.
    bool HasUnsavedChanges() const { return _dirty; }
    // Writes every entry to the file now (see above); true when the file holds them. Does nothing
    // and returns true when nothing changed.
    bool Save();

private:
    using Value = std::variant<std::string, std::int32_t, float>;

    void Load();
    bool MoveUnreadableAside();

    std::filesystem::path _filePath;
    std::map<std::string, Value, std::less<>> _entries;
    bool _dirty = false;
    bool _unreadable = false;
};

} // namespace Engine
