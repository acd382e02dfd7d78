/*
 * Checks how DataFileHandler moves records between memory and files: path building, saving,
 * loading, deleting and the handling of failures. Records are saved under a name below the
 * persistent folder and compared byte for byte with what DataSerializer yields. Failures come back
 * as false or null with a log entry, so the tests look at the result, the disk and the captured
 * log together. A load that finds damage also affects the next save of that file, which is why the
 * order of those calls matters.
 */
#include "framework/data/DataFileHandler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "tests/framework/data/SaveRecords.h"

using namespace VxFramework;
using namespace SaveRecords;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A private persistent folder (not created yet) and a captured log per test.
class DataFileHandlerTest : public ::testing::Test {
protected:
    DataFileHandlerTest() {
        // Several tests provoke errors on purpose, so the messages are kept off standard error and
        // read from the capture.
        Engine::Log::SetEchoToStandardError(false);
        char pattern[] = "/tmp/data_file_handler_XXXXXX";
        _root = ::mkdtemp(pattern);
        _previousPersistent = Engine::Application::PersistentDataPath();
        _previousData = Engine::Application::DataPath();
        // Neither "home" nor "save" exists yet, so the first save has to create several levels of
        // folders at once.
        Engine::Application::SetPersistentDataPath((_root / "home" / "save").string());
        Engine::Application::SetDataPath((_root / "content").string());
    }
    ~DataFileHandlerTest() override {
        // Both paths are global to the process and would otherwise point later tests at a folder
        // that is about to be removed.
        Engine::Application::SetPersistentDataPath(_previousPersistent);
        Engine::Application::SetDataPath(_previousData);
        fs::remove_all(_root);
    }

    fs::path DeviceFolder() const { return _root / "home" / "save" / "VxFramework"; }

    fs::path _root;
    std::string _previousPersistent;
    std::string _previousData;
    Engine::LogCapture _log;
};

TEST_F(DataFileHandlerTest, PathsJoinTheApplicationFolders) {
    EXPECT_EQ(DataFileHandler::GetDevicePath("Game.MapDataBlock"), DeviceFolder() / "Game.MapDataBlock");
    EXPECT_EQ(DataFileHandler::GetProjectPath("Levels/one"), _root / "content" / "Levels" / "one");
}

TEST_F(DataFileHandlerTest, SaveCreatesTheFolderAndLoadReadsItBack) {
    ModuleStates states;
    // Differs from the default "OFF", so a load that returned a fresh record would not pass.
    states.B = "ON";
    ASSERT_TRUE(DataFileHandler::SaveToDevice(states, "Tests.ModuleStates"));

    const fs::path file = DeviceFolder() / "Tests.ModuleStates";
    EXPECT_EQ(ToHex(ReadFile(file)), ToHex(DataSerializer::Serialize(states)));
    // Saving goes through a neighbouring .tmp file, and a successful save must not leave it
    // behind.
    EXPECT_FALSE(fs::exists(DeviceFolder() / "Tests.ModuleStates.tmp"));
    const auto loaded = DataFileHandler::LoadFromDevice<ModuleStates>("Tests.ModuleStates");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->B, std::optional<std::string>("ON"));
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(DataFileHandlerTest, MissingOrAbsentRecordFilesLoadAsNullWithoutComplaint) {
    EXPECT_EQ(DataFileHandler::LoadFromDevice<Settings>("Tests.Settings"), nullptr);
    // FF is the mark of an absent record, so this file is valid and yields null without an error,
    // unlike a damaged one.
    WriteFile(DeviceFolder() / "Tests.Settings", Hex("FF"));
    EXPECT_EQ(DataFileHandler::LoadFromDevice<Settings>("Tests.Settings"), nullptr);
    EXPECT_TRUE(_log.Entries().empty());

    // Nothing of value was in the file, so it is simply replaced.
    ASSERT_TRUE(DataFileHandler::SaveToDevice(Settings(), "Tests.Settings"));
    EXPECT_FALSE(fs::exists(DeviceFolder() / "Tests.Settings.unreadable"));
}

TEST_F(DataFileHandlerTest, AFailedSaveIsLoggedWithPathAndReasonAndKeepsTheOldFile) {
    const fs::path file = DeviceFolder() / "Tests.Settings";
    // These bytes stand for an earlier good save; the failed one must leave them exactly as they
    // are.
    const Bytes old = DataSerializer::Serialize(Settings());
    WriteFile(file, old);
    // A folder where the temporary file must go makes the write fail.
    fs::create_directories(DeviceFolder() / "Tests.Settings.tmp");

    Settings changed;
    // Makes the new bytes differ from the old ones, so the comparison below can tell whether the
    // file was touched.
    changed.SoundVolume->SetValue(0.0f);
    EXPECT_FALSE(DataFileHandler::SaveToDevice(changed, "Tests.Settings"));
    EXPECT_EQ(ToHex(ReadFile(file)), ToHex(old));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, file.string()));
    // The text comes from the system error for opening a folder as a file, which shows that the
    // cause reaches the log along with the path.
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Is a directory"));

    // A folder that cannot be made (a file is in the way) fails the same way.
    WriteFile(_root / "blocked", {});
    EXPECT_FALSE(DataFileHandler::Save(changed, _root / "blocked" / "Tests.Settings"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "cannot create the folder"));
}

TEST_F(DataFileHandlerTest, AnUnreadableFileIsLoggedAndKeptAsideOnceBeforeTheFirstSave) {
    const fs::path file = DeviceFolder() / "Tests.MapProgress";
    const fs::path aside = DeviceFolder() / "Tests.MapProgress.unreadable";
    // The header claims nine members while MapProgress has four, so the load stops at the first
    // byte.
    const Bytes damaged = Hex("09 01 02");
    WriteFile(file, damaged);

    EXPECT_EQ(DataFileHandler::LoadFromDevice<MapProgress>("Tests.MapProgress"), nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, file.string()));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "invalid member count"));
    // Loading alone leaves the damaged file where it is; the move waits for the next save.
    EXPECT_FALSE(fs::exists(aside));

    MapProgress progress;
    ASSERT_TRUE(DataFileHandler::SaveToDevice(progress, "Tests.MapProgress"));
    EXPECT_EQ(ToHex(ReadFile(aside)), ToHex(damaged));
    EXPECT_EQ(ToHex(ReadFile(file)), ToHex(DataSerializer::Serialize(progress)));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, aside.string()));

    // Later saves overwrite the (now good) file and leave the kept one alone.
    progress.ActionCount = 3;
    ASSERT_TRUE(DataFileHandler::SaveToDevice(progress, "Tests.MapProgress"));
    EXPECT_EQ(ToHex(ReadFile(aside)), ToHex(damaged));
    // Still one warning after two saves, since the damaged file is set aside a single time.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(DataFileHandlerTest, AnOversizedFileIsRefusedBeforeItIsReadIntoMemory) {
    const fs::path file = DeviceFolder() / "Tests.Label";
    WriteFile(file, Hex("01 00000000"));
    // Extends the file with zeros to 65 MiB. The first five bytes are a complete Label with an
    // empty text and trailing bytes are ignored by the serializer, so the size is the sole reason
    // to refuse it.
    fs::resize_file(file, 65u * 1024u * 1024u);
    EXPECT_EQ(DataFileHandler::LoadFromDevice<Label>("Tests.Label"), nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "too large"));
}

TEST_F(DataFileHandlerTest, DeleteRemovesFilesAndDeleteAllKeepsSubFolders) {
    WriteFile(DeviceFolder() / "A", Hex("00"));
    WriteFile(DeviceFolder() / "B", Hex("00"));
    WriteFile(DeviceFolder() / "Nested" / "C", Hex("00"));

    DataFileHandler::DeleteInDevice("A");
    // Deleting a name that does not exist is no error, as the empty log at the end confirms.
    DataFileHandler::DeleteInDevice("never there");
    EXPECT_FALSE(fs::exists(DeviceFolder() / "A"));
    EXPECT_TRUE(fs::exists(DeviceFolder() / "B"));

    // Removes the files directly inside the folder and does not descend, so the nested one stays.
    DataFileHandler::DeleteAllInDevice();
    EXPECT_FALSE(fs::exists(DeviceFolder() / "B"));
    EXPECT_TRUE(fs::exists(DeviceFolder() / "Nested" / "C"));
    EXPECT_TRUE(_log.Entries().empty());
}

} // namespace
