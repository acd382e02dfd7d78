/*
 * Checks how the static camera accessors find their manager and what they answer in each state.
 * The helpers build a manager, fill its camera fields through the JSON reader and turn a thrown
 * error into text. Two outcomes are kept apart: with no manager the accessors throw a logic error,
 * while a manager whose camera is unset or destroyed gives null.
 */
#include "game/common/CameraManager.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/content/ContentContext.h"
#include "engine/content/JsonFieldReader.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class CameraManagerTest : public WorldFixture {
protected:
    // A manager whose fields are loaded as a scene file sets them: ids 1 and 2 name the cameras'
    // objects.
    CameraManager& AddManager(SceneObject* mainCamera, SceneObject* guiCamera) {
        CameraManager& manager = GetWorld().CreateObject("CameraManager").AddComponent<CameraManager>();
        ContentContext context("Gameplay_Phase_1.json");
        context.SetLocalIdsAllowed(true);
        // A null camera leaves its id unregistered although the JSON below still refers to it, so
        // that field stays unset. This is how a test gets a manager with only one camera.
        if (mainCamera != nullptr) {
            context.AddLocalId(1, *mainCamera);
        }
        if (guiCamera != nullptr) {
            context.AddLocalId(2, *guiCamera);
        }
        const nlohmann::json fields = nlohmann::json::parse(R"({"_main": {"ref": 1}, "_gui": {"ref": 2}})");
        JsonFieldReader reader(fields, "fields", context, true);
        manager.VisitFields(reader);
        reader.Finish();
        return manager;
    }

    SceneObject& AddCamera(const char* name) {
        SceneObject& object = GetWorld().CreateObject(name);
        object.AddComponent<Camera>();
        return object;
    }

    // The message of the error the accessor throws, or empty when it throws none.
    template <class Accessor>
    static std::string ErrorOf(Accessor accessor) {
        // Only logic errors are turned into text; an exception of another type passes through and
        // fails the test.
        try {
            accessor();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(CameraManagerTest, AccessorsWithoutAManagerThrowAClearError) {
    // Both accessors share one signature, so a table of function pointers covers them. The message
    // must name the accessor that was called, for example CameraManager::GUI.
    for (const auto& [name, accessor] : {std::pair<const char*, Camera* (*)()>{"Main", &CameraManager::Main},
                                         std::pair<const char*, Camera* (*)()>{"GUI", &CameraManager::GUI}}) {
        const std::string message = ErrorOf(accessor);
        EXPECT_NE(message.find(std::string("CameraManager::") + name), std::string::npos) << message;
        EXPECT_NE(message.find("needs a CameraManager"), std::string::npos) << message;
    }
}

TEST_F(CameraManagerTest, AccessorsGiveTheCamerasTheSceneSet) {
    SceneObject& world = AddCamera("WorldCamera");
    SceneObject& gui = AddCamera("GuiCamera");
    AddManager(&world, &gui);

    EXPECT_EQ(CameraManager::Main(), world.GetComponent<Camera>());
    EXPECT_EQ(CameraManager::GUI(), gui.GetComponent<Camera>());
}

TEST_F(CameraManagerTest, UnsetOrDestroyedCameraReadsAsNone) {
    SceneObject& world = AddCamera("WorldCamera");
    AddManager(&world, nullptr);
    EXPECT_EQ(CameraManager::GUI(), nullptr);

    GetWorld().Destroy(world);
    Step();
    // The manager is still there, so the accessor answers null here and does not throw.
    EXPECT_EQ(CameraManager::Main(), nullptr);
}

TEST_F(CameraManagerTest, ManagerDoesNotOutliveItsScene) {
    // Both scenes have empty builders, so the camera and the manager added after Boot are the only
    // ones, and they go away with the scene that is current at that point.
    GetWorld().SetBuildList({{"Gameplay_Phase_1", [](World&) {}}, {"Home", [](World&) {}}});
    GetWorld().Boot();
    SceneObject& world = AddCamera("WorldCamera");
    AddManager(&world, nullptr);
    // Proves that the manager was found before the scene change, so the throw below can only come
    // from losing it.
    ASSERT_NE(CameraManager::Main(), nullptr);

    ASSERT_TRUE(GetWorld().LoadScene("Home"));
    Step();
    EXPECT_THROW(CameraManager::Main(), std::logic_error);
}

} // namespace
