/*
 * Pins the saved form of the achievement records and how they load back. Each test works on a
 * temporary save folder and moves data through the block's static interface: write or save a file,
 * drop the in-memory block, then read a record by name. Because the block is static state shared
 * by the process, it is reset on both sides of a test.
 */
#include "game/achievement/AchievementDataBlock.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TemporarySaveFolder.h"
#include "tests/support/WorldFixture.h"

using namespace Game;

namespace {

class AchievementDataBlockTest : public WorldFixture {
protected:
    AchievementDataBlockTest() { AchievementDataBlock::ResetForTests(); }
    ~AchievementDataBlockTest() override { AchievementDataBlock::ResetForTests(); }

    TemporarySaveFolder::Bytes SavedBytes() {
        AchievementDataBlock::Save();
        return TemporarySaveFolder::Read(_save.BlockFile(AchievementDataBlock::FullTypeName));
    }

    // Built before the constructor body and destroyed after the destructor body, so the folder
    // exists during both resets.
    TemporarySaveFolder _save;
};

TEST_F(AchievementDataBlockTest, RecordsAreSavedByAssetNameAsSevenByteRecords) {
    EXPECT_EQ(SavedBytes(), (TemporarySaveFolder::Bytes{0x01, 0x00, 0x00, 0x00, 0x00})) << "a new block";

    AchievementDataBlock::Get("A1").AddProgress(4);
    const TemporarySaveFolder::Bytes expected{0x01, 0x01, 0x00, 0x00, 0x00, 0xFD, 0xFF, 0xFF,
                                              0xFF, 0x02, 0x00, 0x00, 0x00, 0x41, 0x31, 0x03,
                                              0x00, 0x04, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(SavedBytes(), expected);

    // Drops the block in memory, so the next Get has to read the file just saved.
    AchievementDataBlock::ResetForTests();
    const AchievementData& loaded = AchievementDataBlock::Get("A1");
    EXPECT_EQ(loaded.Progress, 4);
    EXPECT_FALSE(loaded.IsCompleted);
    // Get adds a record for an unknown name, so a size of 1 shows that "A1" was found under its
    // saved key.
    EXPECT_EQ(AchievementDataBlock::Instance().Datas().Size(), 1u);
}

TEST_F(AchievementDataBlockTest, AnAbsentStoredRecordLoadsAsAFreshOne) {
    // One entry "A1" whose record is stored absent.
    TemporarySaveFolder::Write(
        _save.BlockFile(AchievementDataBlock::FullTypeName),
        {0x01, 0x01, 0x00, 0x00, 0x00, 0xFD, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 0x41, 0x31, 0xFF});
    AchievementData& data = AchievementDataBlock::Get("A1");
    EXPECT_EQ(data.Progress, 0);
    EXPECT_FALSE(data.IsClaimed);
    // The absent record is replaced under its existing key, not joined by a second entry.
    EXPECT_EQ(AchievementDataBlock::Instance().Datas().Size(), 1u);
}

} // namespace
