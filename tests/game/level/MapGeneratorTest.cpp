/*
 * Checks the order in which the two generators turn a map config into a level: the map first, then
 * the boss, and the follow-up work last. Loads finish only when a test says so, so each test can
 * stop between two steps and look at what exists and what is still requested. Phase one builds
 * beneath the generator, starts music, shows the hidden roots and posts one event, while phase two
 * builds at the scene root and raises two events of its own. Both are also destroyed halfway, to
 * show that nothing is left behind.
 */
#include "game/level/MapGenerator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/core/StaticBus.h"
#include "game/audio/BgmManager.h"
#include "game/common/EventMapConstructed.h"
#include "game/level/Map.h"
#include "game/level/MapGeneratorPhase2.h"
#include "game/level/MapSos.h"
#include "game/progress/MapDataBlock.h"
#include "tests/game/level/LevelFixture.h"

using namespace Game;

namespace {

// Counts the constructed event and keeps what was true at the moment it arrived.
class MapGeneratorTest : public LevelFixture {
protected:
    MapGeneratorTest() {
        VxFramework::StaticBus<EventMapConstructed>::Subscribe(
            Engine::Delegate<const EventMapConstructed*>::From([this](const EventMapConstructed* payload) {
                EXPECT_EQ(payload, nullptr);
                ++_constructed;
                // Recorded inside the listener because a check after the step would see only the
                // end state, and couldn't tell whether the roots and music came before the event
                // or after it.
                _rootsShownAtEvent = Tutorial().IsActiveSelf() && Gui().IsActiveSelf();
                _musicAtEvent = BgmManager::Current().IsPlaying();
            }));
    }

    // A level scene: the generator beside the tutorial and HUD roots it hides.
    Engine::SceneObject& SpawnPhase1() {
        // The generator stands away from the origin, so a map placed without regard to it would be
        // noticed. The ids 2 and 3 tie its two fields to the sibling roots.
        WriteContent("templates/Phase1.json", R"({"objects": [{"name": "Level", "children": [
            {"name": "Generator", "transform": {"position": [1, 0, 2]},
             "components": [{"type": "Game.MapGenerator", "fields": {"_objTutorial": {"ref": 2}, "_objGui": {"ref": 3}}}]},
            {"id": 2, "name": "Tutorial"}, {"id": 3, "name": "Gui"}]}]})");
        // The member is set only once Instantiate returns, so Part and the helpers built on it
        // can't be used while the level is still being created.
        _level = &Engine::Instantiate(*Engine::Resources::Load<Engine::TemplateAsset>("templates/Phase1"));
        return *_level;
    }
    // The level's parts (found also while hidden).
    Engine::SceneObject& Part(const char* name) const {
        // Searches below the level instead of the whole world. The name must exist, as the result
        // is used without a check.
        return _level->GetTransform().Find(name)->GetSceneObject();
    }
    Engine::SceneObject& Generator() const { return Part("Generator"); }
    Engine::SceneObject& Tutorial() const { return Part("Tutorial"); }
    Engine::SceneObject& Gui() const { return Part("Gui"); }

    Engine::SceneObject* _level = nullptr;

    int _constructed = 0;
    bool _rootsShownAtEvent = false;
    bool _musicAtEvent = false;
};

TEST_F(MapGeneratorTest, BuildsMapThenBossThenMusicThenShowsRootsAndPostsOnce) {
    SpawnPhase1();
    EXPECT_FALSE(Tutorial().IsActiveSelf()) << "hidden at creation";
    EXPECT_FALSE(Gui().IsActiveSelf());
    EXPECT_EQ(Loader().PendingCount(), 1u) << "only the map is requested";

    // Finishes the load without stepping. The waiting code resumes only in a frame, so the boss
    // can't have been requested yet, and the count is 0 until the Step below makes it 1.
    Loader().CompletePending();
    EXPECT_EQ(Loader().PendingCount(), 0u) << "the boss waits for the map's completion";
    Step();
    Engine::SceneObject* map = GetWorld().FindObjectByName("TestMap");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetTransform().GetParent(), &Generator().GetTransform());
    // The template sets no position of its own, so beneath a generator at (1, 0, 2) the map ends
    // up at exactly that point.
    EXPECT_EQ(map->GetTransform().GetPosition(), glm::vec3(1.0f, 0.0f, 2.0f)) << "local placement";
    ASSERT_NE(Map::Instance(), nullptr);
    EXPECT_EQ(Map::Instance()->PatrolPoints().size(), 2u);
    EXPECT_EQ(Loader().PendingCount(), 1u) << "now the boss";
    EXPECT_EQ(_constructed, 0);
    EXPECT_FALSE(BgmManager::Current().IsPlaying());

    CompleteLoads();
    Engine::SceneObject* boss = GetWorld().FindObjectByName("TestBoss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetTransform().GetParent(), &Generator().GetTransform());
    EXPECT_EQ(_constructed, 1);
    EXPECT_TRUE(_rootsShownAtEvent);
    EXPECT_TRUE(_musicAtEvent);
    EXPECT_EQ(BgmManager::Current().GetConfig(), MapSos::ConfigCurrent()->BgmPhase1());
    // Further frames, to catch an event that is posted again after the level is finished.
    Step(10);
    EXPECT_EQ(_constructed, 1);
}

TEST_F(MapGeneratorTest, LeavingBeforeTheBossArrivesPostsNothingAndLeavesNoOrphan) {
    SpawnPhase1();
    // Gets the map built and leaves the boss requested but not delivered.
    CompleteLoads();
    ASSERT_EQ(Loader().PendingCount(), 1u);
    GetWorld().Destroy(Generator());
    Step();
    // Delivers the boss after its generator has gone, so the result arrives with nobody left to
    // take it.
    CompleteLoads();
    Step();
    EXPECT_EQ(_constructed, 0);
    EXPECT_FALSE(Tutorial().IsActiveSelf());
    EXPECT_FALSE(Gui().IsActiveSelf());
    // The map was a child of the generator and goes with it.
    EXPECT_EQ(GetWorld().FindObjectByName("TestMap"), nullptr);
    EXPECT_EQ(GetWorld().FindObjectByName("TestBoss"), nullptr);
    // Both references must be given back: the map's, which was in use, and the boss's, whose load
    // finished only after the generator was destroyed.
    EXPECT_EQ(Loader().GetReferenceCount("templates/TestMap"), 0);
    EXPECT_EQ(Loader().GetReferenceCount("templates/TestBoss"), 0);
    EXPECT_FALSE(BgmManager::Current().IsPlaying());
}

TEST_F(MapGeneratorTest, MapWithoutMusicOrTemplatesStillEndsWithTheEvent) {
    // Index 1 has its templates but no music, and index 2 has nothing set at all. In both cases
    // the sequence must run to its end and not stop at the gap.
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        MapDataBlock::SetIndex(index);
        // The subscription lasts for the whole test, so the count of the first round has to be
        // cleared.
        _constructed = 0;
        Engine::SceneObject& level = SpawnPhase1();
        // The map and the boss need one round each. The third is spare, and rounds with nothing to
        // load do no harm.
        for (int i = 0; i < 3; ++i) {
            CompleteLoads();
        }
        EXPECT_EQ(_constructed, 1);
        EXPECT_TRUE(_rootsShownAtEvent);
        EXPECT_GE(_log.Count(Engine::LogLevel::Error), 1u) << "the missing music is reported";
        GetWorld().DestroyImmediate(level);
        Step();
    }
}

class MapGeneratorPhase2Test : public LevelFixture {
protected:
    // Made in code, so the listeners are attached before the first frame, which is when this
    // generator starts.
    Engine::SceneObject& SpawnPhase2() {
        Engine::SceneObject& object = GetWorld().CreateObject("Generator");
        object.GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));
        MapGeneratorPhase2& generator = object.AddComponent<MapGeneratorPhase2>();
        generator.EventMapComplete().AddListener(Engine::Delegate<>::From([this] {
            // A bool becomes "1" or "0" here, so "map:10" means that the map existed and the boss
            // didn't when the event was raised.
            _calls.push_back("map:" + std::to_string(GetWorld().FindObjectByName("TestMap2") != nullptr) +
                             std::to_string(GetWorld().FindObjectByName("TestRage") != nullptr));
        }));
        generator.EventComplete().AddListener(Engine::Delegate<>::From([this] {
            _calls.push_back("boss:" + std::to_string(GetWorld().FindObjectByName("TestRage") != nullptr));
        }));
        return object;
    }

    std::vector<std::string> _calls;
};

TEST_F(MapGeneratorPhase2Test, StartsAtTheFirstFrameAndBuildsAtTheSceneRootInOrder) {
    SpawnPhase2();
    // Phase one requests its map during creation, while this one waits for a frame.
    EXPECT_EQ(Loader().PendingCount(), 0u) << "not started at creation";
    Step();
    EXPECT_EQ(Loader().PendingCount(), 1u);
    CompleteLoads();
    EXPECT_EQ(_calls, (std::vector<std::string>{"map:10"}));
    CompleteLoads();
    // Comparing the whole list checks the order, and also that neither event was raised twice.
    EXPECT_EQ(_calls, (std::vector<std::string>{"map:10", "boss:1"}));
    for (const char* name : {"TestMap2", "TestRage"}) {
        const Engine::SceneObject* made = GetWorld().FindObjectByName(name);
        ASSERT_NE(made, nullptr);
        // The generator has a place of its own in the world, but unlike in phase one it must not
        // become the parent.
        EXPECT_EQ(made->GetTransform().GetParent(), nullptr) << name << " sits at the scene root";
    }
    EXPECT_FALSE(BgmManager::Current().IsPlaying()) << "phase 2 starts no music";
}

TEST_F(MapGeneratorPhase2Test, LeavingBeforeTheMapArrivesRaisesNothingAndReleasesIt) {
    Engine::SceneObject& generator = SpawnPhase2();
    Step();
    ASSERT_EQ(Loader().PendingCount(), 1u);
    // Leaves while the map is still requested, one step earlier than in the phase one test.
    GetWorld().Destroy(generator);
    Step();
    CompleteLoads();
    EXPECT_TRUE(_calls.empty());
    EXPECT_EQ(GetWorld().FindObjectByName("TestMap2"), nullptr);
    // Still nothing waiting after the map was delivered, so the abandoned sequence didn't go on to
    // ask for the boss.
    EXPECT_EQ(Loader().PendingCount(), 0u);
}

} // namespace
