#pragma once
// A fresh world whose save folder is a temporary one, and a fresh debug block.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "game/debug/DebugDataBlock.h"
#include "tests/support/WorldFixture.h"

class DebugSaveFixture : public WorldFixture {
public:
    using Bytes = std::vector<std::uint8_t>;

protected:
    DebugSaveFixture() {
        char pattern[] = "/tmp/debug_block_XXXXXX";
        _root = ::mkdtemp(pattern);
        _previous = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath((_root / "save").string());
        Game::DebugDataBlock::ResetForTests();
    }
    ~DebugSaveFixture() override {
        Game::DebugDataBlock::ResetForTests();
        Engine::Application::SetPersistentDataPath(_previous);
        std::filesystem::remove_all(_root);
    }

    std::filesystem::path File() const { return _root / "save" / "VxFramework" / "Game.DebugDataBlock"; }
    void WriteFile(const Bytes& bytes) const {
        std::filesystem::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadFile() const {
        std::ifstream file(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path _root;
    std::string _previous;
};
