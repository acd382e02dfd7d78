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
#include "tests/support/TemporaryContentFolder.h"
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
    }
    ~AssetsFixture() override { s_calls = nullptr; }

    // Writes a file under the content folder (folders made as needed).
    void WriteContent(const std::string& relativePath, const std::string& text) {
        _content.Write(relativePath, text);
    }

    Engine::AssetLoader& Loader() { return Engine::AssetLoader::Of(GetWorld()); }

    static inline CallRecorder* s_calls = nullptr;
    CallRecorder _calls;
    TemporaryContentFolder _content;
};
