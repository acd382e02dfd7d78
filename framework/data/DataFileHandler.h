#pragma once
// The save-file store: records in files under the application's persistent data folder (in its
// "VxFramework" sub-folder) or its packaged data folder. Main thread only.
//
// Nothing here throws for a file problem (except DeleteAllInDevice); problems go to the engine log:
// - A missing file loads as null, silently.
// - A file that cannot be read or decoded loads as null and is logged. It is remembered, and before
//   the first save over it, it is renamed once to "<name>.unreadable" (logged) so the player's data
//   is kept for inspection or repair instead of being overwritten.
// - A save writes "<name>.tmp" in the same folder, flushes it to disk, renames it over the old file
//   and flushes the folder, so a crash or a full disk leaves either the old or the new file, never a
//   torn one. A failure is logged with the path and the reason; the old file stays.
// A new Engine::World forgets the remembered unreadable files, as a new process would.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/data/DataSerializer.h"

namespace VxFramework {

class DataFileHandler {
public:
    DataFileHandler() = delete;

    // <persistent data folder>/VxFramework/<filePath>.
    static std::filesystem::path GetDevicePath(const std::filesystem::path& filePath);
    // <application data folder>/<filePath>.
    static std::filesystem::path GetProjectPath(const std::filesystem::path& filePath);

    // The record stored in the file; null when the file is missing, unreadable, holds an absent
    // record, or fails to decode (the last two logged, see above).
    template <DataRecord T>
    static std::unique_ptr<T> Load(const std::filesystem::path& filePath) {
        const std::optional<std::vector<std::uint8_t>> bytes = ReadAllBytes(filePath);
        if (!bytes) {
            return nullptr;
        }
        try {
            return DataSerializer::Deserialize<T>(*bytes);
        } catch (const std::exception& error) {
            ReportUnreadable(filePath, error.what());
            return nullptr;
        }
    }
    template <DataRecord T>
    static std::unique_ptr<T> LoadFromDevice(const std::filesystem::path& filePath) {
        return Load<T>(GetDevicePath(filePath));
    }
    template <DataRecord T>
    static std::unique_ptr<T> LoadFromProject(const std::filesystem::path& filePath) {
        return Load<T>(GetProjectPath(filePath));
    }

    // Writes the record atomically, creating the folder (with parents) when missing. True when the
    // new content is in place; false after a logged failure.
    template <class T>
    static bool Save(const T& data, const std::filesystem::path& filePath) {
        std::vector<std::uint8_t> bytes;
        try {
            bytes = DataSerializer::Serialize(data);
        } catch (const std::exception& error) {
            ReportSaveFailure(filePath, error.what());
            return false;
        }
        return WriteAllBytes(filePath, bytes);
    }
    template <class T>
    static bool SaveToDevice(const T& data, const std::filesystem::path& filePath) {
        return Save(data, GetDevicePath(filePath));
    }
    template <class T>
    static bool SaveToProject(const T& data, const std::filesystem::path& filePath) {
        return Save(data, GetProjectPath(filePath));
    }

    // Deletes the file when it exists; a failure is logged.
    static void Delete(const std::filesystem::path& filePath);
    static void DeleteInDevice(const std::filesystem::path& filePath);
    static void DeleteInProject(const std::filesystem::path& filePath);
    // Deletes every file directly in the "VxFramework" folder (sub-folders stay). Throws
    // std::filesystem::filesystem_error on failure.
    static void DeleteAllInDevice();

    // The file's bytes; none when it is missing, or (logged, remembered) when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& filePath);
    // Replaces the file's content atomically as described above; false after a logged failure.
    static bool WriteAllBytes(const std::filesystem::path& filePath, std::span<const std::uint8_t> bytes);

private:
    static void ReportUnreadable(const std::filesystem::path& filePath, const std::string& reason);
    static void ReportSaveFailure(const std::filesystem::path& filePath, const std::string& reason);
};

} // namespace VxFramework
