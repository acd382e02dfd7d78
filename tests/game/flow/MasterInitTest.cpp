/*
 * Checks that the start-up object is made while the world boots, applies its frame settings on its
 * first frame and survives a scene change, and that a missing template leaves the settings as they
 * were. The load hooks are registered before Boot, since the first scene sets them off. Frame rate
 * and sync count outlive a test, so the fixture sets them before and after each one.
 */
#include "game/flow/MasterInit.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "framework/boot/FrameworkBoot.h"
#include "game/common/GameTypes.h"
#include "tests/support/TemporarySaveFolder.h"
#include "tests/support/WorldFixture.h"

using Game::MasterInit;

namespace {

class MasterInitTest : public WorldFixture {
protected:
    MasterInitTest() : _previousData(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        auto empty = [](Engine::World&) {};
        GetWorld().SetBuildList({{"Splash", empty}, {"Home", empty}});
        // These differ from the 60 and 0 expected after start-up, so values left by an earlier
        // test cannot pass for the result.
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Application::SetVSyncCount(1);
    }
    ~MasterInitTest() override {
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Application::SetVSyncCount(1);
        Engine::Application::SetDataPath(_previousData);
    }

    TemporarySaveFolder _saves;
    std::string _previousData;
};

TEST_F(MasterInitTest, TheStartUpObjectExistsBeforeTheFirstFrameAndSetsTheFrameBudgetAtIt) {
    Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
    Game::RegisterGameLoadHooks(GetWorld());
    GetWorld().Boot();
    MasterInit* master = MasterInit::Instance();
    ASSERT_NE(master, nullptr) << "made by the after-first-scene hook";
    EXPECT_TRUE(master->GetSceneObject().IsPersistent());
    EXPECT_FALSE(master->HasBegun());
    // Boot has made the object but run no frame of it, so the rate is still the fixture's -1.
    EXPECT_EQ(Engine::Application::TargetFrameRate(), -1);

    Step(1);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Application::VSyncCount(), 0);
    ASSERT_TRUE(GetWorld().LoadScene("Home"));
    Step(2);
    EXPECT_EQ(MasterInit::Instance(), master) << "it lives for the process";
    // The pointer check above would miss a duplicate made when Home loads; the count would not.
    EXPECT_EQ(GetWorld().FindObjectsByType<MasterInit>().size(), 1u);
    EXPECT_FALSE(_log.Contains(Engine::LogLevel::Error, "MasterInit"));
    EXPECT_FALSE(_log.Contains(Engine::LogLevel::Error, "MasterSos"));
}

TEST_F(MasterInitTest, AMissingStartUpTemplateIsLoggedAndTheDefaultsStay) {
    // Nothing creates this folder under the temporary root, so the template cannot be found there.
    Engine::Application::SetDataPath((_saves.Root() / "no-content").string());
    MasterInit::RegisterLoadHooks(GetWorld());
    GetWorld().Boot();
    Step(1);
    EXPECT_EQ(MasterInit::Instance(), nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "start-up template"));
    EXPECT_EQ(Engine::Application::TargetFrameRate(), -1);
}

} // namespace
