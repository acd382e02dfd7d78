#pragma once
// Level tests: the game audio fixture (temporary content folder, sound service, game types) plus a
// temporary save folder, a fresh map progress block, the asset loader on manual completion, and a
// small map catalogue written to the content folder:
//   maps/First  -> templates/TestMap (a Map with markers), templates/TestBoss, audio/music
//   maps/Second -> templates/TestMap2, templates/TestRage, no music
//   maps/Third  -> nothing set
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/AssetLoader.h"
#include "engine/content/EngineTypes.h"
#include "framework/boot/FrameworkBoot.h"
#include "game/progress/MapDataBlock.h"
#include "tests/game/audio/GameAudioFixture.h"

class LevelFixture : public GameAudioFixture {
protected:
    LevelFixture() {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        _previousPersistent = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath((_folder / "save").string());
        Game::MapDataBlock::ResetForTests();
        Loader().SetManualCompletion(true);

        MakeConfig("music", 30.0f, R"("_type": "Music")");
        WriteContent("templates/TestMap.json", R"({"objects": [{"name": "TestMap",
            "components": [{"type": "Game.Map", "fields": {
                "_teachPoint": {"ref": 2}, "_patrolPoints": [{"ref": 3}, {"ref": 4}],
                "_cutsceneBossPoint": {"ref": 5}, "_cutsceneCharacterPoint": {"ref": 6},
                "_bounds": {"center": [0, 0, 1], "extents": [4, 0, 3]}}}],
            "children": [{"id": 2, "name": "Teach", "transform": {"position": [0, 0, 4]}},
                         {"id": 3, "name": "Patrol 1"}, {"id": 4, "name": "Patrol 2"},
                         {"id": 5, "name": "Cutscene Boss"}, {"id": 6, "name": "Cutscene Character"}]}]})");
        WriteContent("templates/TestBoss.json", R"({"objects": [{"name": "TestBoss"}]})");
        WriteContent("templates/TestMap2.json", R"({"objects": [{"name": "TestMap2"}]})");
        WriteContent("templates/TestRage.json", R"({"objects": [{"name": "TestRage"}]})");
        WriteContent("maps/First.json", R"({"type": "Game.MapConfig", "fields": {"_title": "First",
            "_mapTemplate": "templates/TestMap", "_bossTemplate": "templates/TestBoss",
            "_mapPhase2Template": "templates/TestMap2", "_bossRageTemplate": "templates/TestRage",
            "_bgmPhase1": {"asset": "audio/music"}, "_botUseItemInterval": 9}})");
        WriteContent("maps/Second.json", R"({"type": "Game.MapConfig", "fields": {"_title": "Second",
            "_mapTemplate": "templates/TestMap2", "_bossTemplate": "templates/TestRage"}})");
        WriteContent("maps/Third.json", R"({"type": "Game.MapConfig", "fields": {"_title": "Third"}})");
        WriteContent("ConfigAssetSingleton/Game.MapSos.json", R"({"type": "Game.MapSos", "fields": {
            "_configs": [{"asset": "maps/First"}, {"asset": "maps/Second"}, {"asset": "maps/Third"}],
            "_playableCount": 2}})");
    }
    ~LevelFixture() override {
        Game::MapDataBlock::ResetForTests();
        Engine::Application::SetPersistentDataPath(_previousPersistent);
    }

    Engine::AssetLoader& Loader() { return Engine::AssetLoader::Of(GetWorld()); }
    // Carries out the waiting loads and steps one frame, in which their awaiters resume.
    void CompleteLoads() {
        Loader().CompletePending();
        Step();
    }

    std::string _previousPersistent;
};
