// The window core: controls by name, the implicit instance, closing, modal showing, the keys of
// default and cancel buttons, the menu bar view and full screen.
#include "window_manager.h"

#include "platform/gui/application.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/message_box.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

// Lets googletest print QRect values as corner and size; it sits in Qt's namespace so
// argument-dependent lookup finds it.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
QT_END_NAMESPACE

namespace {

// Incremented by Probe's constructor, destructor and event overrides. The counts live outside any
// window so a test can still read them after the window is deleted.
struct Counts {
    int opened = 0;
    int closed = 0;
    int constructed = 0;
    int destroyed = 0;
    int enabling = 0;
};
// Reset by WindowTest::SetUp before every test, and by the close-request test on each pass of its
// loop.
Counts counts;

class Probe : public platform::Window {
public:
    // Each Probe holds a button named PushButton1 and a timer named Timer1, both found by name in
    // ControlsAreFoundByNameAndKind.
    Probe()
    {
        ++counts.constructed;
        auto* button = new QPushButton("OK", Content());
        button->setObjectName("PushButton1");
        AddTimer("Timer1", platform::Timer::ModeOff, 100, [] {});
    }
    ~Probe() override { ++counts.destroyed; }
    void Event_Open() override { ++counts.opened; }
    void Event_Close() override { ++counts.closed; }
    // Counts each menu update. It enables the mnuVLevel item of index 1 only when enableRows is
    // set, and never disables it. It sets mnuLevel to enableLevels on every call. Find's result is
    // used directly, so any menu given to a Probe must hold these items, as sampleMenu's does.
    void Event_EnableMenuItems() override
    {
        ++counts.enabling;
        if (enableRows && Menu())
            Menu()->Find("mnuVLevel", 1)->SetEnabled(true);
        if (Menu())
            Menu()->Find("mnuLevel")->SetEnabled(enableLevels);
    }
    // Defaults: the row item is left disabled, and the Levels menu is enabled.
    bool enableRows = false;
    bool enableLevels = true;
};

// One implicit window shared by every test. Get builds and opens it on first use. Exists reports
// whether it is there without building it.
platform::ImplicitWindow<Probe>& probe()
{
    static platform::ImplicitWindow<Probe> instance;
    return instance;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        counts = {};
        // Work an earlier case left to the event loop (a window discarded after a modal wait)
        // runs first, as it does in the program before any later input: a command would
        // otherwise wait behind it.
        QCoreApplication::processEvents();
    }
    // Releases the implicit window, so the next test's first Get builds a new one;
    // AccessorCreatesOnceAndOpensOnce expects exactly one construction.
    void TearDown() override { platform::ReleaseAllWindows(); }
};

TEST_F(WindowTest, ControlsAreFoundByNameAndKind)
{
    Probe* w = probe().Get();
    EXPECT_NE(w->Control<QPushButton>("PushButton1"), nullptr);
    EXPECT_NE(w->Control<platform::Timer>("Timer1"), nullptr);
    // Control<T> returns null both for a missing name and for a control of another kind.
    EXPECT_EQ(w->Control<platform::Timer>("PushButton1"), nullptr) << "wrong kind";
    EXPECT_EQ(w->Control<QPushButton>("NoSuchControl"), nullptr);
}

TEST_F(WindowTest, AccessorCreatesOnceAndOpensOnce)
{
    Probe* first = probe().Get();
    // A second Get returns the same window, and it is neither constructed nor opened again.
    EXPECT_EQ(probe().Get(), first);
    EXPECT_EQ(counts.constructed, 1);
    EXPECT_EQ(counts.opened, 1);
}

TEST_F(WindowTest, ClosedWindowIsDiscardedAndTheNextUseOpensANewOne)
{
    Probe* first = probe().Get();
    first->Show();
    first->Close();
    // Closing an already closed window does nothing: Event_Close still runs only once.
    first->Close();
    EXPECT_EQ(counts.closed, 1);
    EXPECT_FALSE(probe().Exists());
    // Close detaches the window at once but deletes it later. QTest::qWait below runs the event
    // loop that performs the deletion.
    EXPECT_EQ(counts.destroyed, 0) << "deleted only back in the event loop";
    QTest::qWait(10);
    EXPECT_EQ(counts.destroyed, 1);
    // After the discard, Get builds and opens a second window: constructed 2, opened 2.
    probe().Get();
    EXPECT_EQ(counts.constructed, 2);
    EXPECT_EQ(counts.opened, 2);
}

TEST_F(WindowTest, ClosingFromTheTitleBarRunsTheCloseEvent)
{
    Probe* w = probe().Get();
    w->Show();
    // Closing the QWidget directly, as the title bar does, must run Event_Close and discard the
    // window like Close.
    w->Widget()->close();
    EXPECT_EQ(counts.closed, 1);
    EXPECT_FALSE(probe().Exists());
}

TEST_F(WindowTest, MainWindowStaysWhenClosed)
{
    Probe w;
    // With SetDestroyOnClose(false), Close only hides the window. IsClosed stays false, the window
    // can be shown again, and each Close still runs Event_Close, so closed reaches 2.
    w.SetDestroyOnClose(false);
    w.Show();
    w.Close();
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(w.IsClosed());
    w.Show();
    EXPECT_TRUE(w.Visible());
    w.Close();
    EXPECT_EQ(counts.closed, 2);
}

TEST_F(WindowTest, ShowModalReturnsWhenTheWindowCloses)
{
    Probe* w = probe().Get();
    bool ranDuringModal = false;
    // Fires 20 ms in, inside ShowModal's nested event loop. Closing the window there is what lets
    // ShowModal return.
    QTimer::singleShot(20, [&] {
        ranDuringModal = true;
        probe().Get()->Close();
    });
    w->ShowModal();
    EXPECT_TRUE(ranDuringModal) << "the event loop runs while the window is modal";
    EXPECT_FALSE(probe().Exists());
}

// Without a window manager to do it, closing a dialog must hand the keyboard back to the window
// it was opened over, or the player's keys and shortcuts go nowhere until the next click.
TEST_F(WindowTest, ClosingADialogActivatesTheWindowBeneathAgain)
{
    Probe main;
    main.SetDestroyOnClose(false);
    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.Widget(), 2000));
    // Checked for a movable modal frame and a plain document frame. The dialog is shown over main
    // and must hand the keyboard back to it on Close.
    for (const auto frame : {platform::FrameKind::MovableModal, platform::FrameKind::Document}) {
        Probe dialog;
        dialog.SetFrame(frame);
        dialog.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.Widget(), 2000));
        dialog.Close();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.Widget(), 2000)) << static_cast<int>(frame);
    }
    // Hidden before the stack object is destroyed, so it does not stay on screen for later tests.
    main.Hide();
}

// A window manager may minimise a modal window whatever its buttons; the window beneath, which
// waits for it, then takes no input at all. Activating that window brings the modal one back.
class ModalComesBackTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The window has the keyboard. (QWindow::isActive also holds for a dialog over the active
    // window, as a message box is, before the window system has given it the keyboard.)
    static bool hasKeyboard(const QWidget* w)
    {
        // Waits up to 2 s, because the window system passes the keyboard asynchronously.
        return QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); }, 2000);
    }

    // Minimises the modal window, gives the window beneath the keyboard as a window manager does,
    // and checks the modal window is back.
    void minimiseAndActivateBeneath(QWidget* modal)
    {
        ASSERT_TRUE(hasKeyboard(modal));
        modal->showMinimized();
        ASSERT_TRUE(modal->isMinimized());
        // GiveKeyboardTo activates main_ as a window manager would, and its success is required.
        ASSERT_TRUE(test_support::GiveKeyboardTo(*main_.Widget()));
        EXPECT_TRUE(QTest::qWaitFor([modal] { return !modal->isMinimized(); }, 2000)) << "still minimised";
        EXPECT_TRUE(hasKeyboard(modal)) << "the modal window does not have the keyboard again";
        EXPECT_TRUE(modal->isVisible());
        // Set last. An ASSERT above returns only from this helper, so a test that finds checked_
        // false knows the helper stopped early.
        checked_ = true;
    }

    Probe main_;
    bool checked_ = false;
};

// ShownModally: ShowModal blocks, so the check runs from a zero timer inside its loop, and Close
// ends the wait. ModalShown: Show does not block, so the check runs inline. MessageBox: MsgBox
// blocks, and the box is found as the active modal widget.
TEST_P(ModalComesBackTest, WhenTheWindowBeneathIsActivated)
{
    const std::string kind = GetParam();
    main_.SetDestroyOnClose(false);
    main_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.Widget(), 2000));
    if (kind == "ShownModally") {
        Probe* modal = probe().Get();
        modal->SetFrame(platform::FrameKind::Modal);
        QTimer::singleShot(0, [this] {
            minimiseAndActivateBeneath(probe().Get()->Widget());
            probe().Get()->Close();
        });
        modal->ShowModal();
    } else if (kind == "ModalShown") {
        Probe modal;
        modal.SetFrame(platform::FrameKind::MovableModal);
        modal.Show();
        minimiseAndActivateBeneath(modal.Widget());
        modal.Close();
    } else {
        QTimer::singleShot(0, [this] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            minimiseAndActivateBeneath(box);
            // Closing the box is what makes MsgBox below return.
            box->close();
        });
        platform::MsgBox("Network Connection Closed");
    }
    EXPECT_TRUE(checked_);
    main_.Hide();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModalComesBackTest, ::testing::Values("ShownModally", "ModalShown", "MessageBox"),
                         [](const auto& info) { return std::string(info.param); });

// A dialog with a one-line field, a text of several lines, a default and a cancel button; it
// counts the presses of each button.
class DialogProbe : public platform::Window {
public:
    DialogProbe()
    {
        SetWidth(300);
        SetHeight(200);
        field = new QLineEdit(Content());
        field->setGeometry(10, 10, 200, 22);
        text = new QPlainTextEdit(Content());
        text->setGeometry(10, 40, 200, 80);
        ok = new QPushButton("OK", Content());
        ok->setGeometry(200, 160, 80, 22);
        cancel = new QPushButton("Cancel", Content());
        cancel->setGeometry(100, 160, 80, 22);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okPresses; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancelPresses; });
        // These two calls tie Return/Enter to ok and Escape to cancel, as the DialogKeyTest cases
        // show.
        SetDefaultButton(ok);
        SetCancelButton(cancel);
    }
    QLineEdit* field;
    QPlainTextEdit* text;
    QPushButton* ok;
    QPushButton* cancel;
    int okPresses = 0;
    int cancelPresses = 0;
};

enum class Focus { Field, Text, CancelButton };
enum class Pressed { None, Ok, Cancel };

struct DialogKeyCase {
    const char* name;
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool okUsable;  // false: the default button is disabled, or hidden (below)
    bool okHidden;
    Pressed pressed;
};

class DialogKeyTest : public WindowTest, public ::testing::WithParamInterface<DialogKeyCase> {};

TEST_P(DialogKeyTest, KeyPressesTheWindowsButton)
{
    const DialogKeyCase& c = GetParam();
    DialogProbe w;
    w.ok->setEnabled(c.okUsable || c.okHidden);
    w.ok->setVisible(!c.okHidden);
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.Widget(), 2000));
    QWidget* focus = c.focus == Focus::Field ? static_cast<QWidget*>(w.field)
                     : c.focus == Focus::Text ? static_cast<QWidget*>(w.text)
                                              : static_cast<QWidget*>(w.cancel);
    focus->setFocus();
    // keyClick sends both press and release to the focused widget.
    QTest::keyClick(focus, c.key, c.modifiers);
    EXPECT_EQ(w.okPresses, c.pressed == Pressed::Ok ? 1 : 0);
    EXPECT_EQ(w.cancelPresses, c.pressed == Pressed::Cancel ? 1 : 0);
    w.Hide();
}

// Return presses OK even when the focus is on Cancel. In the multi-line text, Return presses
// nothing, but Escape still cancels. Ctrl+Return presses nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeyTest,
    ::testing::Values(
        DialogKeyCase{"ReturnInAField", Focus::Field, Qt::Key_Return, Qt::NoModifier, true, false, Pressed::Ok},
        DialogKeyCase{"KeypadEnterInAField", Focus::Field, Qt::Key_Enter, Qt::KeypadModifier, true, false, Pressed::Ok},
        DialogKeyCase{"EscapeInAField", Focus::Field, Qt::Key_Escape, Qt::NoModifier, true, false, Pressed::Cancel},
        DialogKeyCase{"ReturnOnTheCancelButton", Focus::CancelButton, Qt::Key_Return, Qt::NoModifier, true, false, Pressed::Ok},
        DialogKeyCase{"ReturnInATextOfSeveralLines", Focus::Text, Qt::Key_Return, Qt::NoModifier, true, false, Pressed::None},
        DialogKeyCase{"EscapeInATextOfSeveralLines", Focus::Text, Qt::Key_Escape, Qt::NoModifier, true, false, Pressed::Cancel},
        DialogKeyCase{"ReturnWithTheDefaultDisabled", Focus::Field, Qt::Key_Return, Qt::NoModifier, false, false, Pressed::None},
        DialogKeyCase{"ReturnWithTheDefaultHidden", Focus::Field, Qt::Key_Return, Qt::NoModifier, true, true, Pressed::None},
        DialogKeyCase{"ControlReturn", Focus::Field, Qt::Key_Return, Qt::ControlModifier, true, false, Pressed::None}),
    [](const auto& info) { return std::string(info.param.name); });

class MessageBoxKeyTest : public WindowTest, public ::testing::WithParamInterface<Qt::Key> {};

// The box's one button, OK, is its default and its cancel button.
TEST_P(MessageBoxKeyTest, KeyDismissesTheMessageBox)
{
    // MsgBox blocks until the box closes, so a repeating 10 ms timer waits for the box to appear.
    // keySent makes sure the key is sent only once.
    bool keySent = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget(); box && !keySent) {
            keySent = true;
            QTest::keyClick(box, GetParam());
        }
    });
    press.start(10);
    bool timedOut = false;
    // After 5 s it closes the box, so MsgBox returns and the test fails instead of hanging.
    QTimer bound;  // on a broken run
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] {
        timedOut = true;
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    bound.start(5000);
    platform::MsgBox("Network Connection Closed");
    EXPECT_TRUE(keySent);
    EXPECT_FALSE(timedOut) << "the key left the box open";
}

INSTANTIATE_TEST_SUITE_P(Keys, MessageBoxKeyTest, ::testing::Values(Qt::Key_Return, Qt::Key_Escape));

// A fixed 300 x 200 window asked for at (−91, −50) is moved to (0, 0) when first shown. Showing a
// window that is already shown keeps −40.
TEST_F(WindowTest, ShowingPutsAWindowWhollyOnTheScreenButLeavesAShownOneWhereItIs)
{
    Probe w;
    w.SetResizeable(false);
    w.SetWidth(300);
    w.SetHeight(200);
    w.SetLeft(-91);
    w.SetTop(-50);
    w.Show();
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 0);
    w.SetLeft(-40);  // as the player drags it
    w.Show();
    EXPECT_EQ(w.Left(), -40);
    w.Hide();
}

// Sizes are clamped to the minimum and maximum: width 900 becomes 640, and height 50 becomes 100.
TEST_F(WindowTest, DesignValuesApply)
{
    Probe w;
    w.SetTitle("Quorvel");
    w.SetMinimumSize(100, 100);
    w.SetMaximumSize(640, 480);
    w.SetWidth(539);
    w.SetHeight(409);
    w.SetTop(30);
    w.SetLeft(40);
    EXPECT_EQ(w.Title(), "Quorvel");
    EXPECT_EQ(w.Width(), 539);
    EXPECT_EQ(w.Height(), 409);
    EXPECT_EQ(w.Top(), 30);
    EXPECT_EQ(w.Left(), 40);
    w.SetWidth(900);
    EXPECT_EQ(w.Width(), 640) << "not above the maximum while windowed";
    w.SetHeight(50);
    EXPECT_EQ(w.Height(), 100) << "not below the minimum";
}

// Two items share the name mnuVLevel and are told apart by index, 1 and 2. Item 1 has AutoEnable
// off and a Cmd+1 shortcut. The Levels submenu, mnuLevel, holds mnuLevelValue, index 3, with
// Cmd+3.
std::unique_ptr<platform::MenuBar> sampleMenu()
{
    auto bar = std::make_unique<platform::MenuBar>();
    auto file = std::make_unique<platform::MenuItem>("FileMenu", "&File");
    auto item = std::make_unique<platform::MenuItem>("mnuVLevel", "1 Row");
    item->SetIndex(1);
    item->SetKeyboardShortcut("Cmd+1");
    item->SetAutoEnable(false);
    file->Append(std::move(item));
    auto second = std::make_unique<platform::MenuItem>("mnuVLevel", "2 Rows");
    second->SetIndex(2);
    file->Append(std::move(second));
    auto levels = std::make_unique<platform::MenuItem>("mnuLevel", "Levels");
    auto three = std::make_unique<platform::MenuItem>("mnuLevelValue", "Level 3");
    three->SetIndex(3);
    three->SetKeyboardShortcut("Cmd+3");
    levels->Append(std::move(three));
    file->Append(std::move(levels));
    bar->Append(std::move(file));
    return bar;
}

// Returns the first QAction under the window with the given text, or null if there is none.
QAction* actionNamed(QWidget* window, const QString& text)
{
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

TEST_F(WindowTest, MenuViewFollowsTheModelAndRunsHandlers)
{
    auto model = sampleMenu();
    Probe w;
    w.SetMenuBar(model.get());
    int chosen = 0;
    // The name is bound in capitals yet still reaches the mnuVLevel items, and the handler
    // receives the item's index: 2 for "2 Rows".
    model->Bind("MNUVLEVEL", [&](int index) {
        chosen = index;
        return true;
    });
    QAction* one = actionNamed(w.Widget(), "1 Row");
    ASSERT_NE(one, nullptr);
    // The model's Cmd+1 appears on the QAction as Ctrl+1.
    EXPECT_EQ(one->shortcut(), QKeySequence("Ctrl+1"));
    // Changes to the model's checked and enabled state show on the QAction at once.
    model->Find("mnuVLevel", 1)->SetChecked(true);
    EXPECT_TRUE(one->isChecked());
    model->Find("mnuVLevel", 1)->SetEnabled(false);
    EXPECT_FALSE(one->isEnabled());
    actionNamed(w.Widget(), "2 Rows")->trigger();
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(actionNamed(w.Widget(), "2 Rows")->isChecked()) << "only the handler checks items";
}

TEST_F(WindowTest, MenusAreBroughtUpToDateBeforeUse)
{
    auto model = sampleMenu();
    Probe w;
    w.SetMenuBar(model.get());
    // UpdateMenus runs Event_EnableMenuItems once. It leaves the AutoEnable-off item disabled
    // despite this call, because enableRows is false. It enables item 2, which has AutoEnable on.
    model->Find("mnuVLevel", 1)->SetEnabled(true);
    w.UpdateMenus();
    EXPECT_EQ(counts.enabling, 1);
    EXPECT_FALSE(model->Find("mnuVLevel", 1)->Enabled()) << "AutoEnable false: disabled unless the window enables it";
    EXPECT_TRUE(model->Find("mnuVLevel", 2)->Enabled());
    QMenu* menu = w.Widget()->findChild<QMenu*>("FileMenu");
    ASSERT_NE(menu, nullptr);
    // Opening a menu, signalled by aboutToShow, brings the menus up to date again.
    emit menu->aboutToShow();
    EXPECT_EQ(counts.enabling, 2);
}

class ShortcutTest : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShortcutTest, ShortcutActsOnlyWhenTheWindowEnablesItsItem)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // Built inside the test body, before the window, because shortcuts work only while an
    // Application exists.
    platform::Application app(argc, argv);  // watches shortcuts
    auto model = sampleMenu();
    Probe w;
    w.enableRows = GetParam();
    w.SetMenuBar(model.get());
    int chosen = 0;
    model->Bind("mnuVLevel", [&](int index) {
        chosen = index;
        return true;
    });
    w.Show();
    // Made active, so the key click goes to a window whose shortcuts apply.
    QApplication::setActiveWindow(w.Widget());
    // Ctrl+1 is item 1's shortcut. It acts only if Event_EnableMenuItems enabled the item during
    // the update the shortcut triggers.
    QTest::keyClick(w.Widget(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_GE(counts.enabling, 1) << "the menus are brought up to date before the shortcut";
    EXPECT_EQ(chosen, GetParam() ? 1 : 0);
    w.Hide();
}

INSTANTIATE_TEST_SUITE_P(Enabled, ShortcutTest, ::testing::Bool());

// The window with the menu bar and a window without one (as the About box), both shown.
class MenuShortcutTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so counts are reset and pending events are processed before
        // the window is built. An ASSERT here skips the test body.
        WindowTest::SetUp();
        main_.SetMenuBar(model_.get());
        model_->Bind("mnuLevelValue", [this](int index) {
            chosen_ = index;
            return false;
        });
        main_.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_.Widget(), 2000));
    }
    void TearDown() override
    {
        main_.Hide();
        WindowTest::TearDown();
    }

    // Members are initialised in declaration order. argc_ and argv_ come before app_, and app_
    // comes before model_ and main_, so the Application exists before the window and outlives it.
    // name_ holds "test" plus its terminator.
    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    platform::Application app_{argc_, argv_};
    std::unique_ptr<platform::MenuBar> model_ = sampleMenu();
    Probe main_;
    int chosen_ = 0;
};

TEST_F(MenuShortcutTest, ShortcutOfAnItemInADisabledMenuDoesNothing)
{
    // With enableLevels false, the update disables mnuLevel. The shortcut of its child, Ctrl+3,
    // must then do nothing.
    main_.enableLevels = false;
    QTest::keyClick(main_.Widget(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(chosen_, 0);
    main_.enableLevels = true;
    QTest::keyClick(main_.Widget(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(chosen_, 3);
}

TEST_F(MenuShortcutTest, ShortcutsActFromAnotherWindowUnlessAModalOneIsOpen)
{
    // From a document window the main menu's Ctrl+3 still acts (3). From a movable modal window it
    // is refused (0).
    for (const auto frame : {platform::FrameKind::Document, platform::FrameKind::MovableModal}) {
        chosen_ = 0;
        Probe other;
        other.SetFrame(frame);
        other.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other.Widget(), 2000));
        QTest::keyClick(other.Widget(), Qt::Key_3, Qt::ControlModifier);
        EXPECT_EQ(chosen_, frame == platform::FrameKind::Document ? 3 : 0) << static_cast<int>(frame);
        other.Close();
    }
}

TEST_F(MenuShortcutTest, CommandIsRefusedWhileAModalWindowIsOpen)
{
    Probe modal;
    modal.SetFrame(platform::FrameKind::Modal);
    modal.Show();
    // Triggering the action directly, not through a key, is still refused while a Modal-frame
    // window is shown.
    actionNamed(main_.Widget(), "Level 3")->trigger();
    EXPECT_EQ(chosen_, 0) << "refused while a modal window is open";
    modal.Close();
    actionNamed(main_.Widget(), "Level 3")->trigger();
    EXPECT_EQ(chosen_, 3);
}

// The window manager's close box, or Alt+F4, reaches a window as a spontaneous close event.
TEST_F(WindowTest, CloseRequestOfTheWindowManagerClosesOnlyAWindowWithACloseBox)
{
    // The request is sent the way the window system sends it, delivered synchronously. With a
    // close box, the window closes and is discarded. Without one, it stays and is closed by hand
    // before the release.
    for (const bool closeBox : {true, false}) {
        counts = {};
        Probe* w = probe().Get();
        w->SetCloseButton(closeBox);
        w->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->Widget(), 2000));
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            w->Widget()->windowHandle());
        EXPECT_EQ(counts.closed, closeBox ? 1 : 0) << closeBox;
        EXPECT_EQ(probe().Exists(), !closeBox) << closeBox;
        if (probe().Exists())
            probe().Get()->Close();
        platform::ReleaseAllWindows();
    }
}

// A 400 x 300 window has its content below the menu bar. In full screen with the bar hidden, the
// content fills the widget. Showing the bar lays it over the content at (0, 0) without resizing
// the content. Leaving full screen restores 400 x 300.
TEST_F(WindowTest, FullScreenMenuBarLiesOverTheContent)
{
    auto model = sampleMenu();
    Probe w;
    w.SetMenuBar(model.get());
    w.SetWidth(400);
    w.SetHeight(300);
    w.Show();
    QMenuBar* bar = w.Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(w.Content()->y(), 0) << "in a window the menu bar sits above the content";

    w.SetFullScreen(true);
    w.SetMenuBarVisible(false);
    const QSize full = w.Content()->size();
    EXPECT_EQ(full, w.Widget()->size());
    EXPECT_FALSE(bar->isVisible());
    w.SetMenuBarVisible(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(w.Content()->size(), full) << "showing the menu bar does not resize the view";
    EXPECT_EQ(w.Content()->pos(), QPoint(0, 0));

    w.SetFullScreen(false);
    EXPECT_EQ(w.Width(), 400);
    EXPECT_EQ(w.Height(), 300);
    w.Hide();
}

// A window that turns full screen when it is found wider than 500, as the main window does.
class WidensIntoFullScreen : public platform::Window {
public:
    void Event_Resized() override
    {
        // A width of 600 in the test below takes this branch while the window is being shown.
        if (Width() > 500)
            SetFullScreen(true);
    }
};

// Qt reports a size given to a hidden window only while showing it, before the window counts as
// visible: full screen asked for then must still be carried out.
TEST_F(WindowTest, FullScreenAskedForWhileShowingFillsTheScreen)
{
    WidensIntoFullScreen w;
    w.SetWidth(600);
    w.SetHeight(300);
    w.Show();
    EXPECT_TRUE(w.FullScreen());
    EXPECT_TRUE(w.Widget()->isFullScreen());
    // Full screen is expected to cover the whole geometry of the window's screen.
    EXPECT_EQ(w.Widget()->geometry(), w.Widget()->screen()->geometry());
    w.Hide();
}

}  // namespace
