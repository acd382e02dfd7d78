/*
 * Writes scene files and a build list as JSON into the temporary content folder, loads them into
 * the world and checks the resulting objects, references, creation order and log messages.
 * ContentScenes::Install has to run before a switch, because it fills the build list that the
 * scene index refers to. Bad content is expected to be logged with its file and path while the
 * remaining objects are still built.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "tests/engine/content/ContentFixture.h"

using namespace Engine;
using namespace ContentTests;

namespace {

class HierarchyLoadTest : public ContentFixture {
protected:
    // Installs a build list of the given scenes and switches to the first one.
    void LoadScene(const std::string& sceneJson) {
        // May be called repeatedly in one test: each call replaces Home.json, and the switch reads
        // it again even when Home is already the active scene.
        WriteContent("scenes/build.json", R"({"scenes": ["Home"]})");
        WriteContent("scenes/Home.json", sceneJson);
        // A failed ASSERT leaves only this helper, so the switch is skipped but the calling test
        // carries on.
        ASSERT_TRUE(ContentScenes::Install(GetWorld()));
        GetWorld().SwitchScene(0);
    }
    // Builds the full text of a message about the scene file: its path, a colon, then the message.
    // It serves for warnings as well as errors.
    std::string HomeError(const std::string& message) const {
        return ContentFile("scenes/Home.json") + ": " + message;
    }
};

// Objects and components share one set of ids: 1, 2 and 3 are objects, 10 and 20 are probes. The
// type is given both by its short name and as "Tests.Probe". Player's "_peer" points forward to
// 20, which appears later in the file, and Sleeper has no id because nothing refers to it. A test
// using this scene has to write configs/Fast.json first, or "_config" cannot be resolved.
constexpr const char* s_homeScene = R"({
  "objects": [
    {"id": 1, "name": "Player", "tag": "Player", "layer": 3,
     "transform": {"position": [1, 2, 3], "rotation": {"euler": [0, 90, 0]}, "scale": [2, 2, 2]},
     "components": [
       {"type": "Probe", "id": 10, "fields": {
          "_label": "player", "_peer": {"ref": 20}, "_target": {"ref": 2}, "_anchor": {"ref": 3},
          "_config": {"asset": "configs/Fast"}}}
     ],
     "children": [ {"id": 3, "name": "Hand", "transform": {"position": [0, 1, 0]}} ]},
    {"id": 2, "name": "Enemy",
     "components": [
       {"type": "Tests.Probe", "id": 20,
        "fields": {"_label": "enemy", "_peer": {"ref": 10}, "_target": {"ref": 10}}}
     ]},
    {"name": "Sleeper", "active": false,
     "components": [ {"type": "Probe", "fields": {"_label": "sleeper"}} ]}
  ]
})";

TEST_F(HierarchyLoadTest, BuildsTheSceneFileWithItsPlacementsAndFields) {
    WriteContent("configs/Fast.json", R"({"type": "Tests.ProbeConfig", "fields": {"_speed": 5}})");
    LoadScene(s_homeScene);
    ASSERT_EQ(_log.Count(LogLevel::Error), 0u) << Errors();

    Scene& scene = GetWorld().GetActiveScene();
    EXPECT_EQ(scene.GetName(), "Home");
    // The file describes four objects, but Hand is a child of Player and so is not among the
    // roots.
    ASSERT_EQ(scene.GetRootObjects().size(), 3u);
    SceneObject& player = *scene.GetRootObjects()[0];
    SceneObject& enemy = *scene.GetRootObjects()[1];
    SceneObject& sleeper = *scene.GetRootObjects()[2];
    EXPECT_EQ(player.GetName(), "Player");
    EXPECT_EQ(player.GetTag(), "Player");
    EXPECT_EQ(player.GetLayer(), 3);
    EXPECT_EQ(player.GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components.
    EXPECT_NEAR(std::abs(glm::dot(player.GetTransform().GetLocalRotation(), Quat::Euler(0, 90, 0))), 1.0f,
                1e-6f);
    EXPECT_EQ(player.GetTransform().GetLocalScale(), glm::vec3(2));
    Transform* hand = player.GetTransform().Find("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->GetLocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_FALSE(sleeper.IsActiveSelf());

    Probe* playerProbe = player.GetComponent<Probe>();
    Probe* enemyProbe = enemy.GetComponent<Probe>();
    ASSERT_NE(playerProbe, nullptr);
    ASSERT_NE(enemyProbe, nullptr);
    // A forward reference to a later object's component, an object, an object given for a transform
    // field, and a component given for an object field.
    EXPECT_EQ(playerProbe->Peer.Get(), enemyProbe);
    EXPECT_EQ(playerProbe->Target.Get(), &enemy);
    EXPECT_EQ(playerProbe->Anchor.Get(), hand);
    EXPECT_EQ(enemyProbe->Peer.Get(), playerProbe);
    EXPECT_EQ(enemyProbe->Target.Get(), &player);
    ASSERT_NE(playerProbe->Config.Get(), nullptr);
    EXPECT_EQ(playerProbe->Config->Speed, 5.0f);
    // Compares pointers: the field and a direct load must give the same asset object, not two with
    // equal values.
    EXPECT_EQ(playerProbe->Config.Get(), Resources::Load<ProbeConfig>("configs/Fast"));
}

// Both active probes must report constructed=3 and a loaded peer label. Building and creating one
// object at a time would give the first record a smaller count and no finished peer.
TEST_F(HierarchyLoadTest, EveryComponentIsConstructedAndSetBeforeAnyCreationCallback) {
    WriteContent("configs/Fast.json", R"({"type": "Tests.ProbeConfig"})");
    LoadScene(s_homeScene);
    // Each probe sees its peer's loaded label; the inactive object's probe exists but is not created.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"Created player peer=enemy constructed=3",
                                                        "Created enemy peer=player constructed=3"}));
    // Leaves only what the activation itself records for the second comparison.
    _calls.Clear();
    // Root 2 is Sleeper. Activating it runs the creation callback held back so far, and the count
    // stays at 3 because its probe was already constructed during loading.
    GetWorld().GetActiveScene().GetRootObjects()[2]->SetActive(true);
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"Created sleeper peer=none constructed=3"}));
}

TEST_F(HierarchyLoadTest, ContentErrorsNameTheFileAndTheFieldPath) {
    // Scene is the whole text of Home.json; Message is what follows the file name in the expected
    // error.
    struct Case {
        const char* Scene;
        const char* Message;
    };
    // Paths count from zero: in the first case the bad probe is in the second object, hence
    // objects[1].components[0]. A repeated id is blamed on its second user. The last two cases
    // concern the file as a whole, so their messages have no path.
    const Case cases[] = {
        {R"({"objects": [{"name": "A"}, {"components": [{"type": "Probe", "fields": {"_speed": "x"}}]}]})",
         "objects[1].components[0].fields._speed: expected a number"},
        {R"({"objects": [{"children": [{"components": [{"type": "Probe", "fields": {"_count": "x"}}]}]}]})",
         "objects[0].children[0].components[0].fields._count: expected an integer"},
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})",
         "objects[0].components[0].type: unknown type 'Nope'"},
        {R"({"objects": [{"components": [{"type": "Tests.ProbeConfig"}]}]})",
         "objects[0].components[0].type: Tests.ProbeConfig is not a component type that content can create"},
        {R"({"objects": [{"components": [{"fields": {}}]}]})",
         "objects[0].components[0].type: expected a component type name"},
        {R"({"objects": [{"components": [{"type": "Probe", "fields": {"_peer": {"ref": 99}}}]}]})",
         "objects[0].components[0].fields._peer: no object or component has the id 99"},
        {R"({"objects": [{"id": 1, "name": "Empty"},
                         {"components": [{"type": "Probe", "fields": {"_peer": {"ref": 1}}}]}]})",
         "objects[1].components[0].fields._peer: expected a reference to Tests.Probe, not to "
         "Engine.SceneObject 'Empty'"},
        {R"({"objects": [{"components": [{"type": "Probe", "fields": {"_config": {"asset": "nowhere"}}}]}]})",
         "objects[0].components[0].fields._config: no asset at 'nowhere'"},
        {R"({"objects": [{"id": 1}, {"id": 1}]})", "objects[1].id: the id 1 is already used"},
        {R"({"objects": [{"name": 3}]})", "objects[0].name: expected a string"},
        {R"({"objects": [{"transform": {"position": [1, 2]}}]})",
         "objects[0].transform.position: expected an array of 3 numbers"},
        {R"({"objects": [{"components": {}}]})", "objects[0].components: expected an array"},
        {R"({"objects": {}})", R"(expected {"objects": [...]})"},
        {R"({"objects": [)", "invalid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scene);
        // The log gathers messages across the cases, so without this the count below would fail
        // from the second case on.
        _log.Clear();
        LoadScene(c.Scene);
        EXPECT_TRUE(HasError(HomeError(c.Message))) << Errors();
        // Exactly one error: a single mistake must not set off further messages.
        EXPECT_EQ(_log.Count(LogLevel::Error), 1u) << Errors();
    }
}

// The unknown type costs only that one component. The Probe listed after it still gets its fields,
// and the next object is built too.
TEST_F(HierarchyLoadTest, AnObjectWithAnUnknownComponentTypeIsStillBuilt) {
    LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "Nope"}, {"type": "Probe", "fields": {"_label": "kept"}}]},
        {"name": "B"}]})");
    EXPECT_TRUE(HasError("unknown type 'Nope'"));
    SceneObject* a = GetWorld().FindObjectByName("A");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(a->GetComponent<Probe>()->Label, "kept");
    EXPECT_NE(GetWorld().FindObjectByName("B"), nullptr);
}

// A key the format does not know gives a warning, with the path leading to the key itself, also
// inside the nested transform.
TEST_F(HierarchyLoadTest, MisspeltKeysOfTheFormatAreWarnedAbout) {
    LoadScene(R"({"objects": [{"name": "A", "postion": [1, 2, 3], "transform": {"scael": [1, 1, 1]}}]})");
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, HomeError("objects[0].postion: unknown key")));
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, HomeError("objects[0].transform.scael: unknown key")));
}

TEST_F(HierarchyLoadTest, TheBuildListNamesTheScenesInOrder) {
    // The 4 is not a name: it is reported as scenes[2] and left out, so the list ends up with two
    // entries and Install still returns true.
    WriteContent("scenes/build.json", R"({"scenes": ["Splash", "Home", 4]})");
    WriteContent("scenes/Splash.json", R"({"objects": [{"name": "Logo"}]})");
    ASSERT_TRUE(ContentScenes::Install(GetWorld()));
    EXPECT_TRUE(HasError(ContentFile("scenes/build.json") + ": scenes[2]: expected a scene name"));
    ASSERT_EQ(GetWorld().GetBuildList().size(), 2u);
    EXPECT_EQ(GetWorld().GetBuildList()[0].Name, "Splash");
    EXPECT_EQ(GetWorld().GetBuildList()[1].Name, "Home");

    // Makes the first listed scene active, without a separate SwitchScene call.
    GetWorld().Boot();
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "Splash");
    EXPECT_NE(GetWorld().FindObjectByName("Logo"), nullptr);

    // A listed scene without a file loads empty, with an error.
    _log.Clear();
    // Home.json was not written in this test. The log has just been cleared, so the error checked
    // below comes from this switch.
    GetWorld().SwitchScene(1);
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "Home");
    EXPECT_TRUE(GetWorld().GetActiveScene().GetRootObjects().empty());
    EXPECT_TRUE(HasError(ContentFile("scenes/Home.json") + ": cannot be read"));
}

// Without build.json, Install returns false and logs an error. The fresh world's list was empty
// before and stays so.
TEST_F(HierarchyLoadTest, AMissingBuildListLeavesTheBuildListAsItWas) {
    EXPECT_FALSE(ContentScenes::Install(GetWorld()));
    EXPECT_TRUE(HasError(ContentFile("scenes/build.json") + ": cannot be read"));
    EXPECT_TRUE(GetWorld().GetBuildList().empty());
}

} // namespace
