#pragma once
// A temporary folder that serves as the application's save folder for the life of a test, with the
// raw bytes of the data-block files kept in it. The previous save folder comes back at the end.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"

class TemporarySaveFolder {
public:
    using Bytes = std::vector<std::uint8_t>;

    TemporarySaveFolder() {
        char pattern[] = "/tmp/save_test_XXXXXX";
        _root = ::mkdtemp(pattern);
        _previous = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath((_root / "save").string());
    }
    ~TemporarySaveFolder() {
        Engine::Application::SetPersistentDataPath(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TemporarySaveFolder(const TemporarySaveFolder&) = delete;
    TemporarySaveFolder& operator=(const TemporarySaveFolder&) = delete;

    // The folder itself (the save folder is its "save" child).
    const std::filesystem::path& Root() const { return _root; }
    // Where the data block saved under this name keeps its file.
    std::filesystem::path BlockFile(std::string_view blockName) const {
        return _root / "save" / "VxFramework" / blockName;
    }
    static void Write(const std::filesystem::path& file, const Bytes& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes Read(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path _root;
    std::string _previous;
};
