/*
 * Checks the life of a DataBlock: loading or default creation on first access, repair in Init,
 * saving on pause, focus loss and quit, and reset or deletion. Two sample blocks are reached
 * through their static Instance(), and the world's application events drive the saves. A probe
 * member in each block records the block's name whenever it is serialized, so the tests can count
 * the writes and see their order. Each test works in its own temporary folder, and the persistent
 * path is put back afterwards.
 */
#include "framework/data/DataBlock.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "framework/core/ScriptCallback.h"
#include "tests/framework/data/SaveRecords.h"
#include "tests/support/WorldFixture.h"

using namespace VxFramework;
using namespace SaveRecords;
namespace fs = std::filesystem;

namespace {

// Shared by the probes of both blocks, so it has to be emptied before each test; calling
// DataSerializer::Serialize directly on a block adds an entry as well.
std::vector<std::string> s_writes;

// A member that notes each time its block is written, to observe save order and count.
template <class Block>
struct SaveProbe {};

} // namespace

namespace VxFramework {
template <class Block>
struct DataFormat<SaveProbe<Block>> {
    // Matches the single byte that WriteBool puts out below.
    static constexpr std::size_t MinSize = 1;
    static void Write(BinaryWriter& writer, const SaveProbe<Block>&) {
        s_writes.emplace_back(Block::FullTypeName);
        writer.WriteBool(false);
    }
    // Has to consume exactly what Write produced, or whatever follows in the data would be read
    // from the wrong position.
    static void Read(BinaryReader& reader, SaveProbe<Block>&) { reader.ReadBool(); }
};
} // namespace VxFramework

namespace {

class ProgressBlock : public DataBlock<ProgressBlock> {
public:
    static constexpr const char* FullTypeName = "Tests.ProgressBlock";
    // An empty optional means that the dictionary is absent, which differs from one that is
    // present with no entries; Init turns the first into the second.
    std::optional<OrderedDictionary<std::int32_t, std::unique_ptr<MapProgress>>> Datas;
    std::unique_ptr<DataValue<int>> Coins = std::make_unique<DataValue<int>>(5);
    int InitCalls = 0;
    bool InstanceWasSetInInit = false;

    template <class Archive>
    void Members(Archive& archive) {
        // The order of the arguments is the order in the file. A shorter file fills the members
        // from the left, so moving Datas or Coins would change the meaning of saved bytes.
        archive(Datas, Coins, _probe);
    }

protected:
    void Init() override {
        DataBlock::Init();
        ++InitCalls;
        // Init itself calls Instance(), which has to return the block under construction and not
        // start another load; the InitCalls checks would reveal a second run.
        InstanceWasSetInInit = &Instance() == this;
        if (!Datas) {
            Datas.emplace();
        }
        // The default from the member initializer does not survive loading a file that lacks this
        // member, so it has to be made again here.
        if (!Coins) {
            Coins = std::make_unique<DataValue<int>>(5);
        }
    }

private:
    SaveProbe<ProgressBlock> _probe;
};

class OptionsBlock : public DataBlock<OptionsBlock> {
public:
    static constexpr const char* FullTypeName = "Tests.OptionsBlock";
    std::unique_ptr<DataValue<bool>> Vibration = std::make_unique<DataValue<bool>>(true);

    template <class Archive>
    void Members(Archive& archive) {
        archive(Vibration, _probe);
    }

private:
    SaveProbe<OptionsBlock> _probe;
};

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh world (which forgets every loaded block) and a private, not yet existing save folder.
class DataBlockTest : public WorldFixture {
protected:
    DataBlockTest() {
        s_writes.clear();
        // A writable array and not a string literal, because mkdtemp replaces the X characters in
        // place with the name it made.
        char pattern[] = "/tmp/data_block_XXXXXX";
        _root = ::mkdtemp(pattern);
        // The persistent path is global to the process, so the old value is kept for the
        // destructor to restore.
        _previousPersistent = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath((_root / "save").string());
    }
    ~DataBlockTest() override {
        Engine::Application::SetPersistentDataPath(_previousPersistent);
        fs::remove_all(_root);
    }

    // Files are named after the block's FullTypeName, inside a VxFramework folder below the
    // persistent path.
    fs::path FileOf(const char* block) const { return _root / "save" / "VxFramework" / block; }

    fs::path _root;
    std::string _previousPersistent;
};

TEST_F(DataBlockTest, FirstAccessWithoutAFileMakesDefaultsRunsInitOnceAndCreatesTheHub) {
    ProgressBlock& block = ProgressBlock::Instance();
    EXPECT_EQ(&ProgressBlock::Instance(), &block);
    EXPECT_EQ(block.InitCalls, 1);
    EXPECT_TRUE(block.InstanceWasSetInInit);
    EXPECT_EQ(block.Coins->GetValue(), 5);
    EXPECT_TRUE(block.Datas.has_value());
    EXPECT_NE(ScriptCallback::Instance(), nullptr);
    // A missing file is the normal first start, so it must not leave a log entry.
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(DataBlockTest, PauseAndFocusLossWriteEveryLoadedBlockInFirstAccessOrder) {
    OptionsBlock::Instance();
    ProgressBlock::Instance();

    // Resuming and gaining focus are the opposite directions of the two events and must not save.
    GetWorld().RaisePause(false);
    GetWorld().RaiseFocus(true);
    EXPECT_TRUE(s_writes.empty());

    GetWorld().RaisePause(true);
    GetWorld().RaiseFocus(false);
    // Two rounds, one for the pause and one for the focus loss, each in the order in which the
    // blocks were first accessed.
    EXPECT_EQ(s_writes, (std::vector<std::string>{"Tests.OptionsBlock", "Tests.ProgressBlock",
                                                  "Tests.OptionsBlock", "Tests.ProgressBlock"}));
}

TEST_F(DataBlockTest, QuitWritesEveryLoadedBlockOnce) {
    ProgressBlock::Instance().Coins->SetValue(12);
    OptionsBlock::Instance();
    GetWorld().Quit();
    EXPECT_EQ(s_writes, (std::vector<std::string>{"Tests.ProgressBlock", "Tests.OptionsBlock"}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Exception), 0u);
}

TEST_F(DataBlockTest, SettingAValueNeverWritesAndTheFirstSaveCreatesTheFolder) {
    ProgressBlock& block = ProgressBlock::Instance();
    block.Coins->SetValue(9);
    // Setting an equal value again is covered too: neither call may reach the disk.
    block.Coins->SetValue(9);
    EXPECT_TRUE(s_writes.empty());
    EXPECT_FALSE(fs::exists(_root / "save"));

    GetWorld().RaisePause(true);
    // Read the file before serializing for comparison would matter only for the probe log; the
    // bytes themselves are the same because the block has not changed since the save.
    EXPECT_EQ(ReadFile(FileOf("Tests.ProgressBlock")), DataSerializer::Serialize(block));
}

// The leading 01 says that one member follows, so the dictionary is read and Coins is not. Inside
// it come one entry, key 2, and a full four-member record.
TEST_F(DataBlockTest, AFileWithFewerMembersKeepsThemAndInitRepairsTheRest) {
    // Only the dictionary is stored: map 2 unlocked with +infinity best time.
    WriteFile(FileOf("Tests.ProgressBlock"), Hex("01 01000000 02000000 04 01 00000000 0000807F 00000000"));
    ProgressBlock& block = ProgressBlock::Instance();
    ASSERT_NE(block.Datas->Find(2), nullptr);
    EXPECT_TRUE(block.Datas->At(2)->IsUnlocked);
    // The unread value was zeroed to none, then Init gave it its default.
    EXPECT_EQ(block.Coins->GetValue(), 5);
    EXPECT_EQ(block.InitCalls, 1);
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(DataBlockTest, AnUnreadableFileStartsFromDefaultsAndIsKeptAsideAtTheFirstSave) {
    // The header promises two members, but the dictionary count needs four bytes and a single one
    // is left, so reading fails partway.
    const auto damaged = Hex("02 FF");
    WriteFile(FileOf("Tests.ProgressBlock"), damaged);
    ProgressBlock& block = ProgressBlock::Instance();
    EXPECT_EQ(block.Coins->GetValue(), 5);
    EXPECT_EQ(block.InitCalls, 1);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, FileOf("Tests.ProgressBlock").string()));

    // The first save moves the damaged bytes to the .unreadable name before the fresh block takes
    // the normal one, so the old content is not lost.
    GetWorld().RaiseFocus(false);
    EXPECT_EQ(ReadFile(FileOf("Tests.ProgressBlock.unreadable")), damaged);
    EXPECT_EQ(ReadFile(FileOf("Tests.ProgressBlock")), DataSerializer::Serialize(block));
}

TEST_F(DataBlockTest, ABlockFirstUsedDuringQuitWarnsAndIsNotSaved) {
    ProgressBlock::Instance();
    // The handler runs while quitting is under way, so OptionsBlock gets loaded too late to take
    // part in the save, and its changed value is dropped with a warning.
    ScriptCallback::Instance()->EventApplicationQuit.Add(
        Engine::Delegate<>::From([] { OptionsBlock::Instance().Vibration->SetValue(false); }));
    GetWorld().Quit();
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "Tests.OptionsBlock"));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Exception), 0u);
    EXPECT_EQ(s_writes, (std::vector<std::string>{"Tests.ProgressBlock"}));
    EXPECT_FALSE(fs::exists(FileOf("Tests.OptionsBlock")));
}

TEST_F(DataBlockTest, ResetForgetsTheBlockAndSilencesItsHandlers) {
    ProgressBlock::Instance().Coins->SetValue(1);
    // Forgetting the block must also detach it from the pause event, or the next RaisePause would
    // write a block that is no longer loaded.
    ProgressBlock::ResetForTests();
    EXPECT_FALSE(ProgressBlock::IsLoaded());
    GetWorld().RaisePause(true);
    EXPECT_TRUE(s_writes.empty());

    ProgressBlock::Instance();
    ProgressBlock::Save();
    ASSERT_TRUE(fs::exists(FileOf("Tests.ProgressBlock")));
    // Delete both unloads the block and removes its file, so the next access starts from defaults.
    ProgressBlock::Delete();
    EXPECT_FALSE(ProgressBlock::IsLoaded());
    EXPECT_FALSE(fs::exists(FileOf("Tests.ProgressBlock")));
}

} // namespace
