// The window core: controls by name, the implicit instance, closing, modal showing, the menu
// bar view and full screen.
#include "platform/gui/application.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct Counts {
    int opened = 0;
    int closed = 0;
    int constructed = 0;
    int destroyed = 0;
    int enabling = 0;
};
Counts counts;

class Probe : public platform::Window {
public:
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
    void Event_EnableMenuItems() override
    {
        ++counts.enabling;
        if (enableRows && Menu())
            Menu()->Find("mnuVLevel", 1)->SetEnabled(true);
    }
    bool enableRows = false;
};

platform::ImplicitWindow<Probe>& probe()
{
    static platform::ImplicitWindow<Probe> instance;
    return instance;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { counts = {}; }
    void TearDown() override { platform::ReleaseAllWindows(); }
};

TEST_F(WindowTest, ControlsAreFoundByNameAndKind)
{
    Probe* w = probe().Get();
    EXPECT_NE(w->Control<QPushButton>("PushButton1"), nullptr);
    EXPECT_NE(w->Control<platform::Timer>("Timer1"), nullptr);
    EXPECT_EQ(w->Control<platform::Timer>("PushButton1"), nullptr) << "wrong kind";
    EXPECT_EQ(w->Control<QPushButton>("NoSuchControl"), nullptr);
}

TEST_F(WindowTest, AccessorCreatesOnceAndOpensOnce)
{
    Probe* first = probe().Get();
    EXPECT_EQ(probe().Get(), first);
    EXPECT_EQ(counts.constructed, 1);
    EXPECT_EQ(counts.opened, 1);
}

TEST_F(WindowTest, ClosedWindowIsDiscardedAndTheNextUseOpensANewOne)
{
    Probe* first = probe().Get();
    first->Show();
    first->Close();
    first->Close();
    EXPECT_EQ(counts.closed, 1);
    EXPECT_FALSE(probe().Exists());
    EXPECT_EQ(counts.destroyed, 0) << "deleted only back in the event loop";
    QTest::qWait(10);
    EXPECT_EQ(counts.destroyed, 1);
    probe().Get();
    EXPECT_EQ(counts.constructed, 2);
    EXPECT_EQ(counts.opened, 2);
}

TEST_F(WindowTest, ClosingFromTheTitleBarRunsTheCloseEvent)
{
    Probe* w = probe().Get();
    w->Show();
    w->Widget()->close();
    EXPECT_EQ(counts.closed, 1);
    EXPECT_FALSE(probe().Exists());
}

TEST_F(WindowTest, MainWindowStaysWhenClosed)
{
    Probe w;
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
    for (const auto frame : {platform::FrameKind::MovableModal, platform::FrameKind::Document}) {
        Probe dialog;
        dialog.SetFrame(frame);
        dialog.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.Widget(), 2000));
        dialog.Close();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.Widget(), 2000)) << static_cast<int>(frame);
    }
    main.Hide();
}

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
    bar->Append(std::move(file));
    return bar;
}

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
    model->Bind("MNUVLEVEL", [&](int index) {
        chosen = index;
        return true;
    });
    QAction* one = actionNamed(w.Widget(), "1 Row");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->shortcut(), QKeySequence("Ctrl+1"));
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
    model->Find("mnuVLevel", 1)->SetEnabled(true);
    w.UpdateMenus();
    EXPECT_EQ(counts.enabling, 1);
    EXPECT_FALSE(model->Find("mnuVLevel", 1)->Enabled()) << "AutoEnable false: disabled unless the window enables it";
    EXPECT_TRUE(model->Find("mnuVLevel", 2)->Enabled());
    QMenu* menu = w.Widget()->findChild<QMenu*>("FileMenu");
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    EXPECT_EQ(counts.enabling, 2);
}

class ShortcutTest : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShortcutTest, ShortcutActsOnlyWhenTheWindowEnablesItsItem)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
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
    QApplication::setActiveWindow(w.Widget());
    QTest::keyClick(w.Widget(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_GE(counts.enabling, 1) << "the menus are brought up to date before the shortcut";
    EXPECT_EQ(chosen, GetParam() ? 1 : 0);
    w.Hide();
}

INSTANTIATE_TEST_SUITE_P(Enabled, ShortcutTest, ::testing::Bool());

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

}  // namespace
