#pragma once
// Replaces a file so that a crash at any moment leaves either its old content or the new one: the
// bytes go to "<path>.tmp", which is flushed to disk and renamed over the file, then the folder is
// flushed so that the rename lasts too.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace Engine {

struct DurableWriteOptions {
    // Permission bits of a newly made file.
    unsigned Mode = 0644;
    // Runs once the new content is on disk, just before the rename; a non-empty reason aborts the
    // write (the old file stays as it is).
    std::function<std::string()> BeforeReplace;
};

struct DurableWriteResult {
    // Empty on success, else why the file was not replaced (the temporary file is removed).
    std::string Error;
    // Set when the file was replaced but its folder could not be flushed: only durability is weaker.
    std::string FolderWarning;

    bool Succeeded() const { return Error.empty(); }
};

class DurableFile {
public:
    // Makes the file's folder when missing, then replaces the file with the bytes as above.
    static DurableWriteResult Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                    const DurableWriteOptions& options = {});
    // The same for text.
    static DurableWriteResult Write(const std::filesystem::path& path, std::string_view text,
                                    const DurableWriteOptions& options = {});
};

} // namespace Engine
