// Start-up: the settings folder carried over and prepared, a settings file moved in from beside
// the program, and the six option tiles cut from their sheet. The user's folders are temporary.
#include "app/app.h"
#include "app/mod_ini_check.h"
#include "app/window1.h"
#include "appearance/module1.h"
#include "platform/files/file_faults.h"
#include "platform/files/folder_item.h"
#include "platform/gui/implicit_window.h"
#include "platform/media/picture.h"
#include "scene/asset_store.h"
#include "scene/frm_progress.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the '\r' line ends intact for comparison. A missing file reads as "".
std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name make each test's home its own, so tests cannot see each
        // other's files.
        home_ = fs::temp_directory_path() / ("quorvel-start-" + std::to_string(QCoreApplication::applicationPid()) +
                                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home_);
        fs::create_directories(home_ / "data");
        fs::create_directories(home_ / "config");
        // Both variables are saved here and put back in TearDown, since every test redirects them
        // to its temporary home.
        savedData_ = qgetenv("XDG_DATA_HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home_ / "data").string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home_ / "config").string()));
    }
    void TearDown() override
    {
        // Clears the injected faults so a file marked undeletable in one test does not stay so in
        // the next.
        platform::InjectedFileFaults() = {};
        qputenv("XDG_DATA_HOME", savedData_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
        // The file beside the program lies in the real program folder, outside the temporary home,
        // so it is removed on its own.
        fs::remove(besideProgram());
        fs::remove_all(home_);
    }

    fs::path dataFolder() const { return home_ / "data" / "Quorvel"; }
    fs::path preferencesFolder() const { return home_ / "config" / "Quorvel"; }
    static fs::path besideProgram() { return platform::ApplicationFolder() / "quorvel3d.ini"; }

    fs::path home_;
    QByteArray savedData_;
    QByteArray savedConfig_;
};

TEST_F(StartupTest, OpenEventLeavesOnlyTheLoadingWindow)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    class App app(argc, argv);
    // Before Event_Open there is no settings object. After it, the object names the file in the
    // data folder while the file itself is not yet written.
    EXPECT_EQ(app.myINI, nullptr);
    app.Event_Open();
    ASSERT_NE(app.myINI, nullptr);
    EXPECT_EQ(app.myINI->iniFileName(), dataFolder() / "quorvel3d.ini");
    EXPECT_TRUE(fs::is_directory(dataFolder()));
    EXPECT_FALSE(fs::exists(dataFolder() / "quorvel3d.ini")) << "the file is made by the first write";
    EXPECT_TRUE(frmProgressOpen());
    EXPECT_FALSE(Window1Exists()) << "the loading window makes the main window later";
    EXPECT_NE(Module1::full, nullptr);
    EXPECT_NE(Module1::grey2, nullptr);
    platform::ReleaseAllWindows();
    Module1::Release();
}

TEST_F(StartupTest, UserFoldersAreTheXdgOnes)
{
    EXPECT_EQ(platform::ApplicationDataFolder(), home_ / "data");
    EXPECT_EQ(platform::PreferencesFolder(), home_ / "config");
}

TEST_F(StartupTest, FirstStartMakesAnEmptySettingsFolder)
{
    // Without a preferences folder, the module's check copies nothing and makes no data folder.
    // The application's check then makes the folder and leaves it empty, and running it again
    // still leaves it empty.
    modINICheck::CheckINILocation("Quorvel");
    EXPECT_FALSE(fs::exists(dataFolder()));
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    class App app(argc, argv);
    app.CheckINILocation();
    EXPECT_TRUE(fs::is_directory(dataFolder()));
    EXPECT_TRUE(fs::is_empty(dataFolder()));
    app.CheckINILocation();  // again at the next start: nothing changes
    EXPECT_TRUE(fs::is_empty(dataFolder()));
}

TEST_F(StartupTest, PreferencesFolderIsCopiedOnceAndStays)
{
    // The whole preferences folder is copied, subfolders included, and the source is left in
    // place.
    fs::create_directories(preferencesFolder() / "sub");
    std::ofstream(preferencesFolder() / "quorvel3d.ini") << "[Options]\rLevel=6\r";
    std::ofstream(preferencesFolder() / "sub" / "note") << "x";
    modINICheck::CheckINILocation("Quorvel");
    EXPECT_EQ(readAll(dataFolder() / "quorvel3d.ini"), "[Options]\rLevel=6\r");
    EXPECT_EQ(readAll(dataFolder() / "sub" / "note"), "x");
    EXPECT_TRUE(fs::exists(preferencesFolder() / "quorvel3d.ini")) << "the source stays";

    // The source changes, but once the data folder holds the copy, a second check leaves the copy
    // as it was.
    std::ofstream(preferencesFolder() / "quorvel3d.ini") << "[Options]\rLevel=1\r";
    modINICheck::CheckINILocation("Quorvel");
    EXPECT_EQ(readAll(dataFolder() / "quorvel3d.ini"), "[Options]\rLevel=6\r") << "nothing is copied again";
}

TEST_F(StartupTest, SettingsFileBesideTheProgramIsMovedIn)
{
    std::ofstream(besideProgram(), std::ios::binary) << "[Options]\rQuads=2\r";
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    class App app(argc, argv);
    app.CheckINILocation();
    // Moved, not copied: the file beside the program is gone and its bytes are in the data folder
    // unchanged.
    EXPECT_FALSE(fs::exists(besideProgram()));
    EXPECT_EQ(readAll(dataFolder() / "quorvel3d.ini"), "[Options]\rQuads=2\r");
}

// Sets a file's modification time to hours before then.
void makeOlder(const fs::path& file, int hours, fs::file_time_type then = fs::file_time_type::clock::now())
{
    // then defaults to now, but callers that compare two files pass one shared time so equal ages
    // give equal times.
    fs::last_write_time(file, then - std::chrono::hours(hours));
}

// Ages in hours before one shared moment. A smaller age means a newer file, and movedIn is true
// only when the file beside the program is strictly newer: 1 hour against 2 moves it, while 1
// against 1 does not.
struct BesideFileCase {
    const char* name;
    int settingsAgeHours;  // of the file in the settings folder
    int besideAgeHours;    // of the file beside the program
    bool movedIn;
};

class BesideFileTest : public StartupTest, public ::testing::WithParamInterface<BesideFileCase> {};

TEST_P(BesideFileTest, IsMovedInOnlyWhenNewerThanTheSettingsFile)
{
    const BesideFileCase& row = GetParam();
    // One moment for both files, so SameAge gives exactly equal modification times.
    const auto now = fs::file_time_type::clock::now();
    fs::create_directories(dataFolder());
    const fs::path settings = dataFolder() / "quorvel3d.ini";
    std::ofstream(settings, std::ios::binary) << "[Options]\rLevel=7\r";
    makeOlder(settings, row.settingsAgeHours, now);
    std::ofstream(besideProgram(), std::ios::binary) << "[Options]\rLevel=2\r";
    makeOlder(besideProgram(), row.besideAgeHours, now);
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    class App app(argc, argv);
    app.CheckINILocation();
    EXPECT_EQ(readAll(settings), row.movedIn ? "[Options]\rLevel=2\r" : "[Options]\rLevel=7\r");
    // A moved file no longer exists beside the program, and a file not moved stays.
    EXPECT_EQ(fs::exists(besideProgram()), !row.movedIn);
}

INSTANTIATE_TEST_SUITE_P(Ages, BesideFileTest,
                         ::testing::Values(BesideFileCase{"Newer", 2, 1, true}, BesideFileCase{"Older", 1, 2, false},
                                           BesideFileCase{"SameAge", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The program's folder is read-only, so the file beside it stays after its copy (tests may run
// as root, which deletes anything: the file layer refuses). The next start must not copy it over
// what the player changed since.
TEST_F(StartupTest, FileBesideThatCannotBeDeletedIsNotCopiedOverLaterChanges)
{
    std::ofstream(besideProgram(), std::ios::binary) << "[Options]\rLevel=2\r";
    makeOlder(besideProgram(), 1);
    // The file layer is told to refuse deleting this file, so it stays beside the program after
    // the copy, as in a read-only program folder.
    platform::InjectedFileFaults().undeletable.insert(besideProgram());
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    class App app(argc, argv);
    app.CheckINILocation();
    ASSERT_TRUE(fs::exists(besideProgram()));
    const fs::path settings = dataFolder() / "quorvel3d.ini";
    // Stands for the player changing a setting between starts.
    ASSERT_TRUE(iniClass(settings).SetPreference("Options", "Level", "7"));
    app.CheckINILocation();  // the next start
    EXPECT_EQ(readAll(settings), "[Options]\rLevel=7\r");
}

TEST_F(StartupTest, UnwritableDataFolderDoesNotStopTheStart)
{
    // A file where the settings folder should be: it cannot be made.
    std::ofstream(dataFolder()) << "in the way";
    std::ofstream(besideProgram(), std::ios::binary) << "[Options]\rQuads=2\r";
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    class App app(argc, argv);
    app.CheckINILocation();
    EXPECT_TRUE(fs::exists(besideProgram())) << "a file whose copy failed stays for the next start";
    iniClass ini(dataFolder() / "quorvel3d.ini");
    std::string value;
    // GetPreference returns 0 when nothing can be read, and SetPreference returns false because
    // the folder for the file cannot be made.
    EXPECT_EQ(ini.GetPreference("Options", "Quads", value), 0);
    EXPECT_FALSE(ini.SetPreference("Options", "Quads", "4"));
}

TEST_F(StartupTest, OptionTilesAreCutFromTheSheet)
{
    // A 100 x 150 sheet whose every pixel tells its own place.
    const fs::path store = home_ / "assets";
    fs::create_directories(store / "pictures");
    // Red carries x and green carries y, so a tile's corner pixels tell where it was cut from. For
    // example, grey1 at (49, 49) must be qRgb(99, 99, 7).
    QImage sheet(100, 150, QImage::Format_ARGB32);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 100; ++x)
            sheet.setPixel(x, y, qRgb(x, y, 7));
    ASSERT_TRUE(sheet.save(QString::fromStdString((store / "pictures" / "170.png").string())));
    const std::string previous = AssetStore::ResourceFolder();
    // Any loaded assets are forgotten before the store points at the temporary folder, and the
    // earlier folder is restored at the end.
    AssetStore::Forget();
    AssetStore::SetResourceFolder(store.string());

    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    class App app(argc, argv);
    app.CreateGameOptions();

    const struct {
        const char* name;
        const std::shared_ptr<platform::Picture>& tile;
        int x;
        int y;
    } tiles[] = {{"full", Module1::full, 0, 0},   {"full1", Module1::full1, 0, 50},  {"full2", Module1::full2, 0, 100},
                 {"grey", Module1::grey, 50, 0},  {"grey1", Module1::grey1, 50, 50}, {"grey2", Module1::grey2, 50, 100}};
    for (const auto& t : tiles) {
        ASSERT_NE(t.tile, nullptr) << t.name;
        EXPECT_EQ(t.tile->Width(), 50);
        EXPECT_EQ(t.tile->Height(), 50);
        EXPECT_EQ(t.tile->image().depth(), 32);
        EXPECT_EQ(t.tile->image().pixel(0, 0), qRgb(t.x, t.y, 7)) << t.name;
        EXPECT_EQ(t.tile->image().pixel(49, 49), qRgb(t.x + 49, t.y + 49, 7)) << t.name;
    }
    AssetStore::Forget();
    AssetStore::SetResourceFolder(previous);
    Module1::Release();
}

TEST_F(StartupTest, MissingSheetStillGivesBlankTiles)
{
    const std::string previous = AssetStore::ResourceFolder();
    AssetStore::Forget();
    // A folder that does not exist, so the sheet cannot load. The tiles are still made at 50
    // pixels wide.
    AssetStore::SetResourceFolder((home_ / "nothing").string());
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    class App app(argc, argv);
    app.CreateGameOptions();
    EXPECT_NE(Module1::grey2, nullptr);
    EXPECT_EQ(Module1::grey2->Width(), 50);
    AssetStore::Forget();
    AssetStore::SetResourceFolder(previous);
    Module1::Release();
}

}  // namespace
