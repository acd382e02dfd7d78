/*
 * Writes new content beside the target and swaps it in with a rename. Write makes the folder, lets
 * WriteTemporary create, fill, flush and close the temporary file, runs the caller's last check
 * and then renames. Each step runs only while result.Error is empty, so the first failure is the
 * one reported. The folder flush comes last and can only add a warning.
 */
#include "engine/files/DurableFile.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "engine/files/FileDescriptor.h"

namespace Engine {
namespace {

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// Writes every byte; 0, or the error number.
int WriteFully(int descriptor, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // One call may take fewer bytes than offered: if 6 of 10 are taken, the next round offers
        // the remaining 4.
        const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            // A signal interrupted the call before it wrote anything, so the same range is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += static_cast<std::size_t>(result);
    }
    return 0;
}

// Writes the temporary file and flushes it; the reason of a failure, or empty.
std::string WriteTemporary(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, unsigned mode) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode)));
    if (!file.IsOpen()) {
        return "cannot create " + Quoted(path) + ": " + ErrnoText(errno);
    }
    if (const int error = WriteFully(file.Get(), bytes); error != 0) {
        return "cannot write " + Quoted(path) + ": " + ErrnoText(error);
    }
    // Must come before the rename; otherwise the new name could reach the disk ahead of the
    // content.
    if (::fsync(file.Get()) != 0) {
        return "cannot flush " + Quoted(path) + ": " + ErrnoText(errno);
    }
    // Closed by hand because the destructor would discard an error reported at this point.
    if (const int error = file.Close(); error != 0) {
        return "cannot close " + Quoted(path) + ": " + ErrnoText(error);
    }
    return {};
}

} // namespace

DurableWriteResult DurableFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                      const DurableWriteOptions& options) {
    DurableWriteResult result;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        // The error_code form reports instead of throwing, and a folder that already exists is no
        // error.
        std::filesystem::create_directories(folder, error);
        if (error) {
            result.Error = "cannot create the folder " + Quoted(folder) + ": " + error.message();
            return result;
        }
    }
    std::filesystem::path temporary = path;
    // Appends to the whole name, so "save.dat" becomes "save.dat.tmp". Staying in the same folder
    // keeps the rename within one directory.
    temporary += ".tmp";
    result.Error = WriteTemporary(temporary, bytes, options.Mode);
    if (result.Error.empty() && options.BeforeReplace) {
        result.Error = options.BeforeReplace();
    }
    if (result.Error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        result.Error = "cannot replace the file: " + ErrnoText(errno);
    }
    // The outcome of the removal is ignored so that the original reason survives.
    if (!result.Error.empty()) {
        ::unlink(temporary.c_str());
        return result;
    }
    // A bare file name has no parent path; its folder is the working directory.
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    FileDescriptor directory(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The file is already replaced by now, so a failure here must not set Error.
    if (!directory.IsOpen() || ::fsync(directory.Get()) != 0) {
        result.FolderWarning = "the folder " + Quoted(target) + " could not be flushed: " + ErrnoText(errno);
    }
    return result;
}

DurableWriteResult DurableFile::Write(const std::filesystem::path& path, std::string_view text,
                                      const DurableWriteOptions& options) {
    // Views the text's own bytes without copying them or adding a terminator.
    return Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), options);
}

} // namespace Engine
