/*
 * Pins down how the progress of a map is created, looked up and stored. MapDataBlock is one shared
 * block: Get returns a reference to a record and creates it when missing, a negative argument
 * stands for the current Index, and Save writes the block to a file. A reset clears the block in
 * memory, and the next access loads the file again if there is one. The fixture resets before and
 * after a test and gives it a temporary save folder, so no progress passes between tests.
 */
#include "game/progress/MapDataBlock.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "tests/support/TemporarySaveFolder.h"
#include "tests/support/WorldFixture.h"

using namespace Game;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A new block after its start: {0: unlocked, 0, +infinity, 0}, index 0.
const Bytes s_fresh = {0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00,
                       0x00, 0x00, 0x00, 0x80, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

class MapDataBlockTest : public WorldFixture {
protected:
    MapDataBlockTest() {
        // _saves is built before this body runs, so the block that starts after the reset looks
        // for its file in the temporary folder.
        MapDataBlock::ResetForTests();
    }
    ~MapDataBlockTest() override {
        // Runs while _saves still exists, since members are destroyed after the destructor body.
        MapDataBlock::ResetForTests();
    }

    std::filesystem::path File() const { return _saves.BlockFile("Game.MapDataBlock"); }
    void WriteFile(const Bytes& bytes) const { TemporarySaveFolder::Write(File(), bytes); }
    Bytes ReadFile() const { return TemporarySaveFolder::Read(File()); }
    // Saves, then starts over as a new process would and loads the file again.
    void SaveAndReload() {
        MapDataBlock::Save();
        MapDataBlock::ResetForTests();
    }

    TemporarySaveFolder _saves;
};

TEST_F(MapDataBlockTest, NewBlockUnlocksOnlyMapZeroAndSavesTheExactBytes) {
    EXPECT_EQ(MapDataBlock::Index(), 0);
    ASSERT_EQ(MapDataBlock::Instance().Datas().Size(), 1u);
    EXPECT_TRUE(MapDataBlock::Get(0).IsUnlocked);
    MapDataBlock::Save();
    EXPECT_EQ(ReadFile(), s_fresh);
}

TEST_F(MapDataBlockTest, MissingRecordIsCreatedLockedWithoutABestTimeAndKept) {
    MapData& record = MapDataBlock::Get(3);
    EXPECT_FALSE(record.IsUnlocked);
    EXPECT_EQ(record.FinishDuration, 0.0f);
    EXPECT_TRUE(std::isinf(record.FinishDurationBest) && record.FinishDurationBest > 0.0f);
    EXPECT_EQ(record.ActionCount, 0);
    EXPECT_EQ(&MapDataBlock::Get(3), &record) << "asked again, the same record";
    // Map 0, present since the block started, plus the new map 3.
    EXPECT_EQ(MapDataBlock::Instance().Datas().Size(), 2u);
}

TEST_F(MapDataBlockTest, NegativeIndexMeansTheCurrentMap) {
    MapDataBlock::SetIndex(2);
    // With the index at 2, this writes to the record of map 2.
    MapDataBlock::Get(-1).ActionCount = 7;
    EXPECT_EQ(MapDataBlock::Get(2).ActionCount, 7);
    // A negative stored index is a key of its own, not a loop back to Index.
    MapDataBlock::SetIndex(-4);
    MapDataBlock::Get(-1).ActionCount = 3;
    EXPECT_EQ(MapDataBlock::Get(-4).ActionCount, 3);
    // Get(-4) is negative too and so goes through the current index; looking up the key directly
    // shows that the record is stored under -4.
    EXPECT_TRUE(MapDataBlock::Instance().Datas().Contains(-4));
}

TEST_F(MapDataBlockTest, RoundTripKeepsInsertionOrderBestTimesAndIndex) {
    // The records are made in the order 5, 2, 1, behind map 0 from the start of the block, so a
    // block that sorted its keys would be noticed.
    MapDataBlock::Get(5).FinishDurationBest = 42.5f;
    MapDataBlock::Get(2).Unlock();
    MapDataBlock::Get(1).ActionCount = 9;
    MapDataBlock::SetIndex(5);
    SaveAndReload();
    // Kept from before the second save, which overwrites the file.
    const Bytes saved = ReadFile();

    EXPECT_EQ(MapDataBlock::Index(), 5);
    std::vector<std::int32_t> keys;
    for (const auto& entry : MapDataBlock::Instance().Datas()) {
        keys.push_back(entry.first);
    }
    EXPECT_EQ(keys, (std::vector<std::int32_t>{0, 5, 2, 1}));
    EXPECT_EQ(MapDataBlock::Get(5).FinishDurationBest, 42.5f);
    // Infinity stands for no best time yet and must come back from the file unchanged.
    EXPECT_TRUE(std::isinf(MapDataBlock::Get(2).FinishDurationBest));
    EXPECT_TRUE(MapDataBlock::Get(2).IsUnlocked);
    EXPECT_EQ(MapDataBlock::Get(1).ActionCount, 9);
    // The checks above touch just records that already exist, so Get has added nothing that would
    // change the bytes.
    MapDataBlock::Save();
    EXPECT_EQ(ReadFile(), saved) << "a re-save of a loaded block gives the same bytes";
}

TEST_F(MapDataBlockTest, StartPlayClearsOnlyTheRunCounters) {
    // A record on its own is enough, because StartPlay works on the record's fields and needs no
    // block.
    MapData record;
    record.IsUnlocked = true;
    record.FinishDuration = 12.0f;
    record.FinishDurationBest = 30.0f;
    record.ActionCount = 4;
    record.StartPlay();
    EXPECT_EQ(record.FinishDuration, 0.0f);
    EXPECT_EQ(record.ActionCount, 0);
    EXPECT_EQ(record.FinishDurationBest, 30.0f);
    EXPECT_TRUE(record.IsUnlocked);
}

TEST_F(MapDataBlockTest, FileWithMapZeroLockedOrAbsentComesBackUnlocked) {
    Bytes locked = s_fresh;
    locked[10] = 0x00;
    // Map 0's record stored as absent (0xFF), then index 0.
    const Bytes absent = {0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00};
    for (const Bytes& file : {locked, absent}) {
        // The file is in place before the reset, so the Get that follows loads it.
        WriteFile(file);
        MapDataBlock::ResetForTests();
        const MapData& record = MapDataBlock::Get(0);
        EXPECT_TRUE(record.IsUnlocked);
        // Map 0 is unlocked or made new under its own key, without a second entry.
        EXPECT_EQ(MapDataBlock::Instance().Datas().Size(), 1u);
    }
    // The absent file came last in the loop, so this reads the block loaded from it.
    EXPECT_TRUE(std::isinf(MapDataBlock::Get(0).FinishDurationBest)) << "an absent record is made new";
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
