/*
 * Checks that chosen layer pairs are kept from interacting, whether set in code or read from a
 * settings file. The first test drops crates on different layers and compares where they end up.
 * The file fixture points the data path at a temporary folder and writes physics/layers.json
 * there. The file must exist before the PhysicsWorld is first obtained, because the settings are
 * read at that moment; later loads are called by hand.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/camera/Layers.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class PhysicsLayerTest : public PhysicsFixture {};

TEST_F(PhysicsLayerTest, TheMatrixKeepsLayersApartForContactsTriggersAndBodies) {
    BoxCollider& floor = MakeFloor();
    floor.GetSceneObject().SetLayer(9);
    Rigidbody& sinker = MakeCrate("Sinker", {-2.0f, 1.0f, 0.0f});
    sinker.GetSceneObject().SetLayer(8);
    Rigidbody& lander = MakeCrate("Lander", {2.0f, 1.0f, 0.0f});
    SceneObject& zone = MakeObject("Zone", {0.0f, -3.0f, 0.0f});
    zone.SetLayer(9);
    AddBox(zone, {20.0f, 2.0f, 20.0f}).SetIsTrigger(true);
    ContactRecorder& zoneRecorder = zone.AddComponent<ContactRecorder>();

    // Only the pair 8 and 9 is ignored, so Sinker on 8 falls through both objects on 9 while
    // Lander still lands. The query below swaps the arguments because the pair has no order.
    _physics.IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(_physics.GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(_physics.GetIgnoreLayerCollision(8, 8));
    StepFixed(100);
    // The zone is 2 high around y = -3, so its bottom is at -4 and anything below -5 has passed it
    // completely.
    EXPECT_LT(sinker.GetPosition().y, -5.0f) << "through the floor and the zone";
    EXPECT_NEAR(lander.GetPosition().y, 0.5f, 0.02f);
    EXPECT_TRUE(zoneRecorder.Calls.empty());

    // A layer changed on the object applies from the next step.
    lander.GetSceneObject().SetLayer(8);
    StepFixed(50);
    EXPECT_LT(lander.GetPosition().y, -1.0f);
    // Valid indices are 0 to 31, so 32 is the first one rejected.
    EXPECT_THROW(_physics.IgnoreLayerCollision(8, 32), std::out_of_range);
}

class PhysicsLayerFileTest : public ::testing::Test {
protected:
    // _previous is initialised before the body changes the data path, so the destructor can put
    // the old one back.
    PhysicsLayerFileTest()
        : _root(std::filesystem::temp_directory_path() /
                ("physics-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()))),
          _previous(Application::DataPath()) {
        Log::SetEchoToStandardError(false);
        std::filesystem::create_directories(_root / "physics");
        Application::SetDataPath(_root.string());
    }
    ~PhysicsLayerFileTest() override {
        Application::SetDataPath(_previous);
        std::filesystem::remove_all(_root);
    }
    // The stream is a temporary, so the text is flushed and the file closed before the next
    // statement reads it.
    void Write(const std::string& text) { std::ofstream(_root / "physics" / "layers.json") << text; }

    std::filesystem::path _root;
    std::string _previous;
    LogCapture _log;
};

TEST_F(PhysicsLayerFileTest, LayerSettingsAreReadWhenThePhysicsStarts) {
    // The first two pairs are valid, one by name and one by index. The last two each hold a bad
    // entry, which must be logged without losing the valid pairs.
    Write(R"({
        // Bullets never hit characters or each other.
        "layers": [{"index": 8, "name": "Character"}, {"index": 9, "name": "Bullet"}],
        "ignore": [["Bullet", "Character"], [9, 9], ["Nobody", 8], [40, 1]]
    })");
    World world;
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    EXPECT_EQ(Layers::NameToLayer("Character"), 8);
    EXPECT_EQ(Layers::LayerToName(9), "Bullet");
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 9));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(0, 8));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "ignore[2][0]: no layer is named 'Nobody'"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "ignore[3][0]: layer index 40 is outside [0, 32)"));

    std::filesystem::remove(_root / "physics" / "layers.json");
    // Drops the two errors above so that the counts below cover only the later loads.
    _log.Clear();
    EXPECT_FALSE(physics.LoadLayerSettings()) << "a missing file changes nothing";
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(8, 9));
    EXPECT_EQ(_log.Entries().size(), 0u);

    Write("{ not json");
    EXPECT_FALSE(physics.LoadLayerSettings());
    EXPECT_EQ(_log.Count(LogLevel::Error), 1u);
}

} // namespace
