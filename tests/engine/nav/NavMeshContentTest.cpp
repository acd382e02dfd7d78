/*
 * Takes a small level from JSON content through baking, loading and walking, and checks the log at
 * each stage. The fixture writes a scene and a mesh asset into a temporary folder, but no baked
 * mesh, so a test that wants one has to call BakeAsset before it loads the asset or builds the
 * scene. Baking reads the files, while building the scene puts the objects into the test's world,
 * where the surface refers to the asset and the agent uses its mesh. The log is shared by all
 * stages of a test and is cleared wherever only later messages should count.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/ContentContext.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Resources.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationTypes.h"
#include "tests/engine/nav/NavFixture.h"
#include "tests/support/ContentHierarchy.h"
#include "tests/support/TemporaryContentFolder.h"

namespace NavTests {
namespace {

using Engine::LogLevel;
using Engine::NavMeshData;

// The fixture's level as content: a scene whose floor and wall carry NavMeshSources (the wall also
// has a component of a type the engine does not know, as game components are to the baker), its
// surface referring to the mesh asset, and an agent.
constexpr const char* s_scene = R"({"objects": [
  {"name": "Level",
   "components": [{"type": "Engine.NavMeshSurface", "fields": {"_navMeshData": {"asset": "scenes/Yard.NavMesh"}}}],
   "children": [
     {"name": "Floor", "transform": {"position": [0, -0.25, 0]},
      "components": [{"type": "NavMeshSource", "fields": {"_size": [20, 0.5, 20]}}]},
     {"name": "Wall", "transform": {"position": [0, 1, 0]},
      "components": [{"type": "NavMeshSource", "fields": {"_size": [12, 2, 0.5], "_walkable": false}},
                     {"type": "Game.Door"}]}]},
  {"name": "Walker", "transform": {"position": [0, 0, -5]},
   "components": [{"type": "Engine.NavMeshAgent", "fields": {"_speed": 4, "_stoppingDistance": 0.25}}]}
]})";

// The asset is only a recipe: the scene to measure and the settings to bake with. The polygons go
// into a second file beside it when it is baked.
constexpr const char* s_asset =
    R"({"type": "Engine.NavMeshData", "fields": {"_source": "scenes/Yard", "_settings": {"agentRadius": 0.5}}})";

class NavMeshContentTest : public NavFixture {
protected:
    // Runs anew for each test, so both registrations are repeated within one process. They come
    // before any content is read because the JSON names its types by string.
    NavMeshContentTest() {
        Engine::RegisterEngineTypes();
        Engine::RegisterNavigationTypes();
        Write("scenes/Yard.json", s_scene);
        Write("scenes/Yard.NavMesh.json", s_asset);
    }
    void Write(const std::string& path, const std::string& text) const { _content.Write(path, text); }

    // Builds the scene into the world as a scene switch would.
    void BuildScene() {
        // The objects come from the s_scene text, not from the file this path names, so rewriting
        // scenes/Yard.json does not change what gets built.
        Engine::ContentContext context(Engine::Resources::FilePath("scenes/Yard"));
        BuildHierarchy(GetWorld(), s_scene, context);
    }

    // Being a member, the folder is ready before the constructor body writes the two files into
    // it.
    TemporaryContentFolder _content;
};

TEST_F(NavMeshContentTest, BakedAssetLoadsTheMeshOfItsSourceAndAgentsWalkOnIt) {
    ASSERT_TRUE(Engine::NavMeshBaker::BakeAsset("scenes/Yard.NavMesh"));
    EXPECT_EQ(_log.Count(LogLevel::Error), 0u) << "the unknown component is not an error of the bake";
    // The bake counts content errors of the level and sums them up in one warning. Here that is
    // the Game.Door component, and the bake still succeeds.
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "1 content error"));
    // The mesh file takes the asset's full name plus .navmesh, so the recipe itself is not
    // overwritten.
    EXPECT_TRUE(std::filesystem::exists(_content.Path() / "scenes/Yard.NavMesh.navmesh"));
    EXPECT_EQ(GetWorld().FindObjectByName("Level"), nullptr) << "the measured level is gone";

    NavMeshData* data = Engine::Resources::Load<NavMeshData>("scenes/Yard.NavMesh");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->HasMesh());
    // Compared exactly, so the sizes, positions and settings in the JSON above must match the
    // level that the navigation fixture bakes. Changing one side alone fails here.
    EXPECT_EQ(data->GetPolygons(), _data->GetPolygons()) << "the same level baked in-process";

    _log.Clear();
    BuildScene();
    Engine::SceneObject* walker = GetWorld().FindObjectByName("Walker");
    ASSERT_NE(walker, nullptr);
    Engine::NavMeshAgent& agent = *walker->GetComponent<Engine::NavMeshAgent>();
    EXPECT_EQ(agent.GetSpeed(), 4.0f);
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 5.0f}));
    ASSERT_GT(WalkUntilArrived(agent), 0);
    // The content's stopping distance of 0.25 plus 0.1 of leeway.
    EXPECT_LT(glm::distance(Position(agent), agent.GetDestination()), 0.35f);
}

TEST_F(NavMeshContentTest, UnbakedLevelLoadsWithoutAMeshAndSaysHowToBakeIt) {
    BuildScene();
    // The missing mesh is reported while the scene is being built, before any frame runs.
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "run bake_navmesh for 'scenes/Yard.NavMesh'"));
    Engine::NavMeshAgent& agent =
        *GetWorld().FindObjectByName("Walker")->GetComponent<Engine::NavMeshAgent>();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0.0f, 0.0f, 5.0f}));
    // Frames with an agent but no mesh must run through, and they must not make a mesh appear.
    Step(10);
    EXPECT_EQ(Engine::NavMesh::MeshCount(), 0);
}

TEST_F(NavMeshContentTest, MeshBakedFromAnOlderSourceIsUsedWithAWarning) {
    ASSERT_TRUE(Engine::NavMeshBaker::BakeAsset("scenes/Yard.NavMesh"));
    // Only the file's text changes: the added line follows the closing brace, so no object moves.
    // The warning therefore depends on the source file having changed, not on a difference in the
    // geometry.
    Write("scenes/Yard.json", std::string(s_scene) + "\n// moved the wall\n");
    // Reset before the new world is made. Assigning directly would construct the second world
    // while the first still exists.
    _world.reset();
    _world = std::make_unique<Engine::World>();
    _log.Clear();
    NavMeshData* data = Engine::Resources::Load<NavMeshData>("scenes/Yard.NavMesh");
    ASSERT_NE(data, nullptr);
    // A stale mesh is still handed out, and the warning is the only sign of it.
    EXPECT_TRUE(data->HasMesh());
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "baked from another version of 'scenes/Yard'"));
}

TEST_F(NavMeshContentTest, RecipesThatCannotBeBakedAreReported) {
    // Four ways to fail: a recipe without a source, a source that does not exist, an asset of
    // another type, and scenes/Absent, which is never written.
    Write("scenes/NoSource.json", R"({"type": "Engine.NavMeshData", "fields": {}})");
    Write("scenes/Missing.json",
          R"({"type": "Engine.NavMeshData", "fields": {"_source": "scenes/Nowhere"}})");
    Write("scenes/Other.json", R"({"type": "Engine.TemplateAsset", "objects": []})");
    for (const char* asset : {"scenes/NoSource", "scenes/Missing", "scenes/Other", "scenes/Absent"}) {
        SCOPED_TRACE(asset);
        // Cleared for each asset, so an error from the previous one cannot satisfy the count
        // below.
        _log.Clear();
        EXPECT_FALSE(Engine::NavMeshBaker::BakeAsset(asset));
        EXPECT_GE(_log.Count(LogLevel::Error), 1u);
    }
}

} // namespace
} // namespace NavTests
