/*
 * Checks the shared store reached through Preferences: where its file lives, that a new world
 * rereads that file, and that attaching to a world saves it at pause and at quit. The fixture
 * points the process-wide persistent data path at a folder of its own and puts the old path back
 * afterwards.
 */
#include "engine/prefs/Preferences.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/WorldFixture.h"

namespace {

class PreferencesTest : public WorldFixture {
protected:
    PreferencesTest() : _previousDataPath(Engine::Application::PersistentDataPath()) {
        _folder = std::filesystem::temp_directory_path() /
                  ("prefs_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        Engine::Application::SetPersistentDataPath(_folder.string());
    }
    ~PreferencesTest() override {
        // Closed before the path is restored and the folder removed, so the shared store does not
        // outlast the folder its file belongs to.
        Engine::Preferences::Close();
        Engine::Application::SetPersistentDataPath(_previousDataPath);
        std::filesystem::remove_all(_folder);
    }

    // A new world, as a new process would start.
    void Restart() {
        // Reset first so the old world is gone before the new one is built; a plain assignment
        // would construct the new world while the old one still lived.
        _world.reset();
        _world = std::make_unique<Engine::World>();
    }

    std::string _previousDataPath;
    std::filesystem::path _folder;
};

TEST_F(PreferencesTest, TheSharedStoreLivesInThePersistentDataFolderAndANewWorldRereadsIt) {
    EXPECT_EQ(Engine::Preferences::Store().FilePath(), _folder / "preferences.json");
    Engine::Preferences::Store().SetInt("saved", 1);
    ASSERT_TRUE(Engine::Preferences::Save());
    // Not followed by Save, so the new world must not see it.
    Engine::Preferences::Store().SetInt("unsaved", 2);
    Restart();
    EXPECT_EQ(Engine::Preferences::Store().GetInt("saved"), 1);
    EXPECT_FALSE(Engine::Preferences::Store().HasKey("unsaved"));
}

TEST_F(PreferencesTest, AnAttachedStoreIsSavedAtPauseAndAtQuit) {
    Engine::Preferences::AttachTo(GetWorld());
    Step();
    Engine::Preferences::Store().SetInt("paused", 1);
    GetWorld().RaisePause(true);
    // The test does not call Save itself; raising the pause wrote the change.
    EXPECT_FALSE(Engine::Preferences::Store().HasUnsavedChanges());
    Engine::Preferences::Store().SetInt("quit", 1);
    GetWorld().Quit();
    EXPECT_FALSE(Engine::Preferences::Store().HasUnsavedChanges());
    Restart();
    EXPECT_EQ(Engine::Preferences::Store().GetInt("paused"), 1);
    EXPECT_EQ(Engine::Preferences::Store().GetInt("quit"), 1);
}

} // namespace
