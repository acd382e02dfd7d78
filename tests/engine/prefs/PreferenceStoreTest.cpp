/*
 * Checks that PreferenceStore holds typed entries in memory, writes them to a JSON file on Save
 * and reads them back when a new store opens the same path. Bad input is covered too: an
 * unreadable file is moved aside, a bad entry is skipped with a warning, and a failed save leaves
 * the changes pending. Each test has its own folder and reads the captured log for the reports.
 */
#include "engine/prefs/PreferenceStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() {
        Engine::Log::SetEchoToStandardError(false);
        // The process id and the test name keep tests that run in parallel out of each other's
        // folder. Leftovers under the same name are removed before the test begins.
        _folder = std::filesystem::temp_directory_path() /
                  ("prefs_store_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        // The nested folder is not made here, so the store itself has to create it before it can
        // save.
        _file = _folder / "nested" / "preferences.json";
    }
    ~PreferenceStoreTest() override { std::filesystem::remove_all(_folder); }

    void WriteFile(const std::string& text) {
        std::filesystem::create_directories(_file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a store opens it.
        std::ofstream(_file) << text;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream input(path);
        std::stringstream buffer;
        buffer << input.rdbuf();
        return buffer.str();
    }

    Engine::LogCapture _log;
    std::filesystem::path _folder;
    std::filesystem::path _file;
};

TEST_F(PreferenceStoreTest, SavedEntriesOfEveryKindReadBackInANewStore) {
    {
        Engine::PreferenceStore store(_file);
        store.SetString("El/36/PiItGI07t42YcSVw==", "cipher+/=");
        store.SetString("empty", "");
        store.SetInt("count", -7);
        store.SetFloat("volume", 0.25f);
        store.SetInt("kind", 3);
        // A key has one entry whatever its kind: the string replaces the int, and GetInt on the
        // reopened store falls back to its default of 9.
        store.SetString("kind", "replaced");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    const Engine::PreferenceStore reopened(_file);
    EXPECT_EQ(reopened.GetString("El/36/PiItGI07t42YcSVw=="), "cipher+/=");
    EXPECT_EQ(reopened.GetString("empty"), "");
    EXPECT_EQ(reopened.GetInt("count"), -7);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("kind"), "replaced");
    // A read of another kind sees the default.
    EXPECT_EQ(reopened.GetInt("kind", 9), 9);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetString("missing"), std::nullopt);
    EXPECT_EQ(reopened.GetString("missing", "0"), "0");
    // A successful Save leaves no .tmp file beside the preferences.
    EXPECT_FALSE(std::filesystem::exists(_file.string() + ".tmp"));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(PreferenceStoreTest, ChangesWithoutSaveDoNotReachTheFile) {
    {
        Engine::PreferenceStore store(_file);
        store.SetInt("count", 1);
    }
    // The store was destroyed with a change pending, and destruction does not save.
    EXPECT_FALSE(std::filesystem::exists(_file));
    EXPECT_FALSE(Engine::PreferenceStore(_file).HasKey("count"));
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsKeptAsideBeforeTheFirstSave) {
    WriteFile("{ not json");
    Engine::PreferenceStore store(_file);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "cannot be read"));
    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("count", 2);
    // The old text has to survive this Save, so it ends up under .unreadable instead of being
    // overwritten.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(_file.string() + ".unreadable"), "{ not json");
    EXPECT_EQ(Engine::PreferenceStore(_file).GetInt("count"), 2);
}

TEST_F(PreferenceStoreTest, SomethingThatCannotBeOpenedAsTheFileIsNotSavedOver) {
    // A directory stands at the file's own path. It is moved aside with its contents, which frees
    // the path for the save below.
    std::filesystem::create_directories(_file / "inside");
    Engine::PreferenceStore store(_file);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 1u);
    store.SetInt("count", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(std::filesystem::is_directory(_file.string() + ".unreadable/inside"));
    EXPECT_EQ(Engine::PreferenceStore(_file).GetInt("count"), 3);
}

TEST_F(PreferenceStoreTest, AnUnreadableEntryIsSkippedAndTheOthersKept) {
    // Three entries fail for different reasons: a string where an int belongs, a bare number
    // instead of an object naming its kind, and 9999999999, which is above the 32-bit maximum of
    // 2147483647. Each gives one warning, hence the count of 3.
    WriteFile(R"({"good": {"int": 4}, "bad": {"int": "four"}, "odd": 5, "big": {"int": 9999999999}})");
    const Engine::PreferenceStore store(_file);
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_FALSE(store.HasKey("odd"));
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 3u);
}

TEST_F(PreferenceStoreTest, AFailedSaveIsReportedAndKeepsTheChangesPending) {
    // The store's folder cannot be made: a file stands where it should be.
    std::filesystem::create_directories(_folder);
    std::ofstream(_folder / "nested") << "in the way";
    Engine::PreferenceStore store(_file);
    store.SetInt("count", 1);
    EXPECT_FALSE(store.Save());
    // The change stays marked as unsaved, so a later Save still has it to write.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "preferences"));
}

TEST_F(PreferenceStoreTest, NonFiniteFloatsAreRefused) {
    Engine::PreferenceStore store(_file);
    // JSON has no number form for NaN or infinity, so such a value is turned away when it is set
    // and the key is not created.
    store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "non-finite"));
}

} // namespace
