/*
 * Checks the shipped map content against what the game expects of it: the catalogue, each map
 * template with its markers, props and navigation mesh, and the two gameplay scenes that build a
 * map. The first tests load assets directly, while the last two boot a world, load a scene and
 * step it until the map stands. Several tests also require an empty log, so a problem that is only
 * reported during loading still fails them.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/AssetLoader.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "framework/audio/AudioManager.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/core/StaticBus.h"
#include "game/common/EventMapConstructed.h"
#include "game/common/GameTypes.h"
#include "game/item/ItemConfig.h"
#include "game/level/Map.h"
#include "game/level/MapItemActive.h"
#include "game/level/MapSos.h"
#include "game/progress/MapDataBlock.h"
#include "tests/support/WorldFixture.h"

using namespace Game;
namespace fs = std::filesystem;

namespace {

// Points the global data path at the shipped content and the save path at a new temporary folder,
// and restores both afterwards. The progress block is reset at both ends, so no test inherits the
// map index another one set.
class MapContentTest : public WorldFixture {
protected:
    MapContentTest() : _previous(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        // Has to be a writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/map_content_XXXXXX";
        _save = ::mkdtemp(pattern);
        _previousSave = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(_save.string());
        MapDataBlock::ResetForTests();
        VxFramework::ScriptCallback::SafeInstance();
    }
    ~MapContentTest() override {
        MapDataBlock::ResetForTests();
        Engine::Application::SetPersistentDataPath(_previousSave);
        Engine::Application::SetDataPath(_previous);
        fs::remove_all(_save);
    }

    // Every template a map's phases are built from.
    static std::vector<std::string> MapTemplates() {
        // Gives two paths for each map, phase one and then phase two, in catalogue order. Five
        // maps make the ten templates that the marker test counts.
        std::vector<std::string> paths;
        for (const auto& config : MapSos::Configs()) {
            paths.push_back(config->MapTemplate().GetPath());
            paths.push_back(config->MapPhase2Template().GetPath());
        }
        return paths;
    }

    std::string _previous;
    std::string _previousSave;
    fs::path _save;
};

TEST_F(MapContentTest, CatalogueHoldsTheFiveMapsWithEveryPictureTemplateAndMusic) {
    ASSERT_NE(MapSos::Instance(), nullptr);
    // Fewer than the five entries checked below, so the playable count is a value of its own and
    // not the size of the catalogue.
    EXPECT_EQ(MapSos::PlayableCount(), 4);
    const std::vector<std::string> titles = {"Classroom", "Music Room", "Science Lab", "Gym", "Library"};
    // An ASSERT, because the loop indexes the catalogue by the titles' positions and would run
    // past the end of a shorter one.
    ASSERT_EQ(MapSos::Configs().size(), titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const MapConfig* config = MapSos::Configs()[i].Get();
        ASSERT_NE(config, nullptr);
        SCOPED_TRACE(config->GetPath());
        EXPECT_EQ(config->Title(), titles[i]);
        EXPECT_NE(config->MapThumbnail(), nullptr);
        EXPECT_NE(config->MapFrame(), nullptr);
        EXPECT_NE(config->MapTitle(), nullptr);
        EXPECT_NE(config->BossIcon(), nullptr);
        ASSERT_NE(config->BgmPhase1(), nullptr);
        EXPECT_TRUE(config->BgmPhase1()->GetClip());
        // Index 1 is the Music Room, the one map with a teacher template of its own.
        EXPECT_EQ(config->BossTemplate().GetPath(), i == 1 ? "templates/boss/TeacherMusic" : "templates/boss/Teacher");
        EXPECT_GT(config->BotUseItemInterval(), 0.0f);
        // A reference holds only a path, so comparing paths wouldn't notice a missing file.
        // Loading the template does.
        for (const Engine::AssetReference* reference :
             {&config->MapTemplate(), &config->MapPhase2Template()}) {
            EXPECT_NE(Engine::Resources::Load<Engine::TemplateAsset>(reference->GetPath()), nullptr)
                << reference->GetPath();
        }
    }
    // Covers everything loaded above, including faults that leave a usable object behind.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(MapContentTest, EveryMapTemplateCarriesItsMarkersOnTheFloorAndItsProps) {
    const std::vector<std::string> templates = MapTemplates();
    ASSERT_EQ(templates.size(), 10u);
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        // Makes a real copy, since the markers are references between objects that can only be
        // followed once the template has been built.
        Engine::SceneObject& copy =
            Engine::Instantiate(*Engine::Resources::Load<Engine::TemplateAsset>(path));
        const Map* map = copy.GetComponent<Map>();
        ASSERT_NE(map, nullptr);
        // Also depends on the clean-up at the end of the loop: the copy of the previous template
        // must be gone for this one to be the current map.
        ASSERT_EQ(Map::Instance(), map);
        const Engine::Bounds& bounds = map->Bounds();
        EXPECT_EQ(bounds.Extents.y, 0.0f) << "flat, so random run-to points lie on the floor";
        EXPECT_GT(bounds.Extents.x, 0.0f);
        EXPECT_GT(bounds.Extents.z, 0.0f);
        std::vector<const Engine::Transform*> points = {map->TeachPoint(), map->CutsceneBossPoint(),
                                                        map->CutsceneCharacterPoint()};
        ASSERT_FALSE(map->PatrolPoints().empty());
        for (const auto& patrol : map->PatrolPoints()) {
            points.push_back(patrol.Get());
        }
        // The bounds have no height, so this tests more than the floor plan: a marker floating
        // above or sunk below the floor falls outside as well.
        for (const Engine::Transform* point : points) {
            ASSERT_NE(point, nullptr);
            EXPECT_TRUE(bounds.Contains(point->GetPosition())) << point->GetSceneObject().GetName();
        }
        // The phase is told from the end of the path. A phase one template must have props and a
        // phase two template must have none, so for the latter the loop below doesn't run.
        const bool phase1 = !path.ends_with("Phase2");
        const auto props = copy.GetComponentsInChildren<MapItemActive>(true);
        EXPECT_EQ(props.empty(), !phase1);
        for (const MapItemActive* prop : props) {
            ASSERT_NE(prop->Config(), nullptr);
            EXPECT_GT(prop->ActiveDuration(), 0.0f);
            EXPECT_TRUE(prop->GetSceneObject().IsActiveSelf()) << "authored active: it hides itself";
        }
        const auto* surface = copy.GetComponent<Engine::NavMeshSurface>();
        ASSERT_NE(surface, nullptr);
        ASSERT_NE(surface->GetNavMeshData().Get(), nullptr);
        // The baked data names the template it was made from, so a mesh copied over from another
        // map is caught here.
        EXPECT_EQ(surface->GetNavMeshData()->GetSource(), path);
        // Removes the copy at once and lets a frame pass, so the next round starts without a
        // current map.
        GetWorld().DestroyImmediate(copy);
        Step();
    }
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(MapContentTest, ClassroomHasANavigationMeshBakedFromItsCurrentTemplate) {
    // The baked mesh is stored beside its template, under the same path with .NavMesh added.
    auto* data = Engine::Resources::Load<Engine::NavMeshData>("templates/maps/Classroom.NavMesh");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->HasMesh());
    EXPECT_FALSE(data->GetPolygons().empty());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u) << "a stale bake is reported as a warning";
}

TEST_F(MapContentTest, GameplaySceneBuildsTheCurrentMapAndAnnouncesIt) {
    int constructed = 0;
    // Subscribed before the scene is loaded, so that the announcement can't be missed.
    VxFramework::StaticBus<EventMapConstructed>::Subscribe(Engine::Delegate<const EventMapConstructed*>::From(
        [&constructed](const EventMapConstructed*) { ++constructed; }));
    VxFramework::AudioManager::RegisterLoadHooks(GetWorld());
    ASSERT_TRUE(Engine::ContentScenes::Install(GetWorld()));
    GetWorld().Boot();
    // No index is set here. The reset progress block gives the first map, which is why the
    // Classroom is expected.
    GetWorld().LoadScene("Gameplay_Phase_1");
    Step(12);
    ASSERT_NE(Map::Instance(), nullptr);
    EXPECT_EQ(Map::Instance()->GetSceneObject().GetName(), "Classroom");
    EXPECT_EQ(constructed, 1) << "whether or not the teacher template resolves, the level is announced";
    EXPECT_TRUE(GetWorld().FindObjectByName("Gui") != nullptr) << "the HUD root is shown again";
}

TEST_F(MapContentTest, PhaseTwoSceneBuildsItsMapAtTheRootAndRunsItsDesignerCallbacks) {
    VxFramework::AudioManager::RegisterLoadHooks(GetWorld());
    ASSERT_TRUE(Engine::ContentScenes::Install(GetWorld()));
    GetWorld().Boot();
    // Index 3 is the Gym, so the GymPhase2 template must be built. A map other than the default
    // also shows that the index is really read.
    MapDataBlock::SetIndex(3);
    GetWorld().LoadScene("Gameplay_Phase_2");
    Step(12);
    ASSERT_NE(Map::Instance(), nullptr);
    EXPECT_EQ(Map::Instance()->GetSceneObject().GetName(), "GymPhase2");
    EXPECT_EQ(Map::Instance()->GetTransform().GetParent(), nullptr);
    // The lookup by name passes over hidden objects. A null therefore stands for a hidden curtain
    // here, and a hit on Gui below means that it is shown.
    EXPECT_EQ(GetWorld().FindObjectByName("Curtain"), nullptr) << "hidden once the map is in place";
    EXPECT_NE(GetWorld().FindObjectByName("Gui"), nullptr) << "shown once the boss step has ended";
}

} // namespace
