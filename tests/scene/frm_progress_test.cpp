// The loading window: its design and place, the colours it reads, and the end of the program when
// the music is missing (this program has no "sounds" folder beside it).
#include "app/app.h"
#include "app/window1.h"
#include "appearance/module1.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"
#include "scene/asset_store.h"
#include "scene/frm_progress.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// One settings text and the three colours the loading window is expected to read from it.
struct ColourRow {
    const char* name;
    const char* iniText; // "\r" ends every line, as the settings file writes them
    Color player1, player2, winner;
};

class FrmProgressTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Kept static so argc and argv remain valid after this function returns, while the App
        // built from them lives.
        static int argc = 1;
        static char name[] = "frm_progress_tests";
        static char* argv[] = {name, nullptr};
        app() = std::make_unique<class App>(argc, argv);
        AssetStore::SetResourceFolder(QUORVEL_SOURCE_ASSETS);
        // Message boxes are collected rather than shown, so the missing-music test can wait for
        // them.
        platform::SetMsgBoxHandler([](const std::string& text) { messages().push_back(text); });
    }
    // Undoes the suite setup: the handler is cleared, and windows, shared models and assets are
    // released before the App is destroyed.
    static void TearDownTestSuite()
    {
        platform::SetMsgBoxHandler({});
        platform::ReleaseAllWindows();
        Module1::Release();
        AssetStore::ReleaseAll();
        app().reset();
    }

    // Function-local statics give suite-wide storage without definitions outside the class.
    static std::unique_ptr<class App>& app()
    {
        static std::unique_ptr<class App> a;
        return a;
    }
    static std::vector<std::string>& messages()
    {
        static std::vector<std::string> m;
        return m;
    }

    void UseSettings(const std::string& text)
    {
        // Each test writes its own settings file in its temporary folder, then the App's settings
        // object is replaced by one reading that file.
        const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "quorvel3d.ini";
        std::ofstream(file, std::ios::binary) << text;
        app()->myINI = std::make_unique<iniClass>(file);
    }

    // Removed with its contents when the fixture is destroyed, so settings do not carry over
    // between tests.
    QTemporaryDir dir;
};

class FrmProgressColourTest : public FrmProgressTest, public ::testing::WithParamInterface<ColourRow> {};

// Closing the window before its timer fires must not build the scene: every opening closes the
// loading window, and a late timer would build it a second time.
TEST_P(FrmProgressColourTest, OpensCentredWithItsDesignReadsTheColoursAndClosesUnbuilt)
{
    const ColourRow& row = GetParam();
    UseSettings(row.iniText);
    // Clearing the table first shows that opening the window is what fills entries 1 to 3, while
    // entry 0 stays 0.
    Module1::ccolor = {};
    class frmProgress* w = frmProgress();
    EXPECT_EQ(Module1::ccolor[1], row.player1);
    EXPECT_EQ(Module1::ccolor[2], row.player2);
    EXPECT_EQ(Module1::ccolor[3], row.winner);
    EXPECT_EQ(Module1::ccolor[0], 0u);

    EXPECT_EQ(w->Width(), 429);
    EXPECT_EQ(w->Height(), 88);
    // Centred across and a third of the way down: (1280 - 429) / 2 = 425 and (1024 - 88) / 3 =
    // 312.
    EXPECT_EQ(w->Left(), (1280 - 429) / 2) << "Xvfb's screen is 1280 x 1024";
    EXPECT_EQ(w->Top(), (1024 - 88) / 3);
    EXPECT_EQ(w->Frame(), platform::FrameKind::PlainBox);
    EXPECT_TRUE(w->Visible());
    ASSERT_NE(w->Control<QGroupBox>("GroupBox1"), nullptr);
    EXPECT_EQ(w->Control<QGroupBox>("GroupBox1")->title().toStdString(), "Loading shapes and sounds...");
    ASSERT_NE(w->Control<QProgressBar>("ProgressBar1"), nullptr);
    EXPECT_EQ(w->Progress(), 0);
    EXPECT_EQ(w->Control<QProgressBar>("ProgressBar1")->maximum(), 100);

    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // the one-shot timer is due now
    w->Close();
    EXPECT_FALSE(frmProgressOpen());
    // Processes pending Qt events for 50 ms, so a timer that still fired after Close would have
    // had time to create the main window.
    QTest::qWait(50);
    EXPECT_FALSE(Window1Exists()) << "the scene was built after the loading window closed";
}

// With no colour section all three defaults apply. "1FF4000" keeps its low 24 bits, and an empty
// Color3 falls back to the winner default. "xyz" gives black, and a missing Color2 keeps player
// 2's default.
INSTANTIATE_TEST_SUITE_P(Settings, FrmProgressColourTest,
    ::testing::Values(
        ColourRow{"noColourSection", "[Options]\rLevel=3\r", RGB(255, 64, 0), RGB(128, 255, 0), RGB(255, 0, 128)},
        ColourRow{"storedValues", "[Color]\rColor1=1FF4000\rColor2=80ff00\rColor3=\r", RGB(255, 64, 0),
                  RGB(128, 255, 0), RGB(255, 0, 128)},
        ColourRow{"noDigitIsBlack", "[Color]\rColor1=0000ff\rColor3=xyz\r", RGB(0, 0, 255), RGB(128, 255, 0), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrmProgressTest, MissingMusicTellsTwiceThenQuitsWithoutShowingTheMainWindow)
{
    // An empty settings file gives default colours; the failure comes from the missing music.
    UseSettings("");
    class frmProgress* w = frmProgress();
    // The construction starts from the window's timer, so the test waits up to 20 seconds for both
    // messages, in order.
    ASSERT_TRUE(QTest::qWaitFor([] { return messages().size() >= 2; }, 20000));
    EXPECT_EQ(messages(), (std::vector<std::string>{"Unable to load music.", kUnableToLoadResources}));
    EXPECT_TRUE(w->forcequit);
    EXPECT_EQ(w->Progress(), 100) << "the construction runs to its end after the music failure";
    ASSERT_TRUE(Window1Exists());
    EXPECT_FALSE(Window1()->Visible()) << "the main window is never shown";
    // The App is quitting even though the main window was built but never shown.
    EXPECT_TRUE(app()->Quitting());
}

}  // namespace
