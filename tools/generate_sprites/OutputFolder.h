#pragma once
// The folder the generator writes into. A file already holding exactly the new bytes is left alone,
// so its date does not change and a rerun touches nothing.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Tools {

class OutputFolder {
public:
    // A folder at path; nothing happens on disk until Create.
    explicit OutputFolder(std::filesystem::path path);

    // Creates the folder (and its parents) when missing; logs and returns false on failure.
    bool Create() const;
    // Writes bytes to the named file in the folder; logs and returns false on failure.
    bool Write(const std::string& fileName, std::span<const std::uint8_t> bytes) const;
    // Names of the regular files in the folder whose name ends with extension (".png"), sorted.
    std::vector<std::string> FilesWithExtension(const std::string& extension) const;

private:
    std::filesystem::path _path;
};

} // namespace Tools
