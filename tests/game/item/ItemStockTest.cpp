/*
 * Checks how item stock is kept per item name: how using an item spends it, which bytes the block
 * writes, and what loading gives for damaged files. The block is static state that outlives a
 * single test, so the fixture resets it around each one and points saving at a temporary folder. A
 * reset also makes the next access read the file again, and the save and load tests rely on this.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "framework/data/DataSerializer.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemDataBlock.h"
#include "tests/support/TemporarySaveFolder.h"
#include "tests/support/WorldFixture.h"

using namespace Game;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The stock {"Banana": 2} as saved.
const Bytes s_banana2 = {0x01, 0x01, 0x00, 0x00, 0x00, 0xF9, 0xFF, 0xFF, 0xFF, 0x06, 0x00, 0x00,
                         0x00, 0x42, 0x61, 0x6E, 0x61, 0x6E, 0x61, 0x01, 0x02, 0x00, 0x00, 0x00};

// The save folder is a member, so it exists before the constructor body resets the block and is
// still there when the destructor body resets it again.
class ItemStockTest : public WorldFixture {
protected:
    ItemStockTest() {
        ItemDataBlock::ResetForTests();
    }
    ~ItemStockTest() override {
        ItemDataBlock::ResetForTests();
    }

    std::filesystem::path File() const { return _saves.BlockFile("Game.ItemDataBlock"); }
    void WriteFile(const Bytes& bytes) const { TemporarySaveFolder::Write(File(), bytes); }
    Bytes ReadFile() const { return TemporarySaveFolder::Read(File()); }
    // Each call makes a separate config, so two configs with the same name can show that the stock
    // belongs to the name and not to the object.
    static std::unique_ptr<ItemConfig> Config(const char* name, PriceType type) {
        auto config = std::make_unique<ItemConfig>();
        config->SetName(name);
        config->SetPrice({type, 10});
        return config;
    }

    TemporarySaveFolder _saves;
};

TEST_F(ItemStockTest, SpendingNeverGoesBelowZeroFreeItemsOnlyCoolDownAndNamesShareRecords) {
    auto free = Config("Banana", PriceType::Free);
    EXPECT_FLOAT_EQ(free->UseTime(), ItemConfig::s_neverUsedTime);
    for (int i = 0; i < 10; ++i) {
        // Moves the clock on, so each use has a new time to record and a stale one would fail the
        // comparison.
        Step();
        free->Use();
        EXPECT_FLOAT_EQ(free->UseTime(), Engine::Time::TimeSinceStart());
    }
    EXPECT_EQ(free->Data().Count, 0);

    auto coin = Config("Dynamite", PriceType::Coin);
    auto sameName = Config("Dynamite", PriceType::Ads);
    // One unit for two uses: the first takes the count from 1 to 0, and the second, made through
    // the other config, must leave it at 0.
    coin->Data().Count = 1;
    EXPECT_EQ(sameName->Data().Count, 1) << "one record per name";
    coin->Use();
    sameName->Use();
    EXPECT_EQ(coin->Data().Count, 0) << "not -1";
}

TEST_F(ItemStockTest, BlockSavesTheExactLayoutAndLoadsItBack) {
    EXPECT_EQ(ItemDataBlock::Get("Banana")->Count, 0) << "an unseen name starts at 0";
    EXPECT_TRUE(ItemDataBlock::Instance().Datas().Contains("Banana")) << "and is added to the block";
    ItemDataBlock::Get("Banana")->Count = 2;
    ItemDataBlock::Save();
    EXPECT_EQ(ReadFile(), s_banana2);

    // Drops the block in memory, so the 2 below can only come from the file.
    ItemDataBlock::ResetForTests();
    EXPECT_EQ(ItemDataBlock::Get("Banana")->Count, 2);
}

TEST_F(ItemStockTest, MalformedFilesReadSafely) {
    const struct {
        const char* what;
        Bytes bytes;
        std::int32_t bananaCount;
        bool bananaKept;
    } cases[] = {
        {"a record with no members reads as 0",
         {0x01, 0x01, 0x00, 0x00, 0x00, 0xF9, 0xFF, 0xFF, 0xFF, 0x06,
          0x00, 0x00, 0x00, 0x42, 0x61, 0x6E, 0x61, 0x6E, 0x61, 0x00},
         0,
         true},
        {"an absent record becomes a zero stock instead of a null one",
         {0x01, 0x01, 0x00, 0x00, 0x00, 0xF9, 0xFF, 0xFF, 0xFF, 0x06,
          0x00, 0x00, 0x00, 0x42, 0x61, 0x6E, 0x61, 0x6E, 0x61, 0xFF},
         0,
         true},
        {"too many members: a fresh block",
         {0x01, 0x01, 0x00, 0x00, 0x00, 0xF9, 0xFF, 0xFF, 0xFF, 0x06, 0x00, 0x00, 0x00, 0x42,
          0x61, 0x6E, 0x61, 0x6E, 0x61, 0x02, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         0,
         false},
        {"truncated: a fresh block", Bytes(s_banana2.begin(), s_banana2.end() - 2), 0, false},
        {"an absent dictionary: an empty one", {0x01, 0xFF, 0xFF, 0xFF, 0xFF}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset, Instance() would still hold the block loaded for the previous case.
        ItemDataBlock::ResetForTests();
        WriteFile(c.bytes);
        // This check has to come before Get, which adds a missing name to the block and would make
        // Contains true in every case.
        EXPECT_EQ(ItemDataBlock::Instance().Datas().Contains("Banana"), c.bananaKept);
        EXPECT_EQ(ItemDataBlock::Get("Banana")->Count, c.bananaCount);
    }
}

} // namespace
