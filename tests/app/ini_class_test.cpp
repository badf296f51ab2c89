// The settings file, byte for byte: carriage-return lines, sections and keys in order of first
// writing, values replaced in place, hand-edited files, and failed writes.
#include "app/ini_class.h"
#include "platform/files/file_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test works in its own temporary folder, named after the process id and the test's name. The
// folder is emptied before use and removed afterwards, so parallel runs and separate tests do not
// share a settings file.
class IniClassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("quorvel-ini-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "quorvel3d.ini";
    }
    void TearDown() override
    {
        // Clears every injected fault, so an unreadable mark set by one test does not reach the
        // next.
        platform::InjectedFileFaults() = {};
        fs::remove_all(folder_);
    }

    void writeFile(const std::string& bytes)
    {
        // Binary mode writes carriage returns and line feeds unchanged, so the test controls the
        // exact bytes.
        std::ofstream(file_, std::ios::binary) << bytes;
    }
    std::string readFile() const
    {
        // Binary mode reads the file byte for byte, with no line-end translation, so comparisons
        // see the real separators.
        std::ifstream in(file_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Reads through a fresh iniClass each time, with value starting as "stale". This shows whether
    // a miss really clears the value. The count GetPreference returns is handed back through
    // length when asked.
    std::string get(const std::string& section, const std::string& key, int* length = nullptr) const
    {
        std::string value = "stale";
        const int n = iniClass(file_).GetPreference(section, key, value);
        if (length)
            *length = n;
        return value;
    }

    fs::path folder_;
    fs::path file_;
};

// A missing file yields an empty value and length 0, and reading alone leaves no file behind.
TEST_F(IniClassTest, ReadingAMissingFileFindsNothing)
{
    int length = -1;
    EXPECT_EQ(get("Options", "Level", &length), "");
    EXPECT_EQ(length, 0);
    EXPECT_FALSE(fs::exists(file_)) << "reading must not create the file";
}

TEST_F(IniClassTest, FirstWriteCreatesHeaderAndEntry)
{
    EXPECT_TRUE(iniClass(file_).SetPreference("Options", "Level", "3"));
    EXPECT_EQ(readFile(), "[Options]\rLevel=3\r");
}

// Eight writes to four keys. The second round changes every value but keeps the order of first
// writing: ShowHand, Level, Quads, FullScreen.
TEST_F(IniClassTest, KeysOfTheClosingKeepTheirFirstWritingOrder)
{
    iniClass ini(file_);
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"ShowHand", "1"}, {"Level", "3"}, {"Quads", "3"}, {"FullScreen", "0"},
             {"ShowHand", "0"}, {"Level", "5"}, {"Quads", "2"}, {"FullScreen", "1"}})
        ini.SetPreference("Options", key, value);
    EXPECT_EQ(readFile(), "[Options]\rShowHand=0\rLevel=5\rQuads=2\rFullScreen=1\r");
}

// The new key goes after the last line of [Options] and before the [Screen] header, not at the end
// of the file.
TEST_F(IniClassTest, NewKeyGoesLastInItsSectionBeforeTheNextHeader)
{
    writeFile("[Options]\rShowHand=1\r[Screen]\rTop=120\r");
    iniClass(file_).SetPreference("Options", "Level", "3");
    EXPECT_EQ(readFile(), "[Options]\rShowHand=1\rLevel=3\r[Screen]\rTop=120\r");
}

TEST_F(IniClassTest, NewSectionGoesAtTheEnd)
{
    writeFile("[Options]\rShowHand=1\r");
    iniClass(file_).SetPreference("Color", "Color1", "FF4000");
    EXPECT_EQ(readFile(), "[Options]\rShowHand=1\r[Color]\rColor1=FF4000\r");
}

// A shorter value (7 for 120) changes only its own line and leaves Left and the other section as
// they were. Writing 120 back restores the original bytes exactly.
TEST_F(IniClassTest, ChangedValueIsReplacedWhereItStands)
{
    const std::string before = "[Options]\rShowHand=1\rLevel=3\r[Screen]\rTop=120\rLeft=200\r";
    writeFile(before);
    iniClass ini(file_);
    ini.SetPreference("Screen", "Top", "7");
    EXPECT_EQ(readFile(), "[Options]\rShowHand=1\rLevel=3\r[Screen]\rTop=7\rLeft=200\r");
    ini.SetPreference("Screen", "Top", "120");
    EXPECT_EQ(readFile(), before) << "writing the old value back gives the old text";
}

// An empty value is stored as "Level=" but reads like a missing key, with empty text and length 0.
// This is the case StoredColor in the loading window treats as missing and replaces with its
// fallback.
TEST_F(IniClassTest, EmptyValueIsWrittenAndReadsAsMissing)
{
    iniClass(file_).SetPreference("Options", "Level", "");
    EXPECT_EQ(readFile(), "[Options]\rLevel=\r");
    int length = -1;
    EXPECT_EQ(get("Options", "Level", &length), "");
    EXPECT_EQ(length, 0);
}

// Eleven entries across three sections produce one header per section, in order of first use. Each
// entry then reads back with a length equal to its value's size, e.g. 6 for FF4000.
TEST_F(IniClassTest, WholeExampleFileReadsBack)
{
    iniClass ini(file_);
    const std::vector<std::vector<std::string>> entries = {
        {"Options", "ShowHand", "1"}, {"Options", "Level", "3"},   {"Options", "Quads", "3"},
        {"Options", "FullScreen", "0"}, {"Screen", "Top", "120"},  {"Screen", "Left", "200"},
        {"Screen", "Width", "540"},   {"Screen", "Height", "407"}, {"Color", "Color1", "FF4000"},
        {"Color", "Color2", "80FF00"}, {"Color", "Color3", "FF0080"}};
    for (const auto& e : entries)
        ini.SetPreference(e[0], e[1], e[2]);
    EXPECT_EQ(readFile(), "[Options]\rShowHand=1\rLevel=3\rQuads=3\rFullScreen=0\r"
                          "[Screen]\rTop=120\rLeft=200\rWidth=540\rHeight=407\r"
                          "[Color]\rColor1=FF4000\rColor2=80FF00\rColor3=FF0080\r");
    for (const auto& e : entries) {
        int length = 0;
        EXPECT_EQ(get(e[0], e[1], &length), e[2]) << e[0] << "/" << e[1];
        EXPECT_EQ(length, static_cast<int>(e[2].size()));
    }
}

// Reading falls through to the Level under [Screen] when [Options] has none. Writing, however,
// adds Level to [Options] and leaves the [Screen] line as it was, so both copies remain.
TEST_F(IniClassTest, KeyMissingInItsSectionIsReadFurtherDownButWrittenInItsOwn)
{
    writeFile("[Options]\rShowHand=1\r[Screen]\rLevel=7\r");
    EXPECT_EQ(get("Options", "Level"), "7");
    iniClass(file_).SetPreference("Options", "Level", "2");
    EXPECT_EQ(readFile(), "[Options]\rShowHand=1\rLevel=2\r[Screen]\rLevel=7\r");
}

// A key must belong to the asked section or follow it; [Screen] does not exist here, so ShowHand
// is not found under that name.
TEST_F(IniClassTest, MissingSectionOrKeyFindsNothing)
{
    writeFile("[Options]\rShowHand=1\r");
    EXPECT_EQ(get("Screen", "ShowHand"), "");
    EXPECT_EQ(get("Options", "Level"), "");
    // A key is a whole name at the start of a line, not the end of a longer one.
    writeFile("[Options]\rMyLevel=9\rLevel=4\r");
    EXPECT_EQ(get("Options", "Level"), "4");
}

// The name becomes the suffix of each generated test's name through the naming lambda of the
// instantiation.
struct HandEdited {
    const char* name;
    const char* text;
};

class HandEditedFile : public IniClassTest, public ::testing::WithParamInterface<HandEdited> {};

// Every variant must give Level 5 and Top -20. This covers LF and CRLF line ends, a last line
// without an end, blanks around the equals sign and after the value, and empty lines.
TEST_P(HandEditedFile, ReadsLikeTheProgramsOwn)
{
    writeFile(GetParam().text);
    EXPECT_EQ(get("Options", "Level"), "5");
    EXPECT_EQ(get("Screen", "Top"), "-20");
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, HandEditedFile,
    ::testing::Values(HandEdited{"LineFeeds", "[Options]\nLevel=5\n[Screen]\nTop=-20\n"},
                      HandEdited{"CarriageReturnLineFeeds", "[Options]\r\nLevel=5\r\n[Screen]\r\nTop=-20\r\n"},
                      HandEdited{"LastLineWithoutEnd", "[Options]\rLevel=5\r[Screen]\rTop=-20"},
                      HandEdited{"BlanksAroundEquals", "[Options]\rLevel = 5\r[Screen]\rTop =  -20 \r"},
                      HandEdited{"BlankLines", "\r[Options]\r\rLevel=5\r\r[Screen]\rTop=-20\r\r"}),
    [](const auto& info) { return std::string(info.param.name); });

// The write must keep the CRLF file's other entries readable, including the spaced Level and the
// unterminated Top. Only the values read back are checked, not the bytes.
TEST_F(IniClassTest, WritingIntoAHandEditedFileKeepsItsEntries)
{
    writeFile("[Options]\r\nLevel = 5\r\n[Screen]\r\nTop=1");
    iniClass(file_).SetPreference("Options", "Quads", "2");
    EXPECT_EQ(get("Options", "Level"), "5");
    EXPECT_EQ(get("Options", "Quads"), "2");
    EXPECT_EQ(get("Screen", "Top"), "1");
}

// SetPreference returns false, and both the original bytes and the value read back stay as they
// were.
TEST_F(IniClassTest, FailedWriteLeavesTheOldFileAsItWas)
{
    const std::string before = "[Options]\rLevel=3\r";
    writeFile(before);
    // The temporary file cannot be made when a folder stands in its place.
    fs::create_directory(folder_ / "quorvel3d.ini.new");
    EXPECT_FALSE(iniClass(file_).SetPreference("Options", "Level", "8"));
    EXPECT_EQ(readFile(), before);
    EXPECT_EQ(get("Options", "Level"), "3");
}

// A folder at the settings path reads as a missing file, with empty text and length 0. A write
// there is refused, and the folder is still in place.
TEST_F(IniClassTest, SettingsFileThatCannotBeReadCountsAsMissing)
{
    fs::create_directory(file_);  // a folder where the file should be
    int length = -1;
    EXPECT_EQ(get("Options", "Level", &length), "");
    EXPECT_EQ(length, 0);
    EXPECT_FALSE(iniClass(file_).SetPreference("Options", "Level", "3")) << "the folder must not be replaced";
    EXPECT_TRUE(fs::is_directory(file_));
}

// A file the player may not read (mode 000, another owner). Tests may run as root, which reads any
// file, so the refusal comes from the file layer.
TEST_F(IniClassTest, SettingsFileThePlayerCannotReadIsNeverWrittenOver)
{
    // GetPreference returns 0 and clears the value. Both later writes, to an existing section and
    // to a second one, are refused, and the file keeps its bytes.
    const std::string before = "[Options]\rLevel=5\r[Color]\rColor1=102030\r";
    writeFile(before);
    platform::InjectedFileFaults().unreadable.insert(file_);
    iniClass ini(file_);
    std::string value = "stale";
    EXPECT_EQ(ini.GetPreference("Options", "Level", value), 0);
    EXPECT_EQ(value, "");
    EXPECT_FALSE(ini.SetPreference("Options", "Level", "3"));
    EXPECT_FALSE(ini.SetPreference("Color", "Color1", "FF0000"));
    EXPECT_EQ(readFile(), before);
}

// The run took defaults for what it could not read; writing them once the file can be read
// again would still replace the player's settings.
TEST_F(IniClassTest, SettingsFileFoundUnreadableStaysUnwrittenForTheRun)
{
    // The first read through ini fails while the fault is injected. After the fault is cleared,
    // the same object still refuses to write. A new iniClass, standing for the next run, reads the
    // file and writes it.
    const std::string before = "[Options]\rLevel=5\r";
    writeFile(before);
    platform::InjectedFileFaults().unreadable.insert(file_);
    iniClass ini(file_);
    std::string value;
    ini.GetPreference("Options", "Level", value);
    platform::InjectedFileFaults() = {};
    EXPECT_FALSE(ini.SetPreference("Options", "Level", "3"));
    EXPECT_EQ(readFile(), before);
    EXPECT_TRUE(iniClass(file_).SetPreference("Options", "Level", "3")) << "the next run reads it and writes";
    EXPECT_EQ(readFile(), "[Options]\rLevel=3\r");
}

// Settings kept in a dotfiles folder: the settings file is a symbolic link, and a write goes to
// the file it leads to, so the link stays a link.
struct LinkedFile {
    // The name also becomes the generated test's name suffix.
    const char* name;
    // Makes file a link (or a chain of links) in folder and returns the file it leads to.
    fs::path (*link)(const fs::path& folder, const fs::path& file);
    // When set, the target is written with this text before the first write.
    const char* before;  // the target's text; nullptr: the target is not there yet
    // The text the target must hold after Quads=2 is written.
    const char* after;
};

class LinkedSettingsFile : public IniClassTest, public ::testing::WithParamInterface<LinkedFile> {};

TEST_P(LinkedSettingsFile, IsWrittenThroughTheLink)
{
    fs::create_directories(folder_ / "dotfiles");
    const fs::path target = GetParam().link(folder_, file_);
    if (GetParam().before)
        std::ofstream(target, std::ios::binary) << GetParam().before;
    EXPECT_TRUE(iniClass(file_).SetPreference("Options", "Quads", "2"));
    EXPECT_TRUE(fs::is_symlink(file_));
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), GetParam().after);
    for (const auto& item : fs::recursive_directory_iterator(folder_))
        EXPECT_NE(item.path().extension(), ".new") << "left behind: " << item.path();
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedSettingsFile,
    ::testing::Values(
        LinkedFile{"Relative",
                   [](const fs::path& folder, const fs::path& file) {
                       // A relative link target is resolved from the link's own folder, so this
                       // one leads into the dotfiles folder inside the test folder.
                       fs::create_symlink("dotfiles/quorvel3d.ini", file);
                       return folder / "dotfiles" / "quorvel3d.ini";
                   },
                   "[Options]\rLevel=5\r", "[Options]\rLevel=5\rQuads=2\r"},
        LinkedFile{"Absolute",
                   [](const fs::path& folder, const fs::path& file) {
                       // An absolute link target names the same file as the relative case, so both
                       // must give the same result.
                       fs::create_symlink(folder / "dotfiles" / "quorvel3d.ini", file);
                       return folder / "dotfiles" / "quorvel3d.ini";
                   },
                   "[Options]\rLevel=5\r", "[Options]\rLevel=5\rQuads=2\r"},
        LinkedFile{"ChainOfTwo",
                   [](const fs::path& folder, const fs::path& file) {
                       fs::create_directories(folder / "dotfiles" / "quorvel");
                       // This second link sits in dotfiles, so its relative target resolves from
                       // there: the settings path leads to dotfiles/quorvel3d.ini and then to
                       // quorvel/settings.ini, which alone receives the text.
                       fs::create_symlink("quorvel/settings.ini", folder / "dotfiles" / "quorvel3d.ini");
                       fs::create_symlink("dotfiles/quorvel3d.ini", file);
                       return folder / "dotfiles" / "quorvel" / "settings.ini";
                   },
                   "[Options]\rLevel=5\r", "[Options]\rLevel=5\rQuads=2\r"},
        LinkedFile{"TargetNotThereYet",
                   [](const fs::path& folder, const fs::path& file) {
                       // The link dangles because its target does not exist yet. The write creates
                       // the target holding only the new entry.
                       fs::create_symlink("dotfiles/quorvel3d.ini", file);
                       return folder / "dotfiles" / "quorvel3d.ini";
                   },
                   nullptr, "[Options]\rQuads=2\r"}),
    [](const auto& info) { return std::string(info.param.name); });

// A loop of links cannot be read, so it is not written either.
TEST_F(IniClassTest, LoopOfLinksIsNotWrittenOver)
{
    // The two links lead to each other, so the settings file cannot be opened. The write is
    // refused, and the link still names loop.ini.
    fs::create_symlink("loop.ini", file_);
    fs::create_symlink("quorvel3d.ini", folder_ / "loop.ini");
    EXPECT_FALSE(iniClass(file_).SetPreference("Options", "Quads", "2"));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(fs::read_symlink(file_), "loop.ini");
}

}  // namespace
