/*
 * Checks the map catalogue read through the static MapSos calls: the fields of its configs, the
 * choice of the current one from the index stored in MapDataBlock, and an empty list.
 */
#include "game/level/MapSos.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "game/progress/MapDataBlock.h"
#include "tests/game/level/LevelFixture.h"

using namespace Game;

namespace {

class MapSosTest : public LevelFixture {};

TEST_F(MapSosTest, CatalogueListsItsConfigsInOrderWithTheirFields) {
    ASSERT_EQ(MapSos::Configs().size(), 3u);
    // The playable count is a field of its own and not the list's size, which is 3 here.
    EXPECT_EQ(MapSos::PlayableCount(), 2);
    const MapConfig& first = *MapSos::Configs()[0];
    EXPECT_EQ(first.Title(), "First");
    EXPECT_EQ(first.MapTemplate().GetPath(), "templates/TestMap");
    EXPECT_EQ(first.BossTemplate().GetPath(), "templates/TestBoss");
    EXPECT_EQ(first.MapPhase2Template().GetPath(), "templates/TestMap2");
    EXPECT_EQ(first.BossRageTemplate().GetPath(), "templates/TestRage");
    EXPECT_NE(first.BgmPhase1(), nullptr);
    EXPECT_FLOAT_EQ(first.BotUseItemInterval(), 9.0f);
    EXPECT_FLOAT_EQ(MapSos::Configs()[2]->BotUseItemInterval(), 15.0f) << "the only code default";
    EXPECT_FALSE(MapSos::Configs()[2]->MapTemplate().HasPath());
}

TEST_F(MapSosTest, CurrentConfigWrapsTheStoredIndexIntoTheCatalogue) {
    struct Case {
        int Index;
        const char* Title;
    };
    // With three configs, 301 leaves remainder 1, the second. C++ gives -4 % 3 = -1, so a negative
    // remainder needs 3 added: -1 + 3 = 2, the third.
    const Case cases[] = {{0, "First"},  {2, "Third"},  {3, "First"},  {5, "Third"},
                          {-1, "Third"}, {-3, "First"}, {-4, "Third"}, {301, "Second"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        MapDataBlock::SetIndex(c.Index);
        ASSERT_NE(MapSos::ConfigCurrent(), nullptr);
        EXPECT_EQ(MapSos::ConfigCurrent()->Title(), c.Title);
    }
}

TEST_F(MapSosTest, EmptyCatalogueFailsToGiveACurrentConfig) {
    // Replaces the catalogue before this test's first MapSos call.
    WriteContent("ConfigAssetSingleton/Game.MapSos.json",
                 R"({"type": "Game.MapSos", "fields": {"_configs": []}})");
    EXPECT_TRUE(MapSos::Configs().empty());
    EXPECT_EQ(MapSos::PlayableCount(), 2) << "the asset default";
    // There is no index to wrap into zero entries, and a remainder by zero is undefined, so the
    // call must throw.
    EXPECT_THROW(MapSos::ConfigCurrent(), std::out_of_range);
}

} // namespace
