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

namespace VxFramework {
namespace {

constexpr const char* s_rootFolderName = "VxFramework";
// Far above any block; a larger file is damaged or foreign and is not read into memory.
constexpr std::size_t s_maxFileSize = 64u * 1024u * 1024u;

// Files that failed to load in this process, to be set aside before the first save over them.
std::set<std::filesystem::path>& UnreadablePaths() {
    static std::set<std::filesystem::path> s_paths;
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

// Closes the descriptor when it goes out of scope unless Release took it.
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

    int Get() const { return _descriptor; }
    bool IsOpen() const { return _descriptor >= 0; }
    // Closes now; the error number, or 0.
    int Close() {
        const int result = ::close(_descriptor);
        _descriptor = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _descriptor;
};

// Writes every byte; the error number, or 0.
int WriteFully(int descriptor, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(result);
    }
    return 0;
}

// Writes the temporary file and makes it durable; a failure reason, or empty.
std::string WriteDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        return "cannot create " + Quoted(path) + ": " + ErrnoText(errno);
    }
    if (const int error = WriteFully(file.Get(), bytes); error != 0) {
        return "cannot write " + Quoted(path) + ": " + ErrnoText(error);
    }
    if (::fsync(file.Get()) != 0) {
        return "cannot flush " + Quoted(path) + ": " + ErrnoText(errno);
    }
    if (const int error = file.Close(); error != 0) {
        return "cannot close " + Quoted(path) + ": " + ErrnoText(error);
    }
    return {};
}

// Makes a rename in the folder durable; failure only weakens durability, so it is a warning.
void SyncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    FileDescriptor directory(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen() || ::fsync(directory.Get()) != 0) {
        Engine::Log::Warning("Could not flush the folder " + Quoted(target) +
                             " after a save: " + ErrnoText(errno));
    }
}

// Renames an unreadable file aside before it is overwritten; false when it could not be kept.
bool SetAsideUnreadable(const std::filesystem::path& filePath, std::string& reason) {
    auto& unreadable = UnreadablePaths();
    if (!unreadable.contains(filePath)) {
        return true;
    }
    const std::filesystem::path aside = WithSuffix(filePath, ".unreadable");
    if (::rename(filePath.c_str(), aside.c_str()) != 0) {
        if (errno != ENOENT) {
            reason = "the unreadable file could not be kept as " + Quoted(aside) + ": " + ErrnoText(errno);
            return false;
        }
    } else {
        Engine::Log::Warning("Unreadable save file " + Quoted(filePath) + " kept as " + Quoted(aside));
    }
    unreadable.erase(filePath);
    return true;
}

} // namespace

std::filesystem::path DataFileHandler::GetDevicePath(const std::filesystem::path& filePath) {
    return std::filesystem::path(Engine::Application::PersistentDataPath()) / s_rootFolderName / filePath;
}

std::filesystem::path DataFileHandler::GetProjectPath(const std::filesystem::path& filePath) {
    return std::filesystem::path(Engine::Application::DataPath()) / filePath;
}

std::optional<std::vector<std::uint8_t>>
DataFileHandler::ReadAllBytes(const std::filesystem::path& filePath) {
    FileDescriptor file(::open(filePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno != ENOENT) {
            ReportUnreadable(filePath, "cannot open: " + ErrnoText(errno));
        }
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    struct stat info {};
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
            if (errno == EINTR) {
                continue;
            }
            ReportUnreadable(filePath, "cannot read: " + ErrnoText(errno));
            return std::nullopt;
        }
        if (result == 0) {
            return bytes;
        }
        if (bytes.size() + static_cast<std::size_t>(result) > s_maxFileSize) {
            ReportUnreadable(filePath, "the file is too large");
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + result);
    }
}

bool DataFileHandler::WriteAllBytes(const std::filesystem::path& filePath,
                                    std::span<const std::uint8_t> bytes) {
    const std::filesystem::path folder = filePath.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            ReportSaveFailure(filePath,
                              "cannot create the folder " + Quoted(folder) + ": " + error.message());
            return false;
        }
    }
    const std::filesystem::path temporary = WithSuffix(filePath, ".tmp");
    std::string reason = WriteDurably(temporary, bytes);
    // The unreadable file is moved only once the new content is safely on disk.
    if (reason.empty() && SetAsideUnreadable(filePath, reason) &&
        ::rename(temporary.c_str(), filePath.c_str()) != 0) {
        reason = "cannot replace the file: " + ErrnoText(errno);
    }
    if (!reason.empty()) {
        ::unlink(temporary.c_str());
        ReportSaveFailure(filePath, reason);
        return false;
    }
    SyncFolder(folder);
    return true;
}

void DataFileHandler::Delete(const std::filesystem::path& filePath) {
    std::error_code error;
    std::filesystem::remove(filePath, error);
    if (error) {
        Engine::Log::Error("Could not delete " + Quoted(filePath) + ": " + error.message());
        return;
    }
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
    if (!std::filesystem::exists(folder)) {
        return;
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_directory()) {
            std::filesystem::remove(entry.path());
            UnreadablePaths().erase(entry.path());
        }
    }
}

void DataFileHandler::ReportUnreadable(const std::filesystem::path& filePath, const std::string& reason) {
    UnreadablePaths().insert(filePath);
    Engine::Log::Error("Save file " + Quoted(filePath) + " could not be loaded (" + reason +
                       "); starting from defaults, the file is kept as \"" + filePath.filename().string() +
                       ".unreadable\" at the next save");
}

void DataFileHandler::ReportSaveFailure(const std::filesystem::path& filePath, const std::string& reason) {
    Engine::Log::Error("Could not save " + Quoted(filePath) + ": " + reason);
}

} // namespace VxFramework
