// Input that arrives while a long operation hands control to the event loop. Each row runs one
// operation of the game (a fall, the gold flash, the computer's answer, the turn marker's
// placement, the reset between games, the end of a game, a colour or transparency rebuild) and,
// at one of its yields, queues one thing a player does (a menu shortcut, a click or double-click
// on a peg, the space bar, the pointer's moves, closing a window) the way the window system
// delivers it. Nothing may act inside the operation: afterwards the board is consistent, each
// command ran at most once and only after the operation ended (or was refused where its menu is
// disabled), no window was freed under its own code, and play input made inside the operation
// was refused, not played after it: one press, one move.
#include "board_arrays.h"
#include "game_session.h"

#include "app/window1.h"
#include "appearance/color_window.h"
#include "appearance/module1.h"
#include "appearance/transparency_window.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/timer.h"
#include "platform/runtime.h"
#include "platform/view3d/zeph3dspace.h"
#include "view/new_game_options.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Async = QWindowSystemInterface::AsynchronousDelivery;
using MainWindow = class Window1;

// --- Input as the window system queues it ---

QWindow* windowOf(platform::Window& w) { return w.Widget()->windowHandle(); }

void queueKey(QWindow* window, int key, Qt::KeyboardModifiers mods, QEvent::Type type)
{
    QWindowSystemInterface::handleKeyEvent<Async>(window, type, key, mods);
}

// Keys go to the window that has the keyboard, as the player's do.
void queueShortcut(int key)
{
    queueKey(nullptr, key, Qt::ControlModifier, QEvent::KeyPress);
    queueKey(nullptr, key, Qt::ControlModifier, QEvent::KeyRelease);
}

void queueMove(MainWindow& w, QPointF viewPixel)
{
    QWidget* top = w.Widget();
    const QPointF local = w.GameView()->mapTo(top, viewPixel);
    QWindowSystemInterface::handleMouseEvent<Async>(windowOf(w), local, top->mapToGlobal(local), {}, Qt::NoButton,
                                                    QEvent::MouseMove);
}

// The pointer arrives at the pixel, then presses and releases there `clicks` times in a row (two:
// a double-click, which the window system turns into press, release, double-click, release).
void queueClicks(MainWindow& w, QPoint viewPixel, int clicks)
{
    QWidget* top = w.Widget();
    const QPointF local = w.GameView()->mapTo(top, viewPixel);
    const QPointF global = top->mapToGlobal(local);
    QWindow* window = windowOf(w);
    queueMove(w, QPointF(viewPixel) + QPointF(1, 0));
    queueMove(w, viewPixel);
    for (int i = 0; i < clicks; ++i) {
        QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                        QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, {}, Qt::LeftButton,
                                                        QEvent::MouseButtonRelease);
    }
}

// --- Counting the commands ---

// The menu commands the intrusions use, each counted and checked for running inside the
// operation.
struct CommandLog {
    int runs = 0;
    int runsInside = 0;
};

// --- The rows ---

struct World;

struct Operation {
    const char* name;
    std::function<void(World&)> setUp;
    std::function<void(World&)> run;
    // True at the yield where the intrusion is queued.
    std::function<bool(const MainWindow&)> atTarget;
    // The balls on the board once the operation has ended, given those before it.
    std::function<int(int before)> ballsAfter;
};

struct Intrusion {
    const char* name;
    // What the setting-up needs open (0 none, 1 the colour window, 2 the transparency window,
    // 3 "New Game Options").
    int window;
    std::function<void(World&)> queue;
    // After the operation: whether the intrusion may act (its menu enabled).
    std::function<bool(const MainWindow&)> mayAct;
    // After the events have been delivered: the intrusion's effect.
    std::function<void(World&, bool mayAct)> check;
};

struct Commands {
    CommandLog newGame, toggle, level, setView, showView;
    bool inside = false;  // the operation is running
    int total() const { return newGame.runs + toggle.runs + level.runs + setView.runs + showView.runs; }
};

struct World {
    GameSession& session;
    MainWindow& w;
    Commands& commands;
    QPointer<QWidget> colour;
    QPointer<QWidget> transparency;
    int ballsAfterOperation = 0;
    bool endedGame = false;  // the operation ended the game
    // Queued at a later yield than the intrusion itself (a key's release made inside the operation).
    std::function<void()> queueLater;
    int viewMovesInside = 0;  // the pointer's moves the view heard inside the operation
    int viewMovesAfter = 0;

    // A modal window over the main window takes its keys and clicks.
    bool mainWindowBlocked() const
    {
        return (colour && colour->isVisible()) || (transparency && transparency->isVisible()) || Module1::NGOUp;
    }
};

// A ball of player on peg, with its counts, as a finished move leaves it (no row test, no turn).
void placeBall(MainWindow& w, int peg, int player)
{
    w.PL = player;
    ASSERT_TRUE(w.droptheball(peg, false));
    w.CodeSet1(false);
}

// Player 1 holds pegs 0, 1 and 2 of the bottom layer; player 2 three balls elsewhere. Player 1's
// ball on peg 3 completes a row.
void rowAwaitsPegThree(MainWindow& w)
{
    for (const auto& [peg, player] : {std::pair{0, 1}, {12, 2}, {1, 1}, {13, 2}, {2, 1}, {9, 2}})
        placeBall(w, peg, player);
    w.PL = 1;
}

void clickPeg(World& world, int peg, int clicks = 1)
{
    world.w.updatepiece(peg);
    world.w.PegIndex = peg;
    const QPoint at = world.session.PegPixel(peg);
    ASSERT_GE(at.x(), 0);
    queueClicks(world.w, at, clicks);
}

// The view's keys as the tick reads them, with the space bar on the peg cursor.
void aimSpaceBarAtPeg(World& s, int peg)
{
    s.w.PegIndex = peg;
    s.w.updatepiece(peg);
    s.session.SkipKeyLimit();
}

// A ball stands on its peg before the fall that brings it there has ended and it is counted.
bool ballFalling(const MainWindow& w)
{
    int onPegs = 0;
    for (const int n : w.currenth)
        onPegs += n;
    return onPegs > w.ballcount;
}

std::vector<Operation> operations()
{
    const auto first = [](const MainWindow&) { return true; };
    const auto plus = [](int placed) { return [placed](int before) { return before + placed; }; };
    return {
        {"Fall", [](World&) {}, [](World& s) { s.w.PlayerDrop(5); }, first, plus(1)},
        {"GoldFlash",
         [](World& s) {
             s.w.Quads2Win = 2;
             rowAwaitsPegThree(s.w);
         },
         [](World& s) { s.w.PlayerDrop(3); },
         [](const MainWindow& w) { return !w.ShowGameOver && w.mBalls[0]->mObject3D->Shape == 2; }, plus(1)},
        {"ComputerAnswer", [](World& s) { s.w.players = 1; }, [](World& s) { s.w.PlayerDrop(5); },
         [](const MainWindow& w) { return w.PL == 2 && ballFalling(w); }, plus(2)},
        // Toggle Turn against the computer: the marker is placed for it, then it answers.
        {"TurnMarker", [](World& s) { s.w.players = 1; }, [](World& s) { s.w._mnuToggle_Action(); }, first,
         plus(1)},
        {"NextGameReset",
         [](World& s) {
             rowAwaitsPegThree(s.w);
             s.w.ShowGameOver = true;
         },
         [](World& s) { s.w.NextGame(); }, first, [](int) { return 0; }},
        {"EndOfGame",
         [](World& s) {
             s.w.Quads2Win = 1;
             rowAwaitsPegThree(s.w);
         },
         [](World& s) { s.w.PlayerDrop(3); }, [](const MainWindow& w) { return w.PlayerScore[1] == 1; }, plus(1)},
        {"ColourRebuild", [](World& s) { s.colour = colorwindow()->Widget(); },
         [](World&) {
             QTest::mouseClick(colorwindow()->Control<QPushButton>("PushButton3"), Qt::LeftButton);
         },
         first, plus(0)},
        {"TransparencyRebuild",
         [](World& s) {
             trans()->Show();
             s.transparency = trans()->Widget();
         },
         [](World&) {
             auto* slider = trans()->Control<QSlider>("Slider1");
             slider->setValue(slider->value() == 60 ? 61 : 60);
         },
         first, plus(0)},
    };
}

void expectRanOnlyAfter(const CommandLog& log, bool mayAct)
{
    EXPECT_EQ(log.runsInside, 0) << "ran inside the operation";
    EXPECT_EQ(log.runs, mayAct ? 1 : 0);
}

// Play input made inside the operation is refused: nothing is dropped after it, and the end of a
// game it may have brought stays on show.
void expectNothingPlayed(const World& s)
{
    EXPECT_EQ(s.w.ballcount, s.ballsAfterOperation) << "input made inside the operation played after it";
    if (s.endedGame) {
        EXPECT_TRUE(s.w.ShowGameOver) << "the end of the game was cleared by input made before it showed";
    }
}

// A click made once the operation has ended acts: the refusal lasts no longer than the operation.
void expectClickAfterActs(World& s, bool mayAct)
{
    if (!mayAct)
        return;
    const int before = s.w.ballcount;
    clickPeg(s, 11);
    GameSession::Pump(150);
    if (s.endedGame) {
        EXPECT_FALSE(s.w.ShowGameOver) << "a click after the end of a game starts the next";
    } else {
        EXPECT_GT(s.w.ballcount, before) << "a click after the operation was lost";
    }
}

// A space bar that was up by the end of the operation drops nothing after it, even at a tick that
// comes before anything else is delivered.
void tickAfterOperation(World& s)
{
    s.session.SkipKeyLimit();
    s.w.Timer1_Action();
}

bool mainWindowMayPlay(const MainWindow& w) { return w.players > 0 && (w.players != 1 || w.PL == 1); }

std::vector<Intrusion> intrusions()
{
    return {
        {"NewGame", 0, [](World&) { queueShortcut(Qt::Key_N); },
         [](const MainWindow& w) { return w.Timer("Timer2")->Mode() == platform::Timer::ModeOff; },
         [](World& s, bool mayAct) {
             expectRanOnlyAfter(s.commands.newGame, mayAct);
             if (mayAct) {
                 EXPECT_EQ(s.w.players, -1);
             }
         }},
        {"ToggleTurn", 0, [](World&) { queueShortcut(Qt::Key_T); },
         [](const MainWindow& w) { return !w.DidFirstTurn && w.players > -1; },
         [](World& s, bool mayAct) { expectRanOnlyAfter(s.commands.toggle, mayAct); }},
        {"Level", 0, [](World&) { queueShortcut(Qt::Key_7); },
         [](const MainWindow& w) { return w.players > -1 && w.players < 2; },
         [](World& s, bool mayAct) {
             expectRanOnlyAfter(s.commands.level, mayAct);
             EXPECT_EQ(s.w.df == 7, mayAct);
         }},
        {"SetCameraView", 0, [](World&) { queueShortcut(Qt::Key_W); },
         [](const MainWindow& w) { return w.players > 0; },
         [](World& s, bool mayAct) {
             expectRanOnlyAfter(s.commands.setView, mayAct);
             EXPECT_EQ(s.w.hasSetView, mayAct);
         }},
        {"ShowCameraView", 0,
         [](World&) { queueShortcut(Qt::Key_V); },
         [](const MainWindow& w) { return w.players > 0 && w.hasSetView; },
         [](World& s, bool mayAct) { expectRanOnlyAfter(s.commands.showView, mayAct); }},
        {"ClickOnPeg", 0, [](World& s) { clickPeg(s, 10); }, mainWindowMayPlay,
         [](World& s, bool mayAct) {
             expectNothingPlayed(s);
             expectClickAfterActs(s, mayAct);
         }},
        {"DoubleClickOnPeg", 0, [](World& s) { clickPeg(s, 10, 2); }, mainWindowMayPlay,
         [](World& s, bool mayAct) {
             expectNothingPlayed(s);
             expectClickAfterActs(s, mayAct);
         }},
        // Pressed and released inside the operation.
        {"SpaceBar", 0,
         [](World& s) {
             aimSpaceBarAtPeg(s, 10);
             queueKey(nullptr, Qt::Key_Space, Qt::NoModifier, QEvent::KeyPress);
             s.queueLater = [] { queueKey(nullptr, Qt::Key_Space, Qt::NoModifier, QEvent::KeyRelease); };
         },
         [](const MainWindow&) { return true; }, [](World& s, bool) { expectNothingPlayed(s); }},
        // Pressed before the operation (the press that dropped the ball) and released inside it.
        {"SpaceReleasedInside", 0,
         [](World&) { queueKey(nullptr, Qt::Key_Space, Qt::NoModifier, QEvent::KeyRelease); },
         [](const MainWindow&) { return true; }, [](World& s, bool) { expectNothingPlayed(s); }},
        {"PointerMoves", 0,
         [](World& s) {
             for (int i = 0; i < 10; ++i)
                 queueMove(s.w, QPointF(s.w.GameView()->width() / 2.0 + 7 * i, s.w.GameView()->height() / 2.0));
         },
         [](const MainWindow&) { return true; },
         [](World& s, bool) {
             EXPECT_EQ(s.viewMovesInside, 0);
             EXPECT_LE(s.viewMovesAfter, 1) << "the pointer's moves were replayed after the operation";
         }},
        {"CloseColourWindow", 1,
         [](World& s) { queueKey(s.colour->windowHandle(), Qt::Key_Return, Qt::NoModifier, QEvent::KeyPress); },
         [](const MainWindow&) { return true; },
         [](World& s, bool) { EXPECT_TRUE(s.colour.isNull() || !s.colour->isVisible()); }},
        {"CloseTransparencyWindow", 2,
         [](World& s) { QWindowSystemInterface::handleCloseEvent<Async>(s.transparency->windowHandle()); },
         [](const MainWindow&) { return true; },
         [](World& s, bool) { EXPECT_TRUE(s.transparency.isNull() || !s.transparency->isVisible()); }},
        {"CloseOptions", 3,
         [](World&) { QWindowSystemInterface::handleCloseEvent<Async>(ngoIfOpen()->Widget()->windowHandle()); },
         [](const MainWindow&) { return false; },
         [](World&, bool) { EXPECT_TRUE(Module1::NGOUp) << "\"New Game Options\" closed on a close request"; }},
    };
}

struct Row {
    Operation operation;
    Intrusion intrusion;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.operation.name << " + " << row.intrusion.name; }

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const Operation& op : operations()) {
        for (const Intrusion& in : intrusions()) {
            // With the colour or transparency window open, that window is the one rebuilding.
            const bool rebuild = op.name == std::string("ColourRebuild") || op.name == std::string("TransparencyRebuild");
            if (rebuild && in.window != 0 && in.window != (op.name == std::string("ColourRebuild") ? 1 : 2))
                continue;
            all.push_back({op, in});
        }
    }
    return all;
}

class IntrusionTest : public testing::TestWithParam<Row> {
protected:
    static void SetUpTestSuite()
    {
        session_ = std::make_unique<GameSession>(GameSession::Settings{1, 4});
        ASSERT_TRUE(session_->PlayAfterOpening(2));
        countCommands(session_->main());
    }
    static void TearDownTestSuite() { session_.reset(); }

    // Every command an intrusion uses is counted, and marked when it runs inside the operation.
    static void countCommands(MainWindow& w)
    {
        const auto counted = [](CommandLog Commands::*log, std::function<bool(int)> command) {
            return [log, command](int index) {
                ++(commands_.*log).runs;
                (commands_.*log).runsInside += commands_.inside;
                return command(index);
            };
        };
        platform::MenuBar& bar = *w.Menu();
        bar.Bind("mnuNewGame", counted(&Commands::newGame, [&w](int) { return w._mnuNewGame_Action(); }));
        bar.Bind("mnuToggle", counted(&Commands::toggle, [&w](int) { return w._mnuToggle_Action(); }));
        bar.Bind("mnuLevelValue", counted(&Commands::level, [&w](int i) { return w._mnuLevelValue_Action(i); }));
        bar.Bind("mnuSetView", counted(&Commands::setView, [&w](int) { return w._mnuSetView_Action(); }));
        bar.Bind("mnuShowView", counted(&Commands::showView, [&w](int) { return w._mnuShowView_Action(); }));
    }

    void SetUp() override
    {
        commands_ = Commands{};
        world_ = std::make_unique<World>(World{*session_, session_->main(), commands_, {}, {}, 0, false, {}, 0, 0});
        startTwoPlayerGame();
        countViewMoves();
    }

    void TearDown() override
    {
        session_->OnYield(nullptr);
        GameSession::Pump(20);
        session_->view().MouseMove = viewMove_;
        if (world_->colour)
            colorwindow()->Close();
        if (world_->transparency)
            trans()->Close();
        if (NewGameOptions* options = ngoIfOpen())
            options->Close();
        GameSession::Pump(20);
    }

    // A new game for two at one machine, the main window active and its view taking the keys.
    void startTwoPlayerGame()
    {
        MainWindow& w = world_->w;
        w.Timer("Timer2")->SetMode(platform::Timer::ModeOff);
        w.Timer("Timer4")->SetMode(platform::Timer::ModeOff);
        w.players = 2;
        w.Quads2Win = 4;
        w.df = 1;
        w.NextGame();
        w.StartNewGame();
        w.hasSetView = false;
        w.Widget()->activateWindow();
        w.GameView()->setFocus();
        ASSERT_TRUE(GameSession::PumpUntil([&w] { return w.Widget()->isActiveWindow(); }, 2000));
    }

    void countViewMoves()
    {
        viewMove_ = session_->view().MouseMove;
        session_->view().MouseMove = [world = world_.get(), move = viewMove_](int x, int y) {
            ++(world->commands.inside ? world->viewMovesInside : world->viewMovesAfter);
            move(x, y);
        };
    }

    void openWindowFor(const Intrusion& in)
    {
        World& s = *world_;
        platform::Window* shown = nullptr;
        if (in.window == 1) {
            shown = colorwindow();
            shown->Show();
            s.colour = shown->Widget();
        } else if (in.window == 2) {
            shown = trans();
            trans()->Show();
            s.transparency = shown->Widget();
        } else if (in.window == 3) {
            shown = ngo();
            shown->Show();
        }
        if (shown) {
            ASSERT_TRUE(GameSession::PumpUntil([shown] { return shown->Widget()->isActiveWindow(); }, 2000));
        }
    }

    std::unique_ptr<World> world_;
    std::function<void(int, int)> viewMove_;
    static std::unique_ptr<GameSession> session_;
    static Commands commands_;
};

std::unique_ptr<GameSession> IntrusionTest::session_;
Commands IntrusionTest::commands_;

TEST_P(IntrusionTest, WaitsForTheOperationOrIsRefused)
{
    const Row& row = GetParam();
    World& s = *world_;
    MainWindow& w = s.w;
    row.operation.setUp(s);
    openWindowFor(row.intrusion);
    if (row.intrusion.name == std::string("ShowCameraView"))
        w._mnuSetView_Action();

    if (row.intrusion.name == std::string("SpaceReleasedInside")) {
        aimSpaceBarAtPeg(s, 10);
        QTest::keyPress(w.GameView(), Qt::Key_Space);
        ASSERT_TRUE(w.GameView()->KeyDown(Qt::Key_Space)) << "the tick that starts the move reads the key";
    }

    const int ballsBefore = w.ballcount;
    bool queued = false;
    bool queuedLater = false;
    session_->OnYield([&] {
        if (queued && s.queueLater && !queuedLater) {
            queuedLater = true;
            s.queueLater();
        }
        if (queued || !row.operation.atTarget(w))
            return;
        queued = true;
        row.intrusion.queue(s);
    });
    s.commands.inside = true;
    row.operation.run(s);
    s.commands.inside = false;
    session_->OnYield(nullptr);
    ASSERT_TRUE(queued) << "the operation never reached its yield";
    ASSERT_TRUE(queuedLater || !s.queueLater) << "the operation ended before the later yield";

    // Nothing of the intrusion happened inside the operation.
    EXPECT_EQ(w.ballcount, row.operation.ballsAfter(ballsBefore));
    EXPECT_EQ(s.commands.total(), 0);
    if (row.intrusion.window == 1) {
        EXPECT_TRUE(s.colour && s.colour->isVisible());
    }
    if (row.intrusion.window == 2) {
        EXPECT_TRUE(s.transparency && s.transparency->isVisible());
    }
    EXPECT_EQ(BoardArrayFaults(w), std::vector<std::string>{});

    // Then what waited acts once where its menu allows it; play input stays refused.
    s.ballsAfterOperation = w.ballcount;
    s.endedGame = w.ShowGameOver;
    const bool mayAct = !s.mainWindowBlocked() && row.intrusion.mayAct(w);
    tickAfterOperation(s);
    GameSession::Pump(150);
    row.intrusion.check(s, mayAct);
    EXPECT_EQ(BoardArrayFaults(w), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Operations, IntrusionTest, testing::ValuesIn(rows()), [](const auto& info) {
    return std::string(info.param.operation.name) + "_" + info.param.intrusion.name;
});

}  // namespace
