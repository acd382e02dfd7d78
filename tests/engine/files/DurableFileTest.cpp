/*
 * Checks DurableFile::Write against a real folder: replacement, an abort by the caller's hook,
 * error texts and file mode. Each test gets a fresh root folder that the fixture deletes
 * afterwards. A recurring check is that the ".tmp" sibling, which holds the new content before the
 * rename, is gone whether the write succeeded or failed.
 */
#include "engine/files/DurableFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>

#include <gtest/gtest.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

class DurableFileTest : public ::testing::Test {
protected:
    DurableFileTest() {
        // mkdtemp overwrites the X characters in place with a unique suffix, so the pattern must
        // be a writable array and not a pointer to a literal.
        char pattern[] = "/tmp/durable_file_XXXXXX";
        _root = ::mkdtemp(pattern);
    }
    ~DurableFileTest() override { fs::remove_all(_root); }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    fs::path _root;
};

TEST_F(DurableFileTest, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    // Neither "a" nor "b" exists yet, so the first write has to create both folders.
    const fs::path path = _root / "a" / "b" / "save.bin";
    ASSERT_TRUE(DurableFile::Write(path, std::string_view("first")).Succeeded());
    const DurableWriteResult result = DurableFile::Write(path, std::string_view("second"));
    EXPECT_TRUE(result.Succeeded()) << result.Error;
    EXPECT_TRUE(result.FolderWarning.empty());
    EXPECT_EQ(Read(path), "second");
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
}

TEST_F(DurableFileTest, AnAbortBeforeTheRenameKeepsTheOldContent) {
    const fs::path path = _root / "save.bin";
    ASSERT_TRUE(DurableFile::Write(path, std::string_view("old")).Succeeded());
    bool newContentWasOnDisk = false;
    DurableWriteOptions options;
    // The hook runs once the temporary is complete but before the rename. A non-empty string
    // returned from it stops the write and becomes the result's Error.
    options.BeforeReplace = [&] {
        newContentWasOnDisk = Read(path.string() + ".tmp") == "new";
        return std::string("kept aside failed");
    };
    const DurableWriteResult result = DurableFile::Write(path, std::string_view("new"), options);
    EXPECT_TRUE(newContentWasOnDisk);
    EXPECT_EQ(result.Error, "kept aside failed");
    EXPECT_EQ(Read(path), "old");
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
}

TEST_F(DurableFileTest, FailuresNameTheirCause) {
    // A file stands where the folder should be made.
    std::ofstream(_root / "blocker") << "x";
    EXPECT_NE(DurableFile::Write(_root / "blocker" / "save.bin", std::string_view("x")).Error.find(
                  "cannot create the folder"),
              std::string::npos);
    // The target is a non-empty folder: the rename over it fails, the temporary is removed.
    fs::create_directories(_root / "folder" / "inside");
    const DurableWriteResult result = DurableFile::Write(_root / "folder", std::string_view("x"));
    EXPECT_NE(result.Error.find("cannot replace the file"), std::string::npos) << result.Error;
    EXPECT_FALSE(fs::exists(_root / "folder.tmp"));
}

TEST_F(DurableFileTest, NewFilesTakeTheRequestedMode) {
    const fs::path path = _root / "private.json";
    DurableWriteOptions options;
    options.Mode = 0600;
    // The file must not exist beforehand, as the test covers only the mode given to a new file.
    ASSERT_TRUE(DurableFile::Write(path, std::string_view("{}"), options).Succeeded());
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
} // namespace Engine
