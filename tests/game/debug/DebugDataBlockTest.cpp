/*
 * Fixes the byte layout in which the four stored overlay states are saved, and how the block reads
 * it back. Tests either write a file first and then ask for the instance, which loads it, or start
 * without a file and check the defaults. Each ends by saving and comparing the whole file, so a
 * changed member order or string encoding shows up.
 */
#include "game/debug/DebugDataBlock.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/debug/DebugSaveFixture.h"

using namespace Game;

namespace {

// A UTF-8 string as saved: ~byteCount, UTF-16 unit count, the bytes (ASCII only here).
void AppendString(DebugSaveFixture::Bytes& bytes, const std::string& text) {
    // Writes the lowest byte first. The cast to unsigned keeps the shift free of sign bits for the
    // negative first length.
    const auto appendInt = [&bytes](std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
    };
    // For "OFF" this is ~3, the bytes FC FF FF FF, followed by 3. Both counts equal the size
    // because ASCII uses one unit per byte.
    appendInt(~static_cast<std::int32_t>(text.size()));
    appendInt(static_cast<std::int32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

class DebugDataBlockTest : public DebugSaveFixture {};

TEST_F(DebugDataBlockTest, NewBlockHoldsOffFourTimesIn45Bytes) {
    const DebugDataBlock& block = DebugDataBlock::Instance();
    EXPECT_EQ(block.PerfscopeFpsState(), "OFF");
    EXPECT_EQ(block.PerfscopeRamState(), "OFF");
    EXPECT_EQ(block.PerfscopeAudioState(), "OFF");
    EXPECT_EQ(block.PerfscopeAdvancedState(), "OFF");
    DebugDataBlock::Save();

    // The leading byte is the member count. Each name takes 4 + 4 + 3 = 11 bytes, so 1 + 4 x 11 =
    // 45.
    Bytes expected = {0x04};
    for (int i = 0; i < 4; ++i) {
        expected.insert(expected.end(), {0xFC, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x4F, 0x46, 0x46});
    }
    EXPECT_EQ(ReadFile(), expected);
    EXPECT_EQ(expected.size(), 45u);
}

TEST_F(DebugDataBlockTest, StoredNamesLoadInMemberOrder) {
    Bytes bytes = {0x04};
    for (const char* name : {"FULL", "TEXT", "BASIC", "BACKGROUND"}) {
        AppendString(bytes, name);
    }
    // Must come before Instance, which reads the file when it first creates the block.
    WriteFile(bytes);

    const DebugDataBlock& block = DebugDataBlock::Instance();
    EXPECT_EQ(block.PerfscopeFpsState(), "FULL");
    EXPECT_EQ(block.PerfscopeRamState(), "TEXT");
    EXPECT_EQ(block.PerfscopeAudioState(), "BASIC");
    EXPECT_EQ(block.PerfscopeAdvancedState(), "BACKGROUND");
    DebugDataBlock::Save();
    EXPECT_EQ(ReadFile(), bytes) << "a re-save is byte-identical";
}

TEST_F(DebugDataBlockTest, FileWithFewerMembersLeavesTheRestAbsentNotOff) {
    Bytes bytes = {0x02};
    AppendString(bytes, "TEXT");
    AppendString(bytes, "BASIC");
    WriteFile(bytes);

    const DebugDataBlock& block = DebugDataBlock::Instance();
    EXPECT_EQ(block.PerfscopeFpsState(), "TEXT");
    EXPECT_EQ(block.PerfscopeRamState(), "BASIC");
    EXPECT_EQ(block.PerfscopeAudioState(), std::nullopt);
    EXPECT_EQ(block.PerfscopeAdvancedState(), std::nullopt);

    DebugDataBlock::Save();
    Bytes expected = bytes;
    expected[0] = 0x04;
    // Two absent names add four 0xFF bytes each, with no unit count or text after them. The member
    // count has grown from 2 to 4.
    expected.insert(expected.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(ReadFile(), expected) << "absent names are saved absent";
}

} // namespace
