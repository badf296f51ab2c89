// The main window's menu commands and the rules that enable its items.
#include "window1_fixture.h"

#include "app/about_box.h"

#include "platform/gui/menu_bar.h"
#include "platform/gui/system.h"
#include "platform/gui/timer.h"
#include "platform/runtime.h"
#include "platform/view3d/zeph3dspace.h"

#include <QTest>

#include <vector>

namespace {

// One row of the enabling table: the state written into the window before UpdateMenus (players,
// DidFirstTurn, hasSetView, and whether Timer2 runs) and the Enabled value expected for each item
// that depends on that state.
struct Enabling {
    const char* name;
    // The table uses -1 for its two title rows and 1, 2 and 3 for the others, as the row names
    // show.
    int players;
    bool didFirstTurn;
    bool hasSetView;
    bool openingRuns;
    // Expected Enabled values in column order; rows stands for all four mnuVLevel items at once.
    bool levels, camView, showView, toggle, rows, newGame;
};

class EnablingTest : public Window1Test, public ::testing::WithParamInterface<Enabling> {};

// Only the items named in the table depend on the state; the fifteen items of the second loop must
// stay enabled in every row.
TEST_P(EnablingTest, ItemsFollowTheGameState)
{
    const Enabling& row = GetParam();
    class Window1& w = openWindow();
    w.players = row.players;
    w.DidFirstTurn = row.didFirstTurn;
    w.hasSetView = row.hasSetView;
    w.Timer("Timer2")->SetMode(row.openingRuns ? platform::Timer::ModeMultiple : platform::Timer::ModeOff);
    // The expectations read the items only after UpdateMenus has run, so they check what that call
    // decides from the four state values set just above.
    w.UpdateMenus();
    EXPECT_EQ(w.mnuLevel()->Enabled(), row.levels);
    EXPECT_EQ(w.mnuCamView()->Enabled(), row.camView);
    EXPECT_EQ(w.mnuShowView()->Enabled(), row.showView);
    EXPECT_EQ(w.mnuToggle()->Enabled(), row.toggle);
    // The four rows items share one expected value, so a row cannot expect some of them on and
    // others off; the streamed index names the item that failed.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(w.mnuVLevel(i)->Enabled(), row.rows) << i;
    EXPECT_EQ(w.mnuNewGame()->Enabled(), row.newGame);
    // Enabled whatever the state.
    for (platform::MenuItem* item : {w.mnuQuads(), w.mnuShowHand(), w.OptionsMusicOptions(), w.MusicOptionsNoMusic(),
                                     w.MusicOptionsMusicA(), w.MusicOptionsMusicB(), w.MusicOptionsMusicC(),
                                     w.MusicOptionsMusicD(), w.FileAbout(), w.FileQuit(), w.mnuSetView(),
                                     w.mnuFullScreen(), w.mnuChangeColors(), w.OptionsBa(), w.mnuLevelValue(1)})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    // Timer2 is switched off again before the test ends, so a row that started it does not leave
    // it running into the fixture's teardown.
    w.Timer("Timer2")->SetMode(platform::Timer::ModeOff);
}

// Pairs of rows isolate one input each: Title and TitleDuringOpening differ only in the running
// Timer2, which turns New Game off; AgainstComputer and AfterFirstBall differ only in
// DidFirstTurn, which turns Toggle and the rows items off. Across the table Levels is on only with
// players 1, and Show View follows hasSetView.
INSTANTIATE_TEST_SUITE_P(
    States, EnablingTest,
    ::testing::Values(
        //        name                 players first  view   opening levels cam   show   toggle rows   new
        Enabling{"Title", -1, false, false, false, false, false, false, false, true, true},
        Enabling{"TitleDuringOpening", -1, false, false, true, false, false, false, false, true, false},
        Enabling{"AgainstComputer", 1, false, false, false, true, true, false, true, true, true},
        Enabling{"AfterFirstBall", 1, true, false, false, true, true, false, false, false, true},
        Enabling{"TwoPlayers", 2, false, true, false, false, true, true, true, true, true},
        Enabling{"Network", 3, true, true, false, false, true, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Asks the menu bar for items 1 to last under one name and returns, in ascending order, the
// indices that carry a check mark; an empty vector means none is checked.
std::vector<int> checkedIndices(class Window1& w, const char* name, int last)
{
    std::vector<int> checked;
    for (int i = 1; i <= last; ++i) {
        if (w.Menu()->Find(name, i)->Checked())
            checked.push_back(i);
    }
    return checked;
}

TEST_F(Window1Test, RadioGroupsKeepOneCheckMark)
{
    class Window1& w = openWindow();
    // Choosing level 5 leaves exactly one of the eight level items checked and sets df. The level
    // handler returns false, while the rows handler below returns true.
    EXPECT_FALSE(w._mnuLevelValue_Action(5));
    EXPECT_EQ(checkedIndices(w, "mnuLevelValue", 8), std::vector<int>{5});
    EXPECT_EQ(w.df, 5);
    EXPECT_TRUE(w._mnuvLevel_Action(2)) << "the rows handler passes the command on";
    EXPECT_EQ(checkedIndices(w, "mnuVLevel", 4), std::vector<int>{2});
    EXPECT_EQ(w.Quads2Win, 2);
}

// Each music item is compared by name, so the result lists every checked item, not just the first
// one.
TEST_F(Window1Test, MusicItemsFormARadioGroup)
{
    class Window1& w = openWindow();
    const auto checked = [&w] {
        std::vector<std::string> names;
        for (platform::MenuItem* item : {w.MusicOptionsNoMusic(), w.MusicOptionsMusicA(), w.MusicOptionsMusicB(),
                                         w.MusicOptionsMusicC(), w.MusicOptionsMusicD()})
            if (item->Checked())
                names.push_back(item->Name());
        return names;
    };
    w._MusicOptionsMusicB_Action();
    EXPECT_EQ(checked(), std::vector<std::string>{"MusicOptionsMusicB"});
    // Choosing the item that is already checked keeps it checked rather than toggling it off, so
    // the group never ends with no mark.
    w._MusicOptionsMusicB_Action();
    EXPECT_EQ(checked(), std::vector<std::string>{"MusicOptionsMusicB"});
    w._MusicOptionsNoMusic_Action();
    EXPECT_EQ(checked(), std::vector<std::string>{"MusicOptionsNoMusic"});
}

// Invoke on a menu item reaches the same handlers as the direct calls in the test above, with the
// same return values: false for a level item and true for a rows item.
TEST_F(Window1Test, MenuHandlersAreBoundByName)
{
    class Window1& w = openWindow();
    EXPECT_TRUE(w.mnuLevelValue(4)->Invoke() == false);
    EXPECT_EQ(w.df, 4);
    EXPECT_TRUE(w.mnuVLevel(1)->Invoke());
    EXPECT_EQ(w.Quads2Win, 1);
}

// A runtime that records the board's orientation at every yield.
class RecordingRuntime : public platform::Runtime {
public:
    // Holds a reference to the board group, which must outlive the runtime; the test creates the
    // runtime after the group is in place.
    explicit RecordingRuntime(const platform::Group3D& board) : board_(board) {}
    // Rnd, Ticks and Microseconds return fixed values, so the animation's steps do not depend on
    // chance or on the clock.
    double Rnd() override { return 0.5; }
    std::int64_t Ticks() override { return 0; }
    double Microseconds() override { return 0.0; }
    // Each yield appends the board's orientation at that moment, so the size of seen is the number
    // of yields.
    void DoEvents() override { seen.push_back(board_.Orientation); }
    std::vector<platform::Quaternion> seen;

private:
    const platform::Group3D& board_;
};

TEST_F(Window1Test, ShowCameraViewTurnsTheBoardBackInElevenSteps)
{
    class Window1& w = openWindow();
    // A fresh board group is installed so that the test owns the orientation that Set View stores.
    w.mBoardGroup = std::make_shared<platform::Group3D>();
    auto camera = w.GameView()->Camera();
    const platform::Quaternion kept = platform::Quaternion::FromAxisAngle({0, 1, 0}, 1.2);
    w.mBoardGroup->Orientation = kept;
    camera->Position = platform::Vector3D(1, 2, 3);
    camera->Orientation = platform::Quaternion::FromAxisAngle({1, 0, 0}, 0.3);
    const platform::Quaternion keptCamera = camera->Orientation;
    // Set View is taken with the board at 1.2 radians about Y and the camera at (1, 2, 3), tilted
    // 0.3 about X; the board and camera are then moved away before Show View runs.
    w._mnuSetView_Action();
    EXPECT_TRUE(w.hasSetView);

    const platform::Quaternion start = platform::Quaternion::FromAxisAngle({0, 1, 0}, -0.4);
    w.mBoardGroup->Orientation = start;
    camera->Position = platform::Vector3D(0, 5, 20);
    camera->Orientation = platform::Quaternion();
    RecordingRuntime runtime(*w.mBoardGroup);
    {
        // While this scope is open, the handler's yields reach the recording runtime. The block
        // ends before the assertions, so nothing else records.
        platform::ScopedRuntime scoped(runtime);
        w._mnuShowView_Action();
    }
    EXPECT_EQ(camera->Position, platform::Vector3D(1, 2, 3));
    EXPECT_EQ(camera->Orientation, keptCamera);
    // Eleven yields are steps 0 to 10 at fraction i/10 from start to kept. Step 0 equals start,
    // step 10 equals kept, and step 5 is SetBetween(start, kept, 0.5).
    ASSERT_EQ(runtime.seen.size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        platform::Quaternion expected;
        expected.SetBetween(start, kept, i / 10.0);
        // Both endpoints rotate about the Y axis, so every blend has zero X and Z, and only W and
        // Y are compared.
        EXPECT_NEAR(runtime.seen[i].W, expected.W, 1e-12) << "step " << i;
        EXPECT_NEAR(runtime.seen[i].Y, expected.Y, 1e-12) << "step " << i;
    }
    // The board ends at the last recorded orientation, so the handler changes it no further after
    // its final yield.
    EXPECT_EQ(w.mBoardGroup->Orientation, runtime.seen.back());
    EXPECT_NEAR(w.mBoardGroup->Orientation.Y, kept.Y, 1e-12);
}

TEST_F(Window1Test, ShowHandRaisesAndLowersTheHand)
{
    class Window1& w = openWindow();
    w.hand3d = std::make_shared<platform::Object3D>();
    w.hand3d->Position = platform::Vector3D(2, 7, 3);
    // Unchecking raises only Y, to 50, and keeps X and Z. Checking again brings back the earlier Y
    // of 7, so the previous height is remembered.
    w._mnuShowHand_Action();
    EXPECT_FALSE(w.mnuShowHand()->Checked());
    EXPECT_EQ(w.hand3d->Position, platform::Vector3D(2, 50, 3));
    w._mnuShowHand_Action();
    EXPECT_TRUE(w.mnuShowHand()->Checked());
    EXPECT_EQ(w.hand3d->Position, platform::Vector3D(2, 7, 3));
}

TEST_F(Window1Test, FullScreenOffGivesACentredSmallWindow)
{
    class Window1& w = openWindow();
    ASSERT_TRUE(w.mnuFullScreen()->Checked());
    w._mnuFullScreen_Action();
    EXPECT_FALSE(w.mnuFullScreen()->Checked());
    EXPECT_FALSE(w.FullScreen());
    // Centring uses integer division. On a 1920 x 1080 screen, Left is (1920-540)/2 = 690 and Top
    // is (1080-407)/2 = 336.
    EXPECT_EQ(w.Width(), 540);
    EXPECT_EQ(w.Height(), 407);
    EXPECT_EQ(w.Top(), (platform::System::ScreenHeight() - 407) / 2);
    EXPECT_EQ(w.Left(), (platform::System::ScreenWidth() - 540) / 2);
    w._mnuFullScreen_Action();
    EXPECT_TRUE(w.mnuFullScreen()->Checked());
    EXPECT_TRUE(w.FullScreen());
    // Back in full screen, the menu bar is hidden again, as it is at start.
    EXPECT_FALSE(w.MenuBarVisible());
}

TEST_F(Window1Test, FullScreenOffFromAShownFullScreenWindow)
{
    class Window1& w = openWindow();
    w.Show();
    EXPECT_EQ(w.Width(), platform::System::ScreenWidth());
    w._mnuFullScreen_Action();
    // The resize back to 540 x 407 from a full-width shown window must not re-check the item.
    EXPECT_FALSE(w.mnuFullScreen()->Checked()) << "the way back must not count as a widening";
    EXPECT_FALSE(w.FullScreen());
    EXPECT_EQ(w.Width(), 540);
    EXPECT_EQ(w.Height(), 407);
    w.Hide();
}

// The item of a shortcut is enabled, but the Levels menu above it is not outside a game against
// the computer: the shortcut must not change the level there.
TEST_F(Window1Test, LevelShortcutActsOnlyWhereTheLevelsMenuIsEnabled)
{
    class Window1& w = openWindow();
    w.Show();
    // The key click is sent only once the window is active, so that the shortcut reaches its menu
    // bar.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.Widget(), 2000));
    // df is reset to 2 before each click, so Ctrl+5 shows its effect only as a change to 5. That
    // change happens only for players 1, the only state in the table that enables Levels.
    for (const int players : {-1, 2, 1}) {
        w.players = players;
        w.df = 2;
        QTest::keyClick(w.Widget(), Qt::Key_5, Qt::ControlModifier);
        EXPECT_EQ(w.df, players == 1 ? 5 : 2) << "players " << players;
    }
    w.Hide();
}

// The About box is no modal window: the menu bar's shortcuts act while it is in front.
TEST_F(Window1Test, ShortcutsActWhileTheAboutBoxIsInFront)
{
    class Window1& w = openWindow();
    w.Show();
    w.players = 1;
    w.df = 2;
    class AboutBox* about = AboutBox();
    about->Show();
    // The click goes to the About box's own widget; df moving from 2 to 5 shows that the shortcut
    // reached the main window's menu.
    ASSERT_TRUE(QTest::qWaitForWindowActive(about->Widget(), 2000));
    QTest::keyClick(about->Widget(), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(w.df, 5);
    about->Close();
    w.Hide();
}

}  // namespace
