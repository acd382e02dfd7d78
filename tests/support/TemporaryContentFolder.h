#pragma once
// A fresh temporary folder that serves as the application's content folder for the life of a test;
// the previous content folder comes back at the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"

class TemporaryContentFolder {
public:
    TemporaryContentFolder() : _previous(Engine::Application::DataPath()) {
        char pattern[] = "/tmp/content_test_XXXXXX";
        _path = ::mkdtemp(pattern);
        Engine::Application::SetDataPath(_path.string());
    }
    ~TemporaryContentFolder() {
        Engine::Application::SetDataPath(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryContentFolder(const TemporaryContentFolder&) = delete;
    TemporaryContentFolder& operator=(const TemporaryContentFolder&) = delete;

    // The folder.
    const std::filesystem::path& Path() const { return _path; }
    // Writes a file under the folder, byte for byte (folders made as needed).
    void Write(const std::string& relativePath, const std::string& bytes) const {
        const std::filesystem::path file = _path / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::filesystem::path _path;
    std::string _previous;
};
