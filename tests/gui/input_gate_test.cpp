// What the player does while a long loop yields, queued as the window system queues it: presses
// are refused and never replayed, key releases pass at once, a drag begun before the loop goes
// on, and shortcuts, a dialog's Return and close requests wait for the loop's end.
#include "platform/gui/application.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/window.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

using Async = QWindowSystemInterface::AsynchronousDelivery;

// A window with one push button, whose menu item is enabled as `allowed` says.
class GateWindow : public platform::Window {
public:
    // Closing leaves the window alive, so Event_Close can be counted and the fixture can show the
    // window again.
    GateWindow()
    {
        SetDestroyOnClose(false);
        button = new QPushButton("Go", Content());
        button->setGeometry(10, 10, 80, 30);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    // Menu() is null until a menu bar is attached; once one is, mnuNewGame is enabled exactly when
    // allowed is true.
    void Event_EnableMenuItems() override
    {
        if (Menu())
            Menu()->Find("mnuNewGame")->SetEnabled(allowed);
    }
    void Event_Close() override { ++closes; }

    QPushButton* button;
    int clicks = 0;
    int closes = 0;
    bool allowed = true;
};

class InputGateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w_.SetWidth(400);
        w_.SetHeight(200);
        w_.Show();
        // Waits up to two seconds for the window to become active, so queued key events have a
        // focused window to reach.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w_.Widget(), 2000));
    }
    void TearDown() override { w_.Hide(); }

    // A long loop of `passes` yields; queue runs at the first, later at the third.
    void longLoop(const std::function<void()>& queue, const std::function<void()>& later = {}, int passes = 6)
    {
        // inside_ lets handlers tell deliveries made during the loop from those made after it.
        inside_ = true;
        for (int pass = 0; pass < passes; ++pass) {
            if (pass == 0 && queue)
                queue();
            if (pass == 2 && later)
                later();
            // Each pass yields once to the event pump installed by the Application, which is where
            // the queued events are met while the loop runs.
            platform::DoEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the pass's own work
        }
        inside_ = false;
    }

    QWindow* window() const { return w_.Widget()->windowHandle(); }

    QPointF at(QWidget* widget, QPointF local) const { return widget->mapTo(w_.Widget(), local); }

    // Queues the event asynchronously in the window system's queue, in window coordinates with the
    // matching global point, as a device would deliver it.
    void queueMouse(QWidget* widget, QPointF local, Qt::MouseButtons held, Qt::MouseButton button, QEvent::Type type)
    {
        const QPointF inWindow = at(widget, local);
        QWindowSystemInterface::handleMouseEvent<Async>(window(), inWindow, w_.Widget()->mapToGlobal(inWindow), held,
                                                        button, type);
    }

    void queueClicks(QWidget* widget, int clicks)
    {
        // A move to the middle comes first, so the pointer is over the widget before any press.
        const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
        queueMouse(widget, middle, {}, Qt::NoButton, QEvent::MouseMove);
        for (int i = 0; i < clicks; ++i) {
            queueMouse(widget, middle, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            queueMouse(widget, middle, {}, Qt::LeftButton, QEvent::MouseButtonRelease);
        }
    }

    void queueKey(int key, QEvent::Type type, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false)
    {
        QWindowSystemInterface::handleKeyEvent<Async>(window(), type, key, mods, QString(), autoRepeat);
    }

    // app_ is declared before w_, so the Application is built before the window and destroyed
    // after it.
    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    platform::Application app_{argc_, argv_};  // installs the yield's event pump and the gate
    GateWindow w_;
    bool inside_ = false;
};

TEST_F(InputGateTest, PressesMadeDuringAYieldAreRefusedAndOneMadeAfterActs)
{
    // Each round resets the count, then checks that presses queued inside the loop are dropped for
    // good and that a click after the loop acts again.
    for (const int clicks : {1, 2}) {  // a click, a double-click
        w_.clicks = 0;
        longLoop([&] { queueClicks(w_.button, clicks); });
        QTest::qWait(20);
        EXPECT_EQ(w_.clicks, 0) << clicks << " click(s) made inside the loop acted";
        queueClicks(w_.button, 1);
        QTest::qWait(20);
        EXPECT_EQ(w_.clicks, 1) << "the click after the loop";
    }
}

TEST_F(InputGateTest, PressBeforeAndReleaseAfterAYieldIsNoClick)
{
    const QPointF middle(40, 15);
    // The press is queued inside the loop and refused, so the release after the loop has no press
    // to pair with and the button must not stay down.
    longLoop([&] { queueMouse(w_.button, middle, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress); });
    queueMouse(w_.button, middle, {}, Qt::LeftButton, QEvent::MouseButtonRelease);
    QTest::qWait(20);
    EXPECT_EQ(w_.clicks, 0);
    EXPECT_FALSE(w_.button->isDown());
}

// The press came before the loop; its release inside it completes the click only after it.
TEST_F(InputGateTest, ButtonLetGoDuringAYieldClicksOnceAfterIt)
{
    const QPointF middle(40, 15);
    // Both ways take KeyPress or KeyRelease; the mouse way turns these into a left-button press or
    // release, so one loop drives both.
    const std::pair<const char*, std::function<void(QEvent::Type)>> ways[] = {
        {"mouse",
         [&](QEvent::Type type) {
             const bool press = type == QEvent::KeyPress;
             queueMouse(w_.button, middle, press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                        press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
         }},
        {"space bar", [&](QEvent::Type type) { queueKey(Qt::Key_Space, type); }},
    };
    for (const auto& [name, queue] : ways) {
        w_.clicks = 0;
        w_.button->setFocus();
        queue(QEvent::KeyPress);
        QTest::qWait(10);
        ASSERT_TRUE(w_.button->isDown()) << name;
        // Starting at -1 fails the check if the pass-2 probe never runs; the probe reads the count
        // in the middle of the loop.
        int clicksInside = -1;
        longLoop([&] { queue(QEvent::KeyRelease); }, [&] { clicksInside = w_.clicks; });
        EXPECT_EQ(clicksInside, 0) << name << ": clicked inside the loop";
        // Checked straight after the loop with no wait, so the held-back release must not have
        // acted yet.
        EXPECT_EQ(w_.clicks, 0) << name << ": clicked inside the loop";
        QTest::qWait(20);
        // After the wait, the held-back release completes exactly one click.
        EXPECT_EQ(w_.clicks, 1) << name;
        EXPECT_FALSE(w_.button->isDown()) << name;
    }
}

TEST_F(InputGateTest, KeysOnAControlAreRefusedButTheirReleasesPass)
{
    w_.button->setFocus();
    // The press on the focused button is refused inside the loop; the release at pass 2 passes but
    // has no press to complete.
    longLoop([&] { queueKey(Qt::Key_Space, QEvent::KeyPress); },
             [&] { queueKey(Qt::Key_Space, QEvent::KeyRelease); });
    QTest::qWait(20);
    EXPECT_EQ(w_.clicks, 0) << "the space bar pressed the focused button";
    EXPECT_FALSE(w_.button->isDown());
}

TEST_F(InputGateTest, ReturnPressesTheDefaultButtonOnceAfterTheYield)
{
    w_.SetDefaultButton(w_.button);
    longLoop([&] {
        queueKey(Qt::Key_Return, QEvent::KeyPress);
        queueKey(Qt::Key_Return, QEvent::KeyRelease);
    });
    // Checked before any wait: the Return pair queued inside the loop must not have acted yet.
    EXPECT_EQ(w_.clicks, 0) << "pressed inside the loop";
    QTest::qWait(20);
    // The press and release together give exactly one click once the loop is over.
    EXPECT_EQ(w_.clicks, 1);
    w_.SetDefaultButton(nullptr);
}

TEST_F(InputGateTest, CloseRequestClosesTheWindowOnceAfterTheYield)
{
    // The close request is queued inside the loop; it must neither close the window during the
    // loop nor be lost.
    longLoop([&] { QWindowSystemInterface::handleCloseEvent<Async>(window()); });
    EXPECT_EQ(w_.closes, 0) << "closed inside the loop";
    EXPECT_TRUE(w_.Widget()->isVisible());
    QTest::qWait(20);
    EXPECT_EQ(w_.closes, 1);
    EXPECT_FALSE(w_.Widget()->isVisible());

    // Without a close box the request is ignored, after the loop as before it.
    w_.SetCloseButton(false);
    // Shown again because the first close hid the window; the wait is for exposure here, not
    // activation.
    w_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.Widget(), 2000));
    longLoop([&] { QWindowSystemInterface::handleCloseEvent<Async>(window()); });
    QTest::qWait(20);
    EXPECT_EQ(w_.closes, 1);
    EXPECT_TRUE(w_.Widget()->isVisible());
    w_.SetCloseButton(true);
}

TEST_F(InputGateTest, PointerMovesDuringAYieldBecomeOneMoveFromWhereThePointerIs)
{
    int moves = 0;
    int movesInside = 0;
    class Tracker : public QWidget {
    public:
        using QWidget::QWidget;
        std::function<void()> moved;

    protected:
        void mouseMoveEvent(QMouseEvent*) override { moved(); }
    };
    auto* pad = new Tracker(w_.Content());
    pad->setGeometry(100, 10, 120, 80);
    pad->setMouseTracking(true);
    pad->moved = [&] { ++(inside_ ? movesInside : moves); };
    pad->show();
    QCursor::setPos(pad->mapToGlobal(QPoint(60, 40)));
    QTest::qWait(20);
    // Moves caused by placing the cursor are discarded, so only the ten moves queued below, at x
    // from 5 to 95, count.
    moves = 0;
    longLoop([&] {
        for (int x = 5; x < 100; x += 10)
            queueMouse(pad, QPointF(x, 40), {}, Qt::NoButton, QEvent::MouseMove);
    });
    QTest::qWait(20);
    EXPECT_EQ(movesInside, 0);
    // None of the ten queued moves is delivered inside the loop; afterwards exactly one move
    // reaches the pad.
    EXPECT_EQ(moves, 1);

    // With a modal window open, the pointer's moves over it are refused too; the window it blocks
    // hears nothing when the pointer has come to rest over it.
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    // The modal window sits 40 pixels below the main one, so the two do not overlap.
    modal.setGeometry(w_.Widget()->geometry().translated(0, w_.Widget()->height() + 40));
    modal.setMouseTracking(true);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal, 2000));
    moves = 0;
    longLoop([&] {
        for (int x = 5; x < 100; x += 10) {
            const QPointF at(x, 20);
            QWindowSystemInterface::handleMouseEvent<Async>(modal.windowHandle(), at, modal.mapToGlobal(at), {},
                                                            Qt::NoButton, QEvent::MouseMove);
        }
        // The cursor comes to rest over the pad, inside the window that the modal one blocks.
        QCursor::setPos(pad->mapToGlobal(QPoint(30, 30)));
    });
    QTest::qWait(20);
    EXPECT_EQ(moves, 0) << "a window blocked by a modal window heard the pointer";
    delete pad;
}

TEST_F(InputGateTest, SliderHeldBeforeTheYieldFollowsThePointerAndLetsGo)
{
    auto* slider = new QSlider(Qt::Horizontal, w_.Content());
    slider->setGeometry(10, 60, 200, 24);
    slider->setRange(0, 100);
    slider->show();
    QTest::qWait(10);
    const int y = slider->height() / 2;
    // The handle is pressed 3 pixels right of where value 0 is drawn, before the loop, so the drag
    // is already under way when the loop starts.
    const QPointF handle(slider->style()->sliderPositionFromValue(0, 100, 0, slider->width()) + 3, y);
    queueMouse(slider, handle, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QTest::qWait(10);
    ASSERT_TRUE(slider->isSliderDown());
    // Moves of 60 and 120 pixels with the button held arrive during the yields and the release
    // comes at pass 2; on a 200-pixel track for 0 to 100, 120 pixels lands well past 40.
    longLoop([&] {
        queueMouse(slider, handle + QPointF(60, 0), Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
        queueMouse(slider, handle + QPointF(120, 0), Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    },
             [&] { queueMouse(slider, handle + QPointF(120, 0), {}, Qt::LeftButton, QEvent::MouseButtonRelease); });
    // Checked with no wait after the loop, so the slider must have followed the pointer inside it.
    EXPECT_GT(slider->value(), 40) << "the slider did not follow the pointer";
    EXPECT_FALSE(slider->isSliderDown()) << "the release did not reach the slider";
    delete slider;
}

TEST_F(InputGateTest, ShortcutWaitsForTheYieldAndIsJudgedByTheMenusThen)
{
    platform::MenuBar model;
    auto file = std::make_unique<platform::MenuItem>("FileMenu", "&File");
    auto newGame = std::make_unique<platform::MenuItem>("mnuNewGame", "New Game");
    newGame->SetKeyboardShortcut("Cmd+N");
    file->Append(std::move(newGame));
    model.Append(std::move(file));
    w_.SetMenuBar(&model);
    int runs = 0;
    int runsInside = 0;
    // The handler keeps runs made inside the loop apart from runs made after it; runs accumulates
    // over the three phases below, reaching 1, 1 and 2.
    model.Bind("mnuNewGame", [&](int) {
        ++(inside_ ? runsInside : runs);
        return false;
    });
    // The test expects Control+N to reach the item whose shortcut is Cmd+N.
    const auto queueShortcut = [&] {
        queueKey(Qt::Key_N, QEvent::KeyPress, Qt::ControlModifier);
        queueKey(Qt::Key_N, QEvent::KeyRelease, Qt::ControlModifier);
    };

    // Disabled in the middle of the loop, enabled at its end: it runs, once, after the loop.
    w_.allowed = false;
    // allowed turns true at pass 2, so the shortcut, held back until the loop ends, is judged by
    // that later state and runs.
    longLoop(queueShortcut, [&] { w_.allowed = true; });
    QTest::qWait(20);
    EXPECT_EQ(runsInside, 0);
    EXPECT_EQ(runs, 1);

    // Enabled in the middle and disabled at the end: refused.
    w_.allowed = true;
    // The item is enabled when the shortcut is queued but disabled by pass 2, so the held-back
    // shortcut is refused and runs stays 1.
    longLoop(queueShortcut, [&] { w_.allowed = false; });
    QTest::qWait(20);
    EXPECT_EQ(runsInside, 0);
    EXPECT_EQ(runs, 1);

    // Held down, repeating: chosen once.
    w_.allowed = true;
    // One press, three auto-repeat release and press pairs, then a final release, which should
    // give a single run.
    longLoop([&] {
        queueKey(Qt::Key_N, QEvent::KeyPress, Qt::ControlModifier);
        for (int repeat = 0; repeat < 3; ++repeat) {
            queueKey(Qt::Key_N, QEvent::KeyRelease, Qt::ControlModifier, true);
            queueKey(Qt::Key_N, QEvent::KeyPress, Qt::ControlModifier, true);
        }
        queueKey(Qt::Key_N, QEvent::KeyRelease, Qt::ControlModifier);
    });
    QTest::qWait(20);
    EXPECT_EQ(runsInside, 0);
    EXPECT_EQ(runs, 2);
    // model is local and the window outlives the test body, so the menu bar is detached before
    // model is destroyed.
    w_.SetMenuBar(nullptr);
}

}  // namespace
