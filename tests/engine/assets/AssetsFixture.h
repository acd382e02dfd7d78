#pragma once
// Asset-loader tests: a fresh world with a temporary content folder (Application::DataPath points at
// it), the engine types registered, a recorder that test components write their callbacks to, and
// the world's loader.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/assets/AssetLoader.h"
#include "engine/content/EngineTypes.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

class AssetsFixture : public WorldFixture {
public:
    // Where test components record their callbacks ("<label>.<callback>").
    static void Record(const std::string& call) {
        if (s_calls != nullptr) {
            s_calls->Add(call);
        }
    }

protected:
    AssetsFixture() {
        Engine::RegisterEngineTypes();
        s_calls = &_calls;
        _previousDataPath = Engine::Application::DataPath();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test runs of several build folders apart.
        _folder =
            std::filesystem::temp_directory_path() / ("assets-test-" + std::to_string(::getpid()) + "-" +
                                                      test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Engine::Application::SetDataPath(_folder.string());
    }
    ~AssetsFixture() override {
        s_calls = nullptr;
        Engine::Application::SetDataPath(_previousDataPath);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Writes a file under the content folder (folders made as needed).
    void WriteContent(const std::string& relativePath, const std::string& text) {
        const std::filesystem::path path = _folder / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    Engine::AssetLoader& Loader() { return Engine::AssetLoader::Of(GetWorld()); }

    static inline CallRecorder* s_calls = nullptr;
    CallRecorder _calls;
    std::filesystem::path _folder;
    std::string _previousDataPath;
};
