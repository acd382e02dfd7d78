#pragma once
// Achievement tests: a fresh world with every type registered, a temporary folder serving as content
// folder (the catalogue written by the test) and save folder, fresh achievement and coin blocks, and
// a recorder of completion posts.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/content/ContentContext.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/core/StaticBus.h"
#include "game/achievement/AchievementConfig.h"
#include "game/achievement/AchievementData.h"
#include "game/achievement/AchievementDataBlock.h"
#include "game/common/EventAchievementComplete.h"
#include "game/common/GameTypes.h"
#include "game/price/PriceDataBlock.h"
#include "tests/support/ContentHierarchy.h"
#include "tests/support/TemporaryGameFolders.h"
#include "tests/support/WorldFixture.h"

namespace AchievementTests {

struct Entry {
    std::string Name;
    std::string Type;
    int Goal = 1;
    int Reward = 10;
};

class AchievementFixture : public WorldFixture {
protected:
    AchievementFixture() {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        VxFramework::ScriptCallback::SafeInstance();
        Game::AchievementDataBlock::ResetForTests();
        Game::PriceDataBlock::ResetForTests();
        VxFramework::StaticBus<Game::EventAchievementComplete>::Subscribe(
            VxFramework::StaticBus<Game::EventAchievementComplete>::Listener::From(
                [this](const Game::EventAchievementComplete* event) {
                    _completed.push_back(event->GetConfig()->GetName());
                }));
    }
    ~AchievementFixture() override {
        Game::AchievementDataBlock::ResetForTests();
        Game::PriceDataBlock::ResetForTests();
        Engine::Time::SetTimeScale(1.0f);
    }

    // Writes a content file (path relative to the content folder, with its extension).
    void WriteContent(const std::string& path, const std::string& text) const {
        _folders.WriteContent(path, text);
    }
    // Writes one achievement asset per entry (named by Entry::Name) and the catalogue in entry order.
    void WriteCatalogue(const std::vector<Entry>& entries) const {
        nlohmann::json configs = nlohmann::json::array();
        for (const Entry& entry : entries) {
            nlohmann::json asset = {{"type", "Game.AchievementConfig"},
                                    {"fields",
                                     {{"_title", entry.Name + " title"},
                                      {"_description", entry.Name + " description"},
                                      {"_coinReward", entry.Reward},
                                      {"_type", entry.Type},
                                      {"_progressGoal", entry.Goal}}}};
            WriteContent("achievements/" + entry.Name + ".json", asset.dump());
            configs.push_back({{"asset", "achievements/" + entry.Name}});
        }
        const nlohmann::json sos = {{"type", "Game.AchievementSos"}, {"fields", {{"_configs", configs}}}};
        WriteContent("ConfigAssetSingleton/Game.AchievementSos.json", sos.dump());
    }
    static Game::AchievementConfig& Config(const std::string& name) {
        Game::AchievementConfig* config =
            Engine::Resources::Load<Game::AchievementConfig>("achievements/" + name);
        if (config == nullptr) {
            throw std::logic_error("no achievement " + name);
        }
        return *config;
    }
    static Game::AchievementData& Data(const std::string& name) { return Config(name).Data(); }

    // Builds a hierarchy from JSON under a new scene root, checks it had no content errors and
    // returns the root.
    Engine::SceneObject& Build(const std::string& json) {
        Engine::ContentContext context("scene");
        Engine::SceneObject& root = BuildHierarchy(GetWorld(), json, context);
        EXPECT_EQ(context.ErrorCount(), 0);
        return root;
    }

    // The errors logged so far, one a line (for failure messages).
    std::string LoggedErrors() const { return _log.Messages(Engine::LogLevel::Error); }

    TemporaryGameFolders _folders;
    // Names of the achievements posted as completed, in order.
    std::vector<std::string> _completed;
};

} // namespace AchievementTests
