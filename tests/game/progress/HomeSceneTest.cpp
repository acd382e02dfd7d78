/*
 * Loads the packaged home scene by name through the installed build list and checks its map list
 * against the MapSos catalogue. The fixture registers the types, points the data path at the
 * packaged content and starts from empty map progress, so the list shows what a new player gets.
 * The data path and the map progress are shared by the whole process, so the destructor restores
 * the one and resets the other.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "game/common/GameTypes.h"
#include "game/level/MapSos.h"
#include "game/price/PriceBar.h"
#include "game/progress/MapDataBlock.h"
#include "game/progress/MapSelection.h"
#include "game/progress/MapSelectionItem.h"
#include "tests/support/TemporarySaveFolder.h"
#include "tests/support/WorldFixture.h"

using namespace Game;

namespace {

// The packaged home scene, loaded from the build list with a fresh save folder.
class HomeSceneTest : public WorldFixture {
protected:
    // Taken in the initializer list, before the body changes the path, so the destructor can
    // restore it.
    HomeSceneTest() : _previous(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        MapDataBlock::ResetForTests();
        VxFramework::ScriptCallback::SafeInstance();
    }
    ~HomeSceneTest() override {
        MapDataBlock::ResetForTests();
        Engine::Application::SetDataPath(_previous);
    }

    std::string _previous;
    TemporarySaveFolder _saves;
};

TEST_F(HomeSceneTest, ListsTheCatalogueWithOnlyTheFirstMapOpenOnANewInstallation) {
    ASSERT_TRUE(Engine::ContentScenes::Install(GetWorld()));
    ASSERT_TRUE(GetWorld().LoadScene("Home"));
    // Gives the scene's components frames to start and build the list.
    Step(2);
    // Entries are checked one by one so that a failure prints the logged message itself.
    for (const Engine::LogEntry& entry : _log.Entries()) {
        EXPECT_NE(entry.Level, Engine::LogLevel::Error) << entry.Message;
        EXPECT_NE(entry.Level, Engine::LogLevel::Warning) << entry.Message;
    }
    auto* list = GetWorld().FindFirstObjectByType<MapSelection>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items().size(), MapSos::Configs().size());
    // An empty catalogue would match an empty list and leave the loop below with nothing to check.
    ASSERT_FALSE(list->Items().empty());
    for (std::size_t i = 0; i < list->Items().size(); ++i) {
        MapSelectionItem& item = *list->Items()[i];
        EXPECT_EQ(item.IsLocked(), i != 0) << "map " << i;
        const auto* thumbnail =
            item.GetTransform().Find("Thumbnail")->GetSceneObject().GetComponent<Engine::Image>();
        // Sprites are compared by index, so the items must also stand in catalogue order.
        EXPECT_EQ(thumbnail->GetSprite(), MapSos::Configs()[i]->MapThumbnail()) << "map " << i;
    }
    EXPECT_NE(GetWorld().FindFirstObjectByType<PriceBar>(), nullptr) << "the coin balance is shown";
}

} // namespace
