/*
 * Ties a generator's output to one directory path, which is the only state the methods share.
 * Write expects the directory to exist, so Create comes first; Write then compares the new bytes
 * with the file on disk before opening it for writing.
 */
#include "tools/generate_sprites/OutputFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace Tools {

OutputFolder::OutputFolder(std::filesystem::path path) : _path(std::move(path)) {}

bool OutputFolder::Create() const {
    std::error_code error;
    // Making a folder that already exists is no error, so success is read from the error code and
    // not from the returned bool.
    std::filesystem::create_directories(_path, error);
    if (error) {
        Engine::Log::Error("cannot create '" + _path.string() + "': " + error.message());
        return false;
    }
    return true;
}

bool OutputFolder::Write(const std::string& fileName, std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path file = _path / fileName;
    {
        // The inner block closes this reader before the same file is opened for writing.
        std::ifstream existing(file, std::ios::binary);
        if (existing) {
            const std::vector<char> old((std::istreambuf_iterator<char>(existing)),
                                        std::istreambuf_iterator<char>());
            const auto same = [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; };
            // Sizes are compared first because std::equal would read past the end of bytes if old
            // were longer.
            if (old.size() == bytes.size() && std::equal(old.begin(), old.end(), bytes.begin(), same)) {
                return true;
            }
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes buffered bytes out now, so a failed write shows in the stream state
        // tested below.
        out.flush();
    }
    if (!out) {
        Engine::Log::Error("cannot write '" + file.string() + "'");
        return false;
    }
    return true;
}

std::vector<std::string> OutputFolder::FilesWithExtension(const std::string& extension) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list without a log entry.
    for (std::filesystem::directory_iterator it(_path, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == extension) {
            names.push_back(it->path().filename().string());
        }
    }
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Tools
