#pragma once
// Settings tests: a fresh world with every type registered, a temporary folder serving as content
// folder (for sprites and screens written by the test) and save folder, a fresh settings block, and
// the sound and haptics globals put back afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/ContentContext.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/vibration/Vibration.h"
#include "game/common/GameTypes.h"
#include "game/settings/SettingsDataBlock.h"
#include "tests/support/ContentHierarchy.h"
#include "tests/support/TemporaryGameFolders.h"
#include "tests/support/WorldFixture.h"

namespace SettingsTests {

class SettingsFixture : public WorldFixture {
protected:
    SettingsFixture() {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        VxFramework::ScriptCallback::SafeInstance();
        Game::SettingsDataBlock::ResetForTests();
    }
    ~SettingsFixture() override {
        Game::SettingsDataBlock::ResetForTests();
        VxFramework::Vibration::SetEnabled(true);
        VxFramework::AudioManager::VolumeMusic.SetValue(1.0f);
        VxFramework::AudioManager::VolumeSound.SetValue(1.0f);
        Engine::Time::SetTimeScale(1.0f);
    }

    // Writes a content file (path relative to the content folder, with its extension).
    void WriteContent(const std::string& path, const std::string& text) const {
        _folders.WriteContent(path, text);
    }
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
};

} // namespace SettingsTests
