#pragma once
// Price tests: a fresh world with every type registered, and a temporary folder serving as both the
// content folder (for the price catalogue and counters written by the test) and the save folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/ContentContext.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "game/common/GameTypes.h"
#include "game/price/PriceDataBlock.h"
#include "tests/support/ContentHierarchy.h"
#include "tests/support/TemporaryGameFolders.h"
#include "tests/support/WorldFixture.h"

namespace PriceTests {

using Bytes = std::vector<std::uint8_t>;

class PriceFixture : public WorldFixture {
protected:
    PriceFixture() {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        VxFramework::ScriptCallback::SafeInstance();
        Game::PriceDataBlock::ResetForTests();
    }
    ~PriceFixture() override {
        Game::PriceDataBlock::ResetForTests();
        Engine::Time::SetTimeScale(1.0f);
    }

    // Writes a content file (path relative to the content folder, with its extension).
    void WriteContent(const std::string& path, const std::string& text) const {
        _folders.WriteContent(path, text);
    }
    // Builds a hierarchy from JSON under a new scene root and checks it had no content errors.
    void Build(const std::string& json) {
        Engine::ContentContext context("scene");
        BuildHierarchy(GetWorld(), json, context);
        EXPECT_EQ(context.ErrorCount(), 0);
    }

    std::filesystem::path SaveFile() const {
        return _folders.Root() / "save" / "VxFramework" / "Game.PriceDataBlock";
    }
    void WriteSaveFile(const Bytes& bytes) const {
        std::filesystem::create_directories(SaveFile().parent_path());
        std::ofstream(SaveFile(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadSaveFile() const {
        std::ifstream file(SaveFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    TemporaryGameFolders _folders;
};

} // namespace PriceTests
