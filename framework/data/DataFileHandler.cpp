/*
 * Moves whole save files between memory and disk and remembers which paths failed to load. A
 * failed read or decode goes through ReportUnreadable, which puts the path into a process-wide
 * set; the next WriteAllBytes to that path consults the set and renames the old file aside before
 * replacing it. A successful rename or delete takes the path out again, so later saves replace the
 * file directly. The set is keyed by the full path, so loading and saving must build the path the
 * same way.
 */
#include "framework/data/DataFileHandler.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <set>
#include <system_error>
#include <unistd.h>

#include <sys/stat.h>

#include "engine/app/Application.h"
#include "engine/core/ProcessStatics.h"
#include "engine/files/DurableFile.h"
#include "engine/files/FileDescriptor.h"

namespace VxFramework {
namespace {

constexpr const char* s_rootFolderName = "VxFramework";
// Far above any block; a larger file is damaged or foreign and is not read into memory.
constexpr std::size_t s_maxFileSize = 64u * 1024u * 1024u;

// Files that failed to load in this process, to be set aside before the first save over them.
std::set<std::filesystem::path>& UnreadablePaths() {
    static std::set<std::filesystem::path> s_paths;
    // The static initialiser registers the reset once, on first use; without it, paths remembered
    // before a reset would still cause renames after it.
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { UnreadablePaths().clear(); });
        return true;
    }();
    (void)s_resetRegistered;
    return s_paths;
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string Quoted(const std::filesystem::path& path) {
    std::string text;
    text.reserve(path.native().size() + 2);
    text.append(1, '"').append(path.native()).append(1, '"');
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}


// Renames an unreadable file aside before it is overwritten; false when it could not be kept.
bool SetAsideUnreadable(const std::filesystem::path& filePath, std::string& reason) {
    auto& unreadable = UnreadablePaths();
    // The usual case: the file loaded well or was never read, so the save may simply replace it.
    if (!unreadable.contains(filePath)) {
        return true;
    }
    const std::filesystem::path aside = WithSuffix(filePath, ".unreadable");
    if (::rename(filePath.c_str(), aside.c_str()) != 0) {
        // ENOENT means the file has vanished since the failed load. Nothing is left to keep, so
        // the save goes on and the mark is dropped below.
        if (errno != ENOENT) {
            reason = "the unreadable file could not be kept as " + Quoted(aside) + ": " + ErrnoText(errno);
            return false;
        }
    } else {
        Engine::Log::Warning("Unreadable save file " + Quoted(filePath) + " kept as " + Quoted(aside));
    }
    // Must follow the rename: if the mark stayed, the next save would move the good new file over
    // the copy just kept. After a failed rename the mark remains, so the next save tries again.
    unreadable.erase(filePath);
    return true;
}

} // namespace

// Expects a relative path, because operator/ drops the folder on its left when the right side is
// absolute.
std::filesystem::path DataFileHandler::GetDevicePath(const std::filesystem::path& filePath) {
    return std::filesystem::path(Engine::Application::PersistentDataPath()) / s_rootFolderName / filePath;
}

std::filesystem::path DataFileHandler::GetProjectPath(const std::filesystem::path& filePath) {
    return std::filesystem::path(Engine::Application::DataPath()) / filePath;
}

std::optional<std::vector<std::uint8_t>>
DataFileHandler::ReadAllBytes(const std::filesystem::path& filePath) {
    Engine::FileDescriptor file(::open(filePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        // A missing file is normal on a first run, so it is neither logged nor remembered; any
        // other open error is both.
        if (errno != ENOENT) {
            ReportUnreadable(filePath, "cannot open: " + ErrnoText(errno));
        }
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    struct stat info {};
    // The size only serves to refuse large files early and to reserve memory once. If fstat fails
    // or reports 0, the loop below still reads whatever is there.
    if (::fstat(file.Get(), &info) == 0 && info.st_size > 0) {
        if (static_cast<std::uintmax_t>(info.st_size) > s_maxFileSize) {
            ReportUnreadable(filePath, "the file of " + std::to_string(info.st_size) + " bytes is too large");
            return std::nullopt;
        }
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    std::uint8_t chunk[16384];
    for (;;) {
        const ssize_t result = ::read(file.Get(), chunk, sizeof chunk);
        if (result < 0) {
            // A signal interrupted the read before any byte arrived, so the same read is simply
            // repeated.
            if (errno == EINTR) {
                continue;
            }
            ReportUnreadable(filePath, "cannot read: " + ErrnoText(errno));
            return std::nullopt;
        }
        // End of file. An empty file gives an empty vector rather than nullopt, which leaves it to
        // the decoder to judge.
        if (result == 0) {
            return bytes;
        }
        // Checked again on the bytes really read, since the file may grow after fstat or have
        // reported no size. Exactly 64 MiB still passes.
        if (bytes.size() + static_cast<std::size_t>(result) > s_maxFileSize) {
            ReportUnreadable(filePath, "the file is too large");
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + result);
    }
}

bool DataFileHandler::WriteAllBytes(const std::filesystem::path& filePath,
                                    std::span<const std::uint8_t> bytes) {
    Engine::DurableWriteOptions options;
    // The unreadable file is moved only once the new content is safely on disk.
    options.BeforeReplace = [&filePath] {
        std::string reason;
        // The bool result can be dropped: reason stays empty exactly when the call returns true,
        // and it is reason that the hook hands back.
        SetAsideUnreadable(filePath, reason);
        return reason;
    };
    const Engine::DurableWriteResult result = Engine::DurableFile::Write(filePath, bytes, options);
    if (!result.Succeeded()) {
        ReportSaveFailure(filePath, result.Error);
        return false;
    }
    if (!result.FolderWarning.empty()) {
        Engine::Log::Warning("After saving " + Quoted(filePath) + ": " + result.FolderWarning);
    }
    return true;
}

void DataFileHandler::Delete(const std::filesystem::path& filePath) {
    std::error_code error;
    std::filesystem::remove(filePath, error);
    // Deleting a file that does not exist sets no error, so it counts as success here.
    if (error) {
        Engine::Log::Error("Could not delete " + Quoted(filePath) + ": " + error.message());
        return;
    }
    // Reached only when the file is gone; a file later created at this path must not be taken for
    // the unreadable one.
    UnreadablePaths().erase(filePath);
}

void DataFileHandler::DeleteInDevice(const std::filesystem::path& filePath) {
    Delete(GetDevicePath(filePath));
}

void DataFileHandler::DeleteInProject(const std::filesystem::path& filePath) {
    Delete(GetProjectPath(filePath));
}

void DataFileHandler::DeleteAllInDevice() {
    const std::filesystem::path folder =
        std::filesystem::path(Engine::Application::PersistentDataPath()) / s_rootFolderName;
    // Iterating a folder that does not exist would throw, and before the first save there may be
    // none.
    if (!std::filesystem::exists(folder)) {
        return;
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_directory()) {
            std::filesystem::remove(entry.path());
            // The entry's path is the folder joined with the file name, the same form
            // GetDevicePath builds, so it matches the remembered key.
            UnreadablePaths().erase(entry.path());
        }
    }
}

void DataFileHandler::ReportUnreadable(const std::filesystem::path& filePath, const std::string& reason) {
    // Inserting a path twice has no effect, so repeated failed loads log again but lead to one
    // rename.
    UnreadablePaths().insert(filePath);
    Engine::Log::Error("Save file " + Quoted(filePath) + " could not be loaded (" + reason +
                       "); starting from defaults, the file is kept as \"" + filePath.filename().string() +
                       ".unreadable\" at the next save");
}

void DataFileHandler::ReportSaveFailure(const std::filesystem::path& filePath, const std::string& reason) {
    Engine::Log::Error("Could not save " + Quoted(filePath) + ": " + reason);
}

} // namespace VxFramework
