// File helpers: copies of folders, moves, and replacing a file only when the new one is whole.
#include "platform/files/folder_item.h"

#include "platform/files/file_faults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FolderItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the process id and the test name, so concurrent runs and separate
        // tests use different folders; any leftover from an earlier run is removed first.
        root_ = fs::temp_directory_path() / ("quorvel-files-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(FolderItemTest, CopyItemCopiesAFolderWithEverythingInIt)
{
    fs::create_directories(root_ / "a" / "b");
    std::ofstream(root_ / "a" / "b" / "f") << "x";
    // The folder is copied with its contents and the source stays; copying a missing source
    // reports false.
    EXPECT_TRUE(platform::CopyItem(root_ / "a", root_ / "c"));
    EXPECT_TRUE(fs::exists(root_ / "c" / "b" / "f"));
    EXPECT_TRUE(fs::exists(root_ / "a" / "b" / "f"));
    EXPECT_FALSE(platform::CopyItem(root_ / "missing", root_ / "d"));
}

TEST_F(FolderItemTest, MoveFileDeletesTheSourceOnlyAfterACopy)
{
    std::ofstream(root_ / "f") << "x";
    // The destination's folder does not exist, so the move fails and the source must still be
    // there.
    EXPECT_FALSE(platform::MoveFile(root_ / "f", root_ / "no" / "such" / "folder" / "f"));
    EXPECT_TRUE(fs::exists(root_ / "f"));
    EXPECT_TRUE(platform::MoveFile(root_ / "f", root_ / "g"));
    EXPECT_FALSE(fs::exists(root_ / "f"));
    EXPECT_EQ(platform::ReadWholeFile(root_ / "g").bytes, "x");
}

TEST_F(FolderItemTest, ReplaceFileContentsIsAllOrNothing)
{
    const fs::path file = root_ / "s.ini";
    // The test expects the \r byte to come back exactly as written.
    EXPECT_TRUE(platform::ReplaceFileContents(file, "one\r"));
    EXPECT_EQ(platform::ReadWholeFile(file).bytes, "one\r");
    // A folder at s.ini.new makes the replacement fail, and the old contents must stay whole.
    fs::create_directory(root_ / "s.ini.new");
    EXPECT_FALSE(platform::ReplaceFileContents(file, "two\r"));
    EXPECT_EQ(platform::ReadWholeFile(file).bytes, "one\r");
}

TEST_F(FolderItemTest, ReadingTellsAMissingFileFromOneThatCannotBeRead)
{
    using State = platform::FileContents::State;
    std::ofstream(root_ / "f") << "x";
    EXPECT_EQ(platform::ReadWholeFile(root_ / "f").state, State::Read);
    EXPECT_EQ(platform::ReadWholeFile(root_ / "missing").state, State::Missing);
    // A missing parent folder is also reported as Missing, not as Unreadable.
    EXPECT_EQ(platform::ReadWholeFile(root_ / "missing" / "f").state, State::Missing);
    EXPECT_EQ(platform::ReadWholeFile(root_).state, State::Unreadable) << "a folder is no file";
    platform::InjectedFileFaults().unreadable.insert(root_ / "f");
    const auto refused = platform::ReadWholeFile(root_ / "f");
    // The injected fault is cleared right after the read, so no later read sees it.
    platform::InjectedFileFaults() = {};
    EXPECT_EQ(refused.state, State::Unreadable);
    EXPECT_EQ(refused.bytes, "");
}

TEST_F(FolderItemTest, CreateFolderReportsWhetherItExists)
{
    EXPECT_TRUE(platform::CreateFolder(root_ / "x" / "y"));
    // Creating a folder that already exists still succeeds; a plain file at the path does not.
    EXPECT_TRUE(platform::CreateFolder(root_ / "x" / "y"));
    std::ofstream(root_ / "file") << "x";
    EXPECT_FALSE(platform::CreateFolder(root_ / "file"));
}

}  // namespace
