// Work held back while the event loop runs nested: inside a long loop's yield and inside a modal
// wait. A window is not deleted under its own handler, and a menu command waits for the long loop
// to end.
#include "platform/gui/application.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/nested_loops.h"
#include "platform/gui/window.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace {

int destroyed = 0;

// A window whose handler closes it, then goes on with its work through a nested loop, and reads
// its own state at the end, as a slider's handler does after a colour rebuild.
class Busy : public platform::Window {
public:
    Busy() { SetTitle("Busy"); }
    ~Busy() override { ++destroyed; }
    std::string Handler(const std::function<void()>& nestedWork)
    {
        Close();
        nestedWork();
        return Title();
    }
};

platform::ImplicitWindow<Busy>& busy()
{
    static platform::ImplicitWindow<Busy> instance;
    return instance;
}

class NestedLoopsTest : public ::testing::Test {
protected:
    void SetUp() override { destroyed = 0; }
    void TearDown() override { platform::ReleaseAllWindows(); }

    // A long loop: five passes, each yielding once.
    static void longLoop(const std::function<void()>& eachPass = {})
    {
        for (int pass = 0; pass < 5; ++pass) {
            platform::DoEvents();
            if (eachPass)
                eachPass();
        }
    }

    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    platform::Application app_{argc_, argv_};  // installs the yield's event pump
};

TEST_F(NestedLoopsTest, WindowClosedByItsHandlerIsDeletedOnlyAfterTheHandler)
{
    const std::pair<const char*, std::function<void()>> nestedWork[] = {
        {"a long loop", [] { longLoop([] { EXPECT_EQ(destroyed, 0); }); }},
        {"a modal wait", [] {
             platform::ModalLoop modal;
             QTest::qWait(30);
             EXPECT_EQ(destroyed, 0);
         }},
    };
    for (const auto& [name, work] : nestedWork) {
        destroyed = 0;
        Busy* w = busy().Get();
        w->Show();
        EXPECT_EQ(w->Handler(work), "Busy") << name;
        EXPECT_EQ(destroyed, 0) << name;
        QTest::qWait(10);
        EXPECT_EQ(destroyed, 1) << name << ": deleted once the event loop is back at its own level";
    }
}

TEST_F(NestedLoopsTest, CommandChosenDuringAYieldRunsOnceAfterTheLoop)
{
    platform::MenuBar model;
    auto file = std::make_unique<platform::MenuItem>("FileMenu", "&File");
    file->Append(std::make_unique<platform::MenuItem>("mnuNewGame", "New Game"));
    model.Append(std::move(file));
    platform::Window w;
    w.SetDestroyOnClose(false);
    w.SetMenuBar(&model);
    int runs = 0;
    bool loopRunning = false;
    model.Bind("mnuNewGame", [&](int) {
        ++runs;
        EXPECT_FALSE(loopRunning) << "ran inside the long loop";
        return false;
    });
    QAction* newGame = nullptr;
    for (QAction* action : w.Widget()->findChildren<QAction*>())
        if (action->text() == "New Game")
            newGame = action;
    ASSERT_NE(newGame, nullptr);

    // Chosen from inside the yields, as a timer of the game would.
    QTimer chooser;
    chooser.setInterval(0);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        chooser.stop();
        newGame->trigger();
    });
    chooser.start();
    loopRunning = true;
    longLoop();
    loopRunning = false;
    EXPECT_FALSE(chooser.isActive()) << "the command was chosen during the loop";
    EXPECT_EQ(runs, 0);
    QTest::qWait(10);
    EXPECT_EQ(runs, 1);
}

}  // namespace
