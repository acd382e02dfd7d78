#pragma once
// The sound service's fixture with the game's types registered, the music manager cleared, and a
// helper that writes a one-object template and instantiates it.
#include <string>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/audio/BgmManager.h"
#include "game/common/GameTypes.h"
#include "tests/framework/audio/AudioFixture.h"

class GameAudioFixture : public AudioFixture {
protected:
    GameAudioFixture() { Game::RegisterGameTypes(); }
    ~GameAudioFixture() override { Engine::Time::SetTimeScale(1.0f); }

    // Writes "templates/<name>" holding one object with the component of the given type and
    // fields (JSON members), and instantiates it at the scene root.
    Engine::SceneObject& Spawn(const std::string& name, const std::string& type, const std::string& fields,
                               const std::string& transform = "{}") {
        WriteContent("templates/" + name + ".json",
                     R"({"objects": [{"name": ")" + name + R"(", "transform": )" + transform +
                         R"(, "components": [{"type": ")" + type + R"(", "fields": {)" + fields + "}}]}]}");
        const auto* asset = Engine::Resources::Load<Engine::TemplateAsset>("templates/" + name);
        EXPECT_NE(asset, nullptr) << "templates/" << name << " did not load";
        return Engine::Instantiate(*asset);
    }

    // The config of the current music track; null when there is none.
    static VxFramework::AudioConfig* CurrentConfig() { return Game::BgmManager::Current().GetConfig(); }
};
