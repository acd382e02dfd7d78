#pragma once
// A temporary content folder and save folder for the life of a test (the application's data path
// and persistent data path point into one temporary root); the previous paths come back at the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"

class TemporaryGameFolders {
public:
    TemporaryGameFolders() {
        char pattern[] = "/tmp/game_test_XXXXXX";
        _root = ::mkdtemp(pattern);
        _previousData = Engine::Application::DataPath();
        _previousSave = Engine::Application::PersistentDataPath();
        Engine::Application::SetDataPath((_root / "content").string());
        Engine::Application::SetPersistentDataPath((_root / "save").string());
    }
    ~TemporaryGameFolders() {
        Engine::Application::SetDataPath(_previousData);
        Engine::Application::SetPersistentDataPath(_previousSave);
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TemporaryGameFolders(const TemporaryGameFolders&) = delete;
    TemporaryGameFolders& operator=(const TemporaryGameFolders&) = delete;

    // The root; the content folder is its "content" child, the save folder its "save" child.
    const std::filesystem::path& Root() const { return _root; }
    // Writes a content file (path relative to the content folder, with its extension).
    void WriteContent(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = _root / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << text;
    }

private:
    std::filesystem::path _root;
    std::string _previousData;
    std::string _previousSave;
};
