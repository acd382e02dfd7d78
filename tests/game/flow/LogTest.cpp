/*
 * Checks which analytics calls go out as scenes are entered and outcomes are posted, by comparing
 * the recorder's text journal. Enter loads a scene and runs one frame, Outcome posts on the event
 * bus, and Take returns and empties the journal, so each comparison covers only what happened
 * since the previous Take. The map index is stored state, so the scene tests set it before
 * entering.
 */
#include "game/flow/Log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/core/StaticBus.h"
#include "game/common/EventResultStarted.h"
#include "game/flow/LogHelper.h"
#include "game/item/ItemConfig.h"
#include "game/progress/MapDataBlock.h"
#include "tests/game/flow/RecordingAnalyticsSdk.h"
#include "tests/support/TemporarySaveFolder.h"
#include "tests/support/WorldFixture.h"

using namespace Game;
using Calls = std::vector<std::string>;

namespace {

// The home scene and the two gameplay scenes, each gameplay scene with its Log.
class LogTest : public WorldFixture {
protected:
    LogTest() {
        MapDataBlock::ResetForTests();
        const auto withLog = [](Engine::World& world) {
            world.CreateObject("Analytics").AddComponent<Log>();
        };
        // Sandbox has a Log but is not one of the gameplay scenes, which gives the unknown-phase
        // case; Home has no Log at all.
        GetWorld().SetBuildList({{"Home", [](Engine::World& world) { world.CreateObject("Map List"); }},
                                 {"Gameplay_Phase_1", withLog},
                                 {"Gameplay_Phase_2", withLog},
                                 {"Sandbox", withLog}});
    }
    ~LogTest() override { MapDataBlock::ResetForTests(); }

    // Loads the scene and lets its first frame run.
    void Enter(const std::string& scene) {
        GetWorld().LoadScene(scene);
        Step();
    }
    static void Outcome(bool isWin) {
        VxFramework::StaticBus<EventResultStarted>::Post(EventResultStarted(isWin));
    }
    // The journal since the last call.
    Calls Take() {
        // Calls returns a reference to the recorder's own vector, so the lines are copied before
        // Clear empties it.
        Calls calls = _sdk.Calls();
        _sdk.Clear();
        return calls;
    }

    TemporarySaveFolder _save;
    RecordingAnalyticsSdk _sdk;
};

TEST_F(LogTest, AMapPlayedThroughReportsItsStartOnceThenEachPhasePlayAndWin) {
    MapDataBlock::SetIndex(0);
    Enter("Gameplay_Phase_1");
    EXPECT_EQ(Take(), (Calls{R"(event map_start "map" 1)", R"(play PLAY "map" 1 "phase" 1)"}));
    Outcome(true);
    EXPECT_EQ(Take(), (Calls{R"(play WIN "map" 1 "phase" 1)"}));

    Enter("Gameplay_Phase_2");
    EXPECT_EQ(Take(), (Calls{R"(play PLAY "map" 1 "phase" 2)"})) << "the same map: no second start";
    Outcome(false);
    EXPECT_EQ(Take(), (Calls{R"(play LOSE "map" 1 "phase" 2)"}));
    Outcome(true);
    EXPECT_EQ(Take(), (Calls{R"(play WIN "map" 1 "phase" 2)"})) << "each accepted outcome is reported";
    // Log counts from zero while the journal counts from one: index 0 was reported as map 1, and
    // phase index 1 as phase 2.
    EXPECT_EQ(Log::MapIndex(), 0);
    EXPECT_EQ(Log::PhaseIndex(), 1);
}

TEST_F(LogTest, OnlyAChangeOfMapReportsAStartWhateverTheCatalogueHolds) {
    MapDataBlock::SetIndex(2);
    Enter("Gameplay_Phase_1");
    Outcome(false);
    Enter("Home");
    // Drops what the first visit and its loss reported, so the next comparison shows the second
    // visit alone.
    Take();

    Enter("Gameplay_Phase_1");
    EXPECT_EQ(Take(), (Calls{R"(play PLAY "map" 3 "phase" 1)"})) << "home, then the same map again";

    // Next after the last map moves the stored index past the catalogue; it is reported as it is.
    MapDataBlock::SetIndex(11);
    Enter("Gameplay_Phase_1");
    EXPECT_EQ(Take(), (Calls{R"(event map_start "map" 12)", R"(play PLAY "map" 12 "phase" 1)"}));
}

TEST_F(LogTest, OutsideTheGameplayScenesThePhaseIsUnknownAndNoPlayIsSent) {
    MapDataBlock::SetIndex(0);
    Enter("Sandbox");
    // The start depends on the map and still goes out; only the play needs a known phase.
    EXPECT_EQ(Take(), (Calls{R"(event map_start "map" 1)"}));
    EXPECT_EQ(Log::PhaseIndex(), -1);

    Enter("Home");
    // Home has no Log of its own, so a line here could only come from a Sandbox Log that was still
    // subscribed.
    Outcome(true);
    EXPECT_TRUE(Take().empty()) << "no Log is listening once its scene has gone";
}

TEST_F(LogTest, PhasesAreFoundByTheExactSceneName) {
    // The lower-case spelling and the empty name must both give -1, which rules out a match that
    // ignores case or accepts a partial name.
    const std::vector<std::pair<std::string, int>> cases = {
        {"Gameplay_Phase_1", 0}, {"Gameplay_Phase_2", 1}, {"Home", -1}, {"gameplay_phase_1", -1}, {"", -1}};
    for (const auto& [scene, phase] : cases) {
        EXPECT_EQ(Log::PhaseOf(scene), phase) << scene;
    }
}

TEST_F(LogTest, AnItemUseReportsTheDesignerNameAndNothingGoesOutWithoutAnEventLog) {
    ItemConfig config;
    config.SetName("Paper Knife");
    LogHelper::ItemUse(config);
    EXPECT_EQ(Take(), (Calls{R"(event item_use "item" "Paper Knife")"}));

    // The recorder is still alive, so an empty journal shows that the helpers did not reach it.
    // Its destructor clears the service only if it is still the registered one, so taking it out
    // early does no harm.
    AnalyticsSdk::SetService(nullptr);
    LogHelper::ItemUse(config);
    LogHelper::MapStart(0);
    LogHelper::Win(0, 0);
    EXPECT_TRUE(Take().empty());
}

} // namespace
