// Quit is the one command that gets past a modal window, but never into a long operation: chosen
// while one yields, it acts once the operation has ended, whatever modal window is open then.
#include "platform/gui/application.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/window.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QWindow>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

// Counts its closes; the main window is not discarded when it closes.
class Counted : public platform::Window {
public:
    explicit Counted(int& closes) : closes_(closes) {}
    void Event_Close() override { ++closes_; }

private:
    int& closes_;
};

std::unique_ptr<platform::MenuBar> menuWithQuit()
{
    auto bar = std::make_unique<platform::MenuBar>();
    auto file = std::make_unique<platform::MenuItem>("FileMenu", "&File");
    auto quit = std::make_unique<platform::MenuItem>("FileQuit", "Quit", platform::MenuItemKind::Quit);
    quit->SetKeyboardShortcut("Cmd+Q");
    file->Append(std::move(quit));
    bar->Append(std::move(file));
    return bar;
}

QAction* quitAction(const platform::Window& w)
{
    for (QAction* action : w.Widget()->findChildren<QAction*>())
        if (action->text() == "Quit")
            return action;
    return nullptr;
}

// How the player quits: the menu item, or Ctrl+Q typed as the window system delivers it.
struct QuitWay {
    const char* name;
    void (*choose)(const platform::Window& main);
    bool underModal;
};

// Ctrl+Q typed into the window that has the keyboard: the modal window when one is open.
void typeCtrlQ(const platform::Window& main)
{
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* target = modal ? modal->windowHandle() : main.Widget()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<Async>(target, QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
    QWindowSystemInterface::handleKeyEvent<Async>(target, QEvent::KeyRelease, Qt::Key_Q, Qt::ControlModifier);
}

class Quit : public testing::TestWithParam<QuitWay> {};

TEST_P(Quit, ChosenInsideALongOperationActsWhenTheOperationEnds)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    platform::Application app(argc, argv);
    auto model = menuWithQuit();
    int closes = 0;
    Counted main(closes);
    main.SetDestroyOnClose(false);
    main.SetMenuBar(model.get());
    main.Show();
    Counted modal(closes);
    modal.SetFrame(platform::FrameKind::Modal);

    // Inside the modal wait, a long operation runs; at its first yield the player quits.
    if (GetParam().underModal)
        QTimer::singleShot(0, [&] { modal.ShowModal(); });
    int closesInside = -1;
    bool quitChosen = false;
    QTimer::singleShot(0, [&] {
        QTimer chooser;
        chooser.setSingleShot(true);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            quitChosen = platform::Yielding();
            GetParam().choose(main);
        });
        chooser.start(0);
        for (int pass = 0; pass < 5; ++pass)
            platform::DoEvents();
        closesInside = closes;
    });
    bool timedOut = false;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    bound.start(5000);

    const int status = QCoreApplication::exec();
    EXPECT_TRUE(quitChosen) << "Quit was not chosen inside the operation";
    EXPECT_EQ(closesInside, 0) << "windows closed inside the operation";
    EXPECT_FALSE(timedOut) << "Quit did not act after the operation";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(closes, 2) << "every window closes, the modal one and the main window";
    EXPECT_FALSE(modal.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Quit,
    testing::Values(
        QuitWay{"MenuItemUnderAModalWindow", [](const platform::Window& main) { quitAction(main)->trigger(); }, true},
        QuitWay{"CtrlQUnderAModalWindow", typeCtrlQ, true}, QuitWay{"CtrlQ", typeCtrlQ, false}),
    [](const testing::TestParamInfo<QuitWay>& info) { return info.param.name; });

}  // namespace
