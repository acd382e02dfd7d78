/*
 * Drives the map list from stored progress to the loading of a level. BuildList spawns a
 * MapSelection, which makes one item per catalogue map from the template, and a tap on an item
 * either shows a message or starts that map. An item is open when its record is unlocked and its
 * index lies below the playable count. Progress must be set up before BuildList, because the list
 * is built from it on its first frame. Starting a map sets the index, clears the run counters,
 * asks for an advertisement and loads the first gameplay scene.
 */
#include "game/progress/MapSelection.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui_effects/UiEffect.h"
#include "framework/scene_loader/SceneLoader.h"
#include "framework/scene_loader/SceneLoaderHelper.h"
#include "game/progress/MapDataBlock.h"
#include "game/progress/MapSelectionItem.h"
#include "tests/game/ads/FakeAdsSdk.h"
#include "tests/game/level/LevelFixture.h"

using namespace Game;

namespace {

// The level fixture's catalogue (First, Second, Third; playable count 2), a list item template
// whose frame and title images carry UI effects, a toast, an instant loading screen, and a build
// list of a home scene and the first gameplay scene.
class MapSelectionTest : public LevelFixture {
protected:
    MapSelectionTest() {
        WriteContent("ui_effects/Grayscale.json",
                     R"({"type": "Engine.UiEffectPreset", "fields": {"_grayscale": 1}})");
        // The template has an anchored position of its own, (10, 5), so a test can tell whether
        // the list's step is added to it or replaces it. The ref numbers join the item's fields to
        // the children with the same id. Thumbnail carries an effect as well, which lets a test
        // show that it is left without a preset.
        WriteContent("templates/TestMapItem.json", R"({"objects": [{"id": 1, "name": "Item", "components": [
            {"type": "Engine.RectTransform", "fields": {"_anchoredPosition": [10, 5]}},
            {"type": "Engine.Image"}, {"type": "Engine.Button"},
            {"type": "Game.MapSelectionItem", "fields": {"_imgThumbnail": {"ref": 2}, "_imgFrame": {"ref": 3},
                "_imgTitle": {"ref": 4}, "_txtTitle": {"ref": 5}, "_objLocked": {"ref": 6}}}],
            "children": [
              {"id": 2, "name": "Thumbnail", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}, {"type": "Engine.UiEffect"}]},
              {"id": 3, "name": "Frame", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}, {"type": "Engine.UiEffect"}]},
              {"id": 4, "name": "TitleImage", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}, {"type": "Engine.UiEffect"}]},
              {"id": 5, "name": "Title", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]},
              {"id": 6, "name": "Locked", "active": false}]}]})");
        // The toast shows its message in an ordinary Text, which is how ShownTexts can find it.
        WriteContent("templates/TestToast.json", R"({"objects": [{"name": "Toast", "components": [
            {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"},
            {"type": "Game.GuiNotificationText", "fields": {"_text": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Text", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]}]}]})");
        WriteContent(
            "ConfigAssetSingleton/Game.GuiSos.json",
            R"({"type": "Game.GuiSos", "fields": {"_notificationTemplate": {"asset": "templates/TestToast"}}})");
        // The fades and the minimum loading time are zero, so a scene change finishes within the
        // 60 frames a test allows.
        WriteContent("templates/TestLoading.json", R"({"objects": [{"name": "Loading", "components": [
            {"type": "VxFramework.SceneLoader.SceneLoader",
             "fields": {"_fadeInDuration": 0, "_fadeOutDuration": 0, "_loadMinDuration": 0}}]}]})");
        WriteContent(
            "ConfigAssetSingleton/VxFramework.SceneLoader.SceneLoaderSos.json",
            R"({"type": "VxFramework.SceneLoader.SceneLoaderSos", "fields": {"_template": {"asset": "templates/TestLoading"}}})");
        // The scenes are built by small functions, so loading Gameplay_Phase_1 needs no scene
        // content on disk.
        GetWorld().SetBuildList(
            {{"Home", [](Engine::World&) {}},
             {"Gameplay_Phase_1", [](Engine::World& world) { world.CreateObject("Phase1"); }}});
        // Starts in Home, so that an active scene of Gameplay_Phase_1 later on must come from the
        // tap.
        GetWorld().SwitchScene(0);
    }

    // A home-screen list built on its first frame from the progress as it stands.
    MapSelection& BuildList() {
        // The step of (0, -100) places each further item 100 lower than the one before.
        Engine::SceneObject& object =
            Spawn("TestMapList", "Game.MapSelection",
                  R"("_itemTemplate": {"asset": "templates/TestMapItem"}, "_itemStep": [0, -100])");
        // Without this frame the list would still have no items.
        Step();
        auto* list = object.GetComponent<MapSelection>();
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_NE(list, nullptr);
        return *list;
    }

    // The name must be one of the template's children, as the result of Find is used directly.
    static Engine::SceneObject& Child(MapSelectionItem& item, const std::string& name) {
        return item.GetTransform().Find(name)->GetSceneObject();
    }

    // Meant for Thumbnail, Frame and TitleImage, the children that carry a UiEffect.
    static std::string Preset(MapSelectionItem& item, const std::string& child) {
        return Child(item, child).GetComponent<Engine::UiEffect>()->GetPresetName();
    }

    // Goes through the item's button, so the link from the button to the item's reaction is tested
    // too.
    static void Tap(MapSelectionItem& item) { item.Button()->Press(); }

    // Collects the texts of the whole world, item titles included, so callers search the result
    // for a message instead of expecting it alone.
    std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (Engine::Text* text : GetWorld().FindObjectsByType<Engine::Text>()) {
            texts.push_back(text->GetText());
        }
        return texts;
    }
};

TEST_F(MapSelectionTest, ListShowsEveryMapInOrderAndCreatesItsRecords) {
    const MapSelection& list = BuildList();
    ASSERT_EQ(list.Items().size(), 3u);
    const std::vector<std::string> titles = {"First", "Second", "Third"};
    for (int i = 0; i < 3; ++i) {
        MapSelectionItem& item = *list.Items()[static_cast<std::size_t>(i)];
        EXPECT_EQ(item.Index(), i);
        EXPECT_EQ(Child(item, "Title").GetComponent<Engine::Text>()->GetText(),
                  titles[static_cast<std::size_t>(i)]);
        const Engine::Vector2 position =
            Engine::RectTransform::Of(item.GetTransform())->GetAnchoredPosition();
        // y is 5 - 100 * i, which gives 5, -95 and -195, while x stays at the template's 10.
        EXPECT_EQ(position, Engine::Vector2(10.0f, 5.0f - 100.0f * static_cast<float>(i))) << "map " << i;
        // Showing the list is enough to create the records, even for maps that nobody has opened
        // yet.
        EXPECT_TRUE(MapDataBlock::Instance().Datas().Contains(i)) << "map " << i << " has a record";
    }
}

TEST_F(MapSelectionTest, AnItemIsOpenOnlyWhenUnlockedAndWithinThePlayableCount) {
    // The first list names the maps to unlock beforehand, the second the lock state expected of
    // the three items in order.
    struct Case {
        std::vector<int> unlocked;
        std::vector<bool> locked;
    };
    const std::vector<Case> cases = {
        {{}, {false, true, true}},      // a new installation: map 0 only
        {{1, 2}, {false, false, true}}, // map 2 lies past the playable count
    };
    for (const Case& c : cases) {
        // The progress of the case before must go, and the unlocking has to be done before
        // BuildList runs.
        MapDataBlock::ResetForTests();
        for (int index : c.unlocked) {
            MapDataBlock::Get(index).Unlock();
        }
        const MapSelection& list = BuildList();
        ASSERT_EQ(list.Items().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            MapSelectionItem& item = *list.Items()[i];
            const bool locked = c.locked[i];
            EXPECT_EQ(item.IsLocked(), locked) << "map " << i;
            EXPECT_EQ(Child(item, "Locked").IsActiveSelf(), locked) << "map " << i;
            // A locked item puts the preset on its frame and title image, and an open one leaves
            // both without it.
            const std::string gray = locked ? MapSelectionItem::LockedPreset : "";
            EXPECT_EQ(Preset(item, "Frame"), gray) << "map " << i;
            EXPECT_EQ(Preset(item, "TitleImage"), gray) << "map " << i;
            EXPECT_EQ(Preset(item, "Thumbnail"), "") << "the thumbnail keeps its colours";
        }
    }
}

TEST_F(MapSelectionTest, TappingALockedMapOnlyShowsTheToast) {
    // The fake records the calls made to the advertisement SDK, so it has to exist before the tap.
    FakeAdsSdk ads;
    // Map 2 is unlocked but lies past the playable count of 2, so its item is locked all the same.
    // The 5 actions would fall to 0 if the tap started a run.
    MapDataBlock::Get(2).Unlock();
    MapDataBlock::Get(2).ActionCount = 5;
    const MapSelection& list = BuildList();
    Tap(*list.Items()[2]);
    const std::vector<std::string> texts = ShownTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), MapSelectionItem::LockedMessage), texts.end());
    // The index would be 2 if the tap had selected the map.
    EXPECT_EQ(MapDataBlock::Index(), 0);
    EXPECT_EQ(MapDataBlock::Get(2).ActionCount, 5);
    EXPECT_FALSE(VxFramework::SceneLoaderHelper::IsInitialized()) << "no scene load was asked for";
    EXPECT_TRUE(ads.Calls().empty()) << "nor an advertisement";
}

TEST_F(MapSelectionTest, TappingAnOpenMapClearsItsRunAndLoadsTheFirstPhase) {
    FakeAdsSdk ads;
    // This reference is read again after the list is built and the map started, so it relies on
    // records staying in place when others are added.
    MapData& record = MapDataBlock::Get(1);
    record.Unlock();
    // The values differ from those of a new record, so the test can see which of them the tap
    // clears and which it keeps.
    record.FinishDuration = 12.0f;
    record.FinishDurationBest = 30.0f;
    record.ActionCount = 4;
    const MapSelection& list = BuildList();
    Tap(*list.Items()[1]);

    EXPECT_EQ(MapDataBlock::Index(), 1);
    EXPECT_EQ(record.FinishDuration, 0.0f);
    EXPECT_EQ(record.ActionCount, 0);
    EXPECT_EQ(record.FinishDurationBest, 30.0f) << "the best time stays";
    EXPECT_TRUE(record.IsUnlocked);
    // The tap itself creates the loader, and the loop below asks this instance whether it is still
    // busy.
    ASSERT_NE(VxFramework::SceneLoader::Instance(), nullptr);
    // No frame has run since the tap, so both calls belong to the tap itself, and the question
    // whether an advertisement is due comes before the request to show one.
    EXPECT_EQ(ads.Calls(), (std::vector<std::string>{"due?", "interstitial map_selection_play"}))
        << "asked for while the loading screen runs";
    // The limit of 60 frames ends the loop if the transition gets stuck, and the check of the
    // scene name then fails the test instead of letting it hang.
    for (int i = 0; i < 60 && VxFramework::SceneLoader::Instance()->IsTransiting(); ++i) {
        Step();
    }
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "Gameplay_Phase_1");
}

} // namespace
