// The main window's opening, stored options, closing and resizing.
#include "window1_fixture.h"

#include "appearance/module1.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/system.h"
#include "platform/gui/timer.h"
#include "platform/view3d/zeph3dspace.h"

#include <QCursor>
#include <QEvent>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <string>

// PrintTo sits in Qt's namespace, so that Google Test finds it by argument-dependent lookup when a
// QRect comparison fails, as at the geometry check in WideStartTest.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
QT_END_NAMESPACE

namespace {

using platform::System::ScreenHeight;
using platform::System::ScreenWidth;

// Calls back at every move, resize, show and change of state of a window.
class WatchWindow : public QObject {
public:
    // The watcher installs itself as an event filter on the widget; the destructor removes it, so
    // the callback, which may capture a test's locals, is never called after the watcher is gone.
    WatchWindow(QWidget& window, std::function<void(const char*)> seen) : window_(window), seen_(std::move(seen))
    {
        window_.installEventFilter(this);
    }
    ~WatchWindow() override { window_.removeEventFilter(this); }

protected:
    // Reports four event kinds by name and returns false, so every event still reaches the window
    // unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move: seen_("move"); break;
        case QEvent::Resize: seen_("resize"); break;
        case QEvent::Show: seen_("show"); break;
        case QEvent::WindowStateChange: seen_("state change"); break;
        default: break;
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void(const char*)> seen_;
};

TEST_F(Window1Test, FirstStartWithoutSettingsUsesTheDefaults)
{
    // transamount is set to 40 beforehand so that the expected 100 can only come from Open.
    Module1::transamount = 40;
    class Window1& w = openWindow();
    EXPECT_EQ(w.Quads2Win, 3);
    EXPECT_EQ(w.df, 3);
    EXPECT_TRUE(w.mnuVLevel(3)->Checked());
    EXPECT_TRUE(w.mnuLevelValue(3)->Checked());
    EXPECT_TRUE(w.mnuShowHand()->Checked());
    EXPECT_TRUE(w.FullScreen());
    EXPECT_FALSE(w.MenuBarVisible());
    // Level and rows both default to 3, with exactly those items checked; the hand is shown, and
    // the window is full screen with the menu bar hidden.
    EXPECT_TRUE(w.mnuFullScreen()->Checked()) << "a full-screen start is marked without waiting for a resize";
    const auto& camera = w.GameView()->Camera()->Position;
    EXPECT_EQ(camera, platform::Vector3D(0, 5, 20));
    EXPECT_EQ(Module1::transamount, 100);
    EXPECT_TRUE(w.doOpeningAnima);
    EXPECT_TRUE(w.FirstGameFlag);
    EXPECT_EQ(w.PegIndex, 12);
    EXPECT_EQ(w.PL, 1);
    EXPECT_EQ(w.players, -1);
    EXPECT_FALSE(w.Visible()) << "the loading window shows it later";
    // Open only reads the settings file; with no file present it creates none.
    EXPECT_FALSE(std::filesystem::exists(settingsFile())) << "opening writes nothing";
}

TEST_F(Window1Test, OnlyTheMenuRevealTimerRunsAfterConstruction)
{
    class Window1& w = openWindow();
    // Timer6 alone repeats after Open; Timer1, Timer2, Timer4 and Timer5 are off, yet their
    // periods are already set.
    EXPECT_EQ(w.Timer("Timer6")->Mode(), platform::Timer::ModeMultiple);
    for (const char* name : {"Timer1", "Timer2", "Timer4", "Timer5"})
        EXPECT_EQ(w.Timer(name)->Mode(), platform::Timer::ModeOff) << name;
    EXPECT_EQ(w.Timer("Timer4")->Period(), 500);
    EXPECT_EQ(w.Timer("Timer1")->Period(), 33);
    EXPECT_NE(w.GameView(), nullptr);
    EXPECT_EQ(w.Title(), "Quorvel 3d");
}

// One stored-options case: the settings file's bytes, with \r between lines, and the level, rows,
// hand and full-screen values Open should end with.
struct StoredOptions {
    const char* name;
    const char* file;
    int level;
    int rows;
    bool showHand;
    bool fullScreen;
};

class StoredOptionsTest : public Window1Test, public ::testing::WithParamInterface<StoredOptions> {};

// The file is written before Open, so Open reads it. Each of the eight level items and four rows
// items is checked only where it matches the value read.
TEST_P(StoredOptionsTest, OpenRestoresThem)
{
    const StoredOptions& row = GetParam();
    writeSettings(row.file);
    class Window1& w = openWindow();
    EXPECT_EQ(w.df, row.level);
    EXPECT_EQ(w.Quads2Win, row.rows);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(w.mnuLevelValue(i)->Checked(), i == row.level) << "level " << i;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(w.mnuVLevel(i)->Checked(), i == row.rows) << "rows " << i;
    EXPECT_EQ(w.mnuShowHand()->Checked(), row.showHand);
    EXPECT_EQ(w.FullScreen(), row.fullScreen);
    EXPECT_EQ(w.mnuFullScreen()->Checked(), row.fullScreen);
}

// The rows mark what Open accepts. Level 7 and rows 2 are kept, while level 0 or 9 and rows 0 or 5
// fall back to 3. Non-numbers such as abc, x1, inf and 2147483649 fall back too, but "6 levels"
// reads as 6. ShowHand=2 and FullScreen=2 read as off, whereas nan, -inf and empty values keep the
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Options, StoredOptionsTest,
    ::testing::Values(StoredOptions{"Stored", "[Options]\rShowHand=0\rLevel=7\rQuads=2\rFullScreen=0\r", 7, 2, false, false},
                      StoredOptions{"LevelZero", "[Options]\rLevel=0\rQuads=0\r", 3, 3, true, true},
                      StoredOptions{"NotANumber", "[Options]\rLevel=abc\rQuads=x1\r", 3, 3, true, true},
                      StoredOptions{"OutOfRange", "[Options]\rLevel=9\rQuads=5\r", 3, 3, true, true},
                      StoredOptions{"NumberWithText", "[Options]\rLevel=6 levels\r", 6, 3, true, true},
                      StoredOptions{"ShowHandTwo", "[Options]\rShowHand=2\r", 3, 3, false, true},
                      StoredOptions{"FullScreenTwo", "[Options]\rFullScreen=2\r", 3, 3, true, false},
                      StoredOptions{"EmptyValues", "[Options]\rShowHand=\rFullScreen=\r", 3, 3, true, true},
                      StoredOptions{"NumbersNoIntHolds",
                                    "[Options]\rShowHand=nan\rLevel=inf\rQuads=2147483649\rFullScreen=-inf\r", 3,
                                    3, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a Screen section the size is 540 x 407, but centring uses 539 and 409. On a 1920 x 1080
// screen, Left is (1920-539)/2 = 690 and Top is (1080-409)/2 = 335.
TEST_F(Window1Test, WindowedStartWithoutPlaceIsCentredByTheDesignSize)
{
    writeSettings("[Options]\rFullScreen=0\r");
    class Window1& w = openWindow();
    EXPECT_FALSE(w.FullScreen());
    EXPECT_TRUE(w.MenuBarVisible());
    EXPECT_EQ(w.Width(), 540);
    EXPECT_EQ(w.Height(), 407);
    EXPECT_EQ(w.Top(), (ScreenHeight() - 409) / 2);
    EXPECT_EQ(w.Left(), (ScreenWidth() - 539) / 2);
}

TEST_F(Window1Test, WindowedStartTakesTheStoredPlace)
{
    // A stored place that fits the screen is taken as it stands.
    writeSettings("[Options]\rFullScreen=0\r[Screen]\rTop=50\rLeft=60\rWidth=500\rHeight=380\r");
    class Window1& w = openWindow();
    EXPECT_EQ(w.Top(), 50);
    EXPECT_EQ(w.Left(), 60);
    EXPECT_EQ(w.Width(), 500);
    EXPECT_EQ(w.Height(), 380);
}

class UnholdablePlaceTest : public Window1Test, public ::testing::WithParamInterface<const char*> {};

// A number no int holds reads as a missing key: the window is centred by its design size, 540 x 407.
TEST_P(UnholdablePlaceTest, ReadsAsNoStoredPlace)
{
    const std::string v = GetParam();
    // The same value goes into all four keys. 2147483648 is one past the largest int, and
    // -2147483649 is one below the smallest.
    writeSettings("[Options]\rFullScreen=0\r[Screen]\rTop=" + v + "\rLeft=" + v + "\rWidth=" + v + "\rHeight=" + v + "\r");
    class Window1& w = openWindow();
    EXPECT_EQ(w.Width(), 540);
    EXPECT_EQ(w.Height(), 407);
    EXPECT_EQ(w.Top(), (ScreenHeight() - 409) / 2);
    EXPECT_EQ(w.Left(), (ScreenWidth() - 539) / 2);
}

INSTANTIATE_TEST_SUITE_P(Numbers, UnholdablePlaceTest,
                         ::testing::Values("nan", "inf", "-inf", "1e99", "2147483648", "-2147483649",
                                           "99999999999999999999"));

struct StoredPlace {
    const char* name;
    const char* screen;  // the Screen section's keys
};

class StoredPlaceTest : public Window1Test, public ::testing::WithParamInterface<StoredPlace> {};

// A damaged file or one written on a larger screen still opens the window where it can be reached.
TEST_P(StoredPlaceTest, WindowedStartStaysWhollyOnTheScreen)
{
    // The case's keys are appended under a Screen section that follows a windowed Options section.
    writeSettings(std::string("[Options]\rFullScreen=0\r[Screen]\r") + GetParam().screen);
    class Window1& w = openWindow();
    // Whatever the stored values, including zz, a negative size or sizes far larger than the
    // screen, the window ends wholly inside the screen.
    EXPECT_GE(w.Top(), 0);
    EXPECT_GE(w.Left(), 0);
    EXPECT_LE(w.Top() + w.Height(), ScreenHeight());
    EXPECT_LE(w.Left() + w.Width(), ScreenWidth());
}

INSTANTIATE_TEST_SUITE_P(
    Places, StoredPlaceTest,
    ::testing::Values(StoredPlace{"FarAbove", "Top=-50000\rLeft=zz\rWidth=500\rHeight=380\r"},
                      StoredPlace{"FarRightAndBelow", "Top=90000\rLeft=70000\rWidth=500\rHeight=380\r"},
                      StoredPlace{"PartlyOffTheLeft", "Top=10\rLeft=-300\rWidth=500\rHeight=380\r"},
                      StoredPlace{"LargerThanTheScreen", "Top=0\rLeft=0\rWidth=100000\rHeight=90000\r"},
                      StoredPlace{"NegativeSize", "Top=5\rLeft=5\rWidth=-3\rHeight=-3\r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window1Test, CloseIntoAMissingFileWritesTheKeysInOrder)
{
    class Window1& w = openWindow();
    // Top and Left are read before Close; the expected text takes Width and Height from the window
    // after it has closed.
    const int top = w.Top();
    const int left = w.Left();
    w.Close();
    // Into a missing file, Close writes Options with ShowHand, Level, Quads and FullScreen, then
    // Screen with Top, Left, Width and Height, each line ending in \r.
    EXPECT_EQ(readSettings(), "[Options]\rShowHand=1\rLevel=3\rQuads=3\rFullScreen=1\r[Screen]\rTop=" +
                                  std::to_string(top) + "\rLeft=" + std::to_string(left) + "\rWidth=" +
                                  std::to_string(w.Width()) + "\rHeight=" + std::to_string(w.Height()) + "\r");
}

TEST_F(Window1Test, CloseStoresTheLiveOptions)
{
    writeSettings("[Options]\rFullScreen=0\r[Screen]\rTop=50\rLeft=60\rWidth=500\rHeight=380\r");
    class Window1& w = openWindow();
    w._mnuLevelValue_Action(6);
    w._mnuvLevel_Action(1);
    w._mnuShowHand_Action();
    w.Close();
    // A key already in the file keeps its place: FullScreen=0 stays first, and the new keys follow
    // it in their usual order. The Screen keys are rewritten with the same values.
    EXPECT_EQ(readSettings(), "[Options]\rFullScreen=0\rShowHand=0\rLevel=6\rQuads=1\r"
                              "[Screen]\rTop=50\rLeft=60\rWidth=500\rHeight=380\r");
}

// The player may not read the file (tests may run as root, so the file layer refuses): the run
// uses the defaults, and closing must not store them over the player's settings.
TEST_F(Window1Test, CloseLeavesASettingsFileThatCouldNotBeReadAsItWas)
{
    const std::string stored = "[Options]\rLevel=5\rFullScreen=0\r[Color]\rColor1=102030\r";
    writeSettings(stored);
    // The injected fault makes the file unreadable to Open, so the stored Level=5 is ignored and
    // df stays at the default 3.
    platform::InjectedFileFaults().unreadable.insert(settingsFile());
    class Window1& w = openWindow();
    EXPECT_EQ(w.df, 3);
    w.Close();
    // Close leaves the file byte for byte as it was, including the Color section the test put in
    // it.
    EXPECT_EQ(readSettings(), stored);
}

// One closing case: the Top set before Close, and whether the file should end up with it.
struct ClosingPlace {
    const char* name;
    int top;
    bool stored;
};

class ClosingPlaceTest : public Window1Test, public ::testing::WithParamInterface<ClosingPlace> {};

// The cases bracket the limits: Top -99 and 9999 are stored, while -100 and 10000 are not. When
// Top is refused, Left keeps the file's 6 as well, although 70 would be in range.
TEST_P(ClosingPlaceTest, TopAndLeftAreStoredOnlyNearTheScreen)
{
    writeSettings("[Options]\rFullScreen=0\r[Screen]\rTop=5\rLeft=6\rWidth=500\rHeight=380\r");
    class Window1& w = openWindow();
    w.SetTop(GetParam().top);
    w.SetLeft(70);
    w.Close();
    const std::string place = GetParam().stored ? "Top=" + std::to_string(GetParam().top) + "\rLeft=70\r"
                                                : std::string("Top=5\rLeft=6\r");
    EXPECT_EQ(readSettings(), "[Options]\rFullScreen=0\rShowHand=1\rLevel=3\rQuads=3\r[Screen]\r" + place +
                                  "Width=500\rHeight=380\r");
}

INSTANTIATE_TEST_SUITE_P(Places, ClosingPlaceTest,
                         ::testing::Values(ClosingPlace{"MinusHundred", -100, false},
                                           ClosingPlace{"MinusNinetyNine", -99, true},
                                           ClosingPlace{"TenThousand", 10000, false},
                                           ClosingPlace{"NineThousandNineHundredNinetyNine", 9999, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window1Test, WideningPastFiveHundredFortySwitchesToFullScreen)
{
    writeSettings("[Options]\rFullScreen=0\r");
    class Window1& w = openWindow();
    w.SetWidth(540);
    // Event_Resized is called directly because the window is not shown. A width of exactly 540
    // stays windowed; 541 switches to full screen and checks the item.
    w.Event_Resized();
    EXPECT_FALSE(w.mnuFullScreen()->Checked());
    EXPECT_FALSE(w.FullScreen());
    w.SetWidth(541);
    w.Event_Resized();
    EXPECT_TRUE(w.mnuFullScreen()->Checked());
    EXPECT_TRUE(w.FullScreen());
}

struct WideStart {
    const char* name;
    const char* screen;  // the Screen section's keys
};

// This lets Google Test print a failing row by its name instead of as raw bytes; it is found by
// argument-dependent lookup, since it shares WideStart's namespace.
void PrintTo(const WideStart& row, std::ostream* os) { *os << row.name; }

class WideStartTest : public Window1Test, public ::testing::WithParamInterface<WideStart> {};

// Widening past 540 means full screen also when the width is the stored one: the item is checked
// from the moment the width is read, the window fills the screen once shown, the menu bar shows
// only where the reveal finds it (at the top of the screen), and closing stores full screen.
TEST_P(WideStartTest, EndsFullScreenWithTheItemChecked)
{
    writeSettings(std::string("[Options]\rFullScreen=0\r[Screen]\r") + GetParam().screen);
    class Window1& w = openWindow();
    EXPECT_TRUE(w.mnuFullScreen()->Checked()) << "while the window is still hidden";
    EXPECT_TRUE(w.FullScreen());
    EXPECT_FALSE(w.MenuBarVisible());

    // The mark against the window at every change the showing brings.
    QWidget* widget = w.Widget();
    std::string disagreements;
    // On every watched event, the item is compared with the window: while the widget is visible,
    // with its real full-screen state, and while hidden, with FullScreen(). Each mismatch is
    // logged with the event's name and the width at that moment.
    WatchWindow watch(*widget, [&](const char* event) {
        const bool full = widget->isVisible() ? widget->isFullScreen() : w.FullScreen();
        if (w.mnuFullScreen()->Checked() != full)
            disagreements += std::string(event) + " at " + std::to_string(w.Width()) + " wide; ";
    });
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget, 2000));
    // The short wait lets any late resize or state change after exposure reach the watcher before
    // the log is checked.
    QTest::qWait(50);
    EXPECT_EQ(disagreements, "") << "the item and the window disagreed";
    EXPECT_TRUE(w.mnuFullScreen()->Checked());
    EXPECT_EQ(widget->geometry(), QRect(0, 0, ScreenWidth(), ScreenHeight()));

    QMenuBar* bar = widget->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The pointer is put 5 pixels below the screen's top, and the reveal timer's action is run
    // directly rather than waiting for Timer6 to fire.
    QCursor::setPos(ScreenWidth() / 2, 5);
    w.Timer6_Action();
    EXPECT_TRUE(w.MenuBarVisible());
    // The bar's geometry is relative to the window, so it is moved by the window's position before
    // it is tested against the pointer's screen position.
    EXPECT_TRUE(bar->geometry().translated(widget->pos()).contains(QCursor::pos()))
        << "the menus shown are under the pointer that revealed them";
    QCursor::setPos(ScreenWidth() / 2, ScreenHeight() / 2);
    // With the pointer back at mid-screen, the same action hides the bar again.
    w.Timer6_Action();
    EXPECT_FALSE(w.MenuBarVisible());

    w.Close();
    // Closing stores FullScreen=1 and the whole screen as the place, replacing the wide stored
    // place.
    EXPECT_EQ(readSettings(), "[Options]\rFullScreen=1\rShowHand=1\rLevel=3\rQuads=3\r[Screen]\rTop=0\rLeft=0\rWidth=" +
                                  std::to_string(ScreenWidth()) + "\rHeight=" + std::to_string(ScreenHeight()) + "\r");
}

// 541 is the smallest width past 540. A huge width with a negative height still ends in full
// screen.
INSTANTIATE_TEST_SUITE_P(
    Places, WideStartTest,
    ::testing::Values(WideStart{"JustWider", "Top=50\rLeft=60\rWidth=541\rHeight=400\r"},
                      WideStart{"Wider", "Top=50\rLeft=60\rWidth=700\rHeight=500\r"},
                      WideStart{"HugeWidthNegativeHeight", "Top=50\rLeft=60\rWidth=999999999\rHeight=-5\r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window1Test, ViewFollowsTheWindowWithinItsSizeLimits)
{
    writeSettings("[Options]\rFullScreen=0\r");
    class Window1& w = openWindow();
    w.Show();
    const struct {
        int width, height, expectedWidth, expectedHeight;
    } sizes[] = {{300, 200, 300, 200}, {50, 60, 100, 100}, {530, 470, 530, 470}};
    for (const auto& size : sizes) {
        w.SetWidth(size.width);
        w.SetHeight(size.height);
        EXPECT_EQ(w.Width(), size.expectedWidth);
        EXPECT_EQ(w.Height(), size.expectedHeight);
        EXPECT_EQ(w.GameView()->width(), w.Width()) << "locked on all four sides";
        // The view's height follows Content(), not the window's own height.
        EXPECT_EQ(w.GameView()->height(), w.Content()->height());
    }
    // None of these widths passes 540, so the window stays windowed.
    EXPECT_FALSE(w.FullScreen());
    w.Hide();
}

TEST_F(Window1Test, ActivationFollowsTheActiveWindow)
{
    class Window1& w = openWindow();
    w.Event_Activate();
    EXPECT_TRUE(w.isFront);
    w.Event_Deactivate();
    EXPECT_FALSE(w.isFront);
}

TEST_F(Window1Test, AccessorCreatesTheWindowOnceAndOpensItOnce)
{
    // No window exists before the accessor's first call.
    EXPECT_FALSE(Window1Exists());
    class Window1* first = Window1();
    EXPECT_TRUE(Window1Exists());
    first->PegIndex = 3;  // a second Open would set it back to 12
    EXPECT_EQ(Window1(), first);
    // PegIndex still being 3 shows that the second call neither rebuilt the window nor ran Open
    // again.
    EXPECT_EQ(first->PegIndex, 3);
    // The accessor's window is not the fixture's window_, which TearDown releases, so this test
    // releases it itself.
    platform::ReleaseAllWindows();
}

}  // namespace
