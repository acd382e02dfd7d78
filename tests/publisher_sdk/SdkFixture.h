#pragma once
// A fresh world per test with its own persistent-data and content folders in a temporary folder,
// the SDK's types registered, and a fixed preference key and version text; Restart() begins a new
// "process" over the same folders.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "publisher_sdk/core/AppUtils.h"
#include "publisher_sdk/core/QuorviaSdk.h"
#include "publisher_sdk/core/SdkTypes.h"
#include "publisher_sdk/prefs/EncryptUtils.h"
#include "tests/support/WorldFixture.h"

class SdkFixture : public WorldFixture {
protected:
    // A sample key for tests only; deployments configure their own.
    static constexpr const char* s_testKey = "ABCDEFGHIJ0123456789";

    SdkFixture()
        : _previousDataPath(Engine::Application::PersistentDataPath()),
          _previousContentPath(Engine::Application::DataPath()) {
        _folder = std::filesystem::temp_directory_path() /
                  ("sdk_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "content");
        Engine::Application::SetPersistentDataPath((_folder / "data").string());
        Engine::Application::SetDataPath((_folder / "content").string());
        Quorvia::RegisterSdkTypes();
        Quorvia::EncryptUtils::SetKey(std::string(s_testKey));
        Quorvia::AppUtils::SetAppVersionText(std::string("1.7"));
        for (int step = 0; step < static_cast<int>(Quorvia::SdkStartupStep::Count); ++step) {
            Quorvia::QuorviaSdk::SetStartupStep(static_cast<Quorvia::SdkStartupStep>(step), {});
        }
    }
    ~SdkFixture() override {
        _world.reset();
        Engine::Preferences::Close();
        Quorvia::EncryptUtils::SetKey(std::nullopt);
        Quorvia::AppUtils::SetAppVersionText(std::nullopt);
        for (int step = 0; step < static_cast<int>(Quorvia::SdkStartupStep::Count); ++step) {
            Quorvia::QuorviaSdk::SetStartupStep(static_cast<Quorvia::SdkStartupStep>(step), {});
        }
        Engine::Application::SetPersistentDataPath(_previousDataPath);
        Engine::Application::SetDataPath(_previousContentPath);
        std::filesystem::remove_all(_folder);
    }

    // A new world over the same folders, as a new process would start.
    void Restart() {
        _world.reset();
        _world = std::make_unique<Engine::World>();
    }

    // Writes a content file ("QuorviaSdk/Quorvia.QuorviaConfig" -> ".../content/QuorviaSdk/...json").
    void WriteContent(const std::string& path, const std::string& text) {
        const std::filesystem::path file = _folder / "content" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::string _previousDataPath;
    std::string _previousContentPath;
    std::filesystem::path _folder;
};
