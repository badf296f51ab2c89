/*
 * Tests reading and writing the file that keeps the last network choice as two lines, the address
 * then the role, in a fresh temporary folder for each test. Reading accepts line-feed,
 * carriage-return or CRLF endings, and reads the role as host only when the second line reads as
 * 1. Writing replaces the whole file and reports when it cannot be written.
 */
#include "net/sockets_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class SocketsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and the test name make the folder differ between tests and runs, so no
        // test sees another's file. TearDown removes the folder.
        dir_ = fs::temp_directory_path() /
               ("quorvel-sockets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        file_ = dir_ / "Sockets";
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteRaw(const std::string& text)
    {
        std::ofstream(file_, std::ios::binary) << text;
    }
    std::string ReadRaw()
    {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(SocketsFileTest, MissingFileReadsAsNothing)
{
    // A missing file gives no value, while the empty-file case below gives a value with an empty
    // address and the join role.
    EXPECT_FALSE(ReadSocketsFile(file_).has_value());
}

struct ReadCase {
    const char* name;
    std::string text;
    std::string address;
    bool isHost;
};

class SocketsFileReadTest : public SocketsFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SocketsFileReadTest, ReadsAddressAndRole)
{
    WriteRaw(GetParam().text);
    const auto choice = ReadSocketsFile(file_);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->address, GetParam().address);
    EXPECT_EQ(choice->isHost, GetParam().isHost);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SocketsFileReadTest,
    ::testing::Values(ReadCase{"JoinWithLf", "192.168.1.7\n0\n", "192.168.1.7", false},
                      ReadCase{"HostWithCr", "10.0.0.2\r1\r", "10.0.0.2", true},
                      ReadCase{"HostWithCrLfNoAddress", "\r\n1\r\n", "", true},
                      ReadCase{"SingleLineIsAJoin", "example.net", "example.net", false},
                      ReadCase{"SecondLineNotANumber", "h\nyes\n", "h", false},
                      ReadCase{"SecondLineOneWithBlank", "h\n 1\n", "h", true},
                      ReadCase{"EmptyFile", "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocketsFileTest, WritesTwoLinesThatReadBack)
{
    ASSERT_TRUE(WriteSocketsFile(file_, {"127.0.0.1", false}));
    EXPECT_EQ(ReadRaw(), "127.0.0.1\n0\n");
    ASSERT_TRUE(WriteSocketsFile(file_, {"", true}));  // replaced whole
    // Host with an empty address writes an empty first line, then 1.
    EXPECT_EQ(ReadRaw(), "\n1\n");
    const auto choice = ReadSocketsFile(file_);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->address, "");
    EXPECT_TRUE(choice->isHost);
}

TEST_F(SocketsFileTest, ReportsAFileThatCannotBeWritten)
{
    // Writing into a folder that does not exist returns false; the write does not create the
    // folder.
    EXPECT_FALSE(WriteSocketsFile(dir_ / "missing-folder" / "Sockets", {"a", true}));
}

}  // namespace
