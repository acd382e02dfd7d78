/*
 * Base for tests that exchange raw bytes with the debug block's save file: the block is reset on
 * both sides of each test, and the helpers read and write its file inside the temporary folder.
 */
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
#include "tests/support/TemporarySaveFolder.h"
#include "tests/support/WorldFixture.h"

class DebugSaveFixture : public WorldFixture {
public:
    using Bytes = std::vector<std::uint8_t>;

protected:
    DebugSaveFixture() {
        Game::DebugDataBlock::ResetForTests();
    }
    // This body runs before _saves is destroyed, so the temporary folder object still exists
    // during the reset.
    ~DebugSaveFixture() override {
        Game::DebugDataBlock::ResetForTests();
    }

    std::filesystem::path File() const { return _saves.BlockFile("Game.DebugDataBlock"); }
    void WriteFile(const Bytes& bytes) const { TemporarySaveFolder::Write(File(), bytes); }
    Bytes ReadFile() const { return TemporarySaveFolder::Read(File()); }

    TemporarySaveFolder _saves;
};
