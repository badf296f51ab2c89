// The main window's play view on the real scene: the next game's opener, what the pointer does
// over each kind of object, one ball per click, the keys' gate, the opening that ends after an
// interrupted swoop, the objects hung in front of the camera, and the winner blink.
#include "game_session.h"

#include "view/camera_moves.h"
#include "view/peg_cursor.h"

#include "app/window1.h"
#include "appearance/module1.h"
#include "net/socket_window.h"
#include "view/new_game_options.h"
#include "view/option_tile.h"
#include "platform/gui/timer.h"
#include "platform/runtime.h"
#include "platform/view3d/zeph3dspace.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <memory>
#include <tuple>

namespace {

// Shares one session across the whole suite, built once and played past the opening in
// SetUpTestSuite. Tests change the window's state directly and put back what later tests would
// otherwise inherit.
class PlayView : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        session_ = std::make_unique<GameSession>(GameSession::Settings{1, 4});
        // Every test of the fixture assumes play has begun, so the opening must have run to its
        // end before any of them.
        ASSERT_TRUE(session_->PlayAfterOpening(2));
    }
    static void TearDownTestSuite() { session_.reset(); }

    // Every test starts from an empty board in a two-player game.
    void SetUp() override
    {
        // NextGame picks the opener from players and the last mover, so players is set before it
        // and PL is forced to 1 after it.
        w().players = 2;
        w().NextGame();
        w().PL = 1;
    }

    GameSession& s() { return *session_; }
    class Window1& w() { return s().main(); }
    // Index of the first peg whose Shape is above zero, or -1 when no peg is highlighted.
    int highlighted()
    {
        for (int i = 0; i < 16; ++i)
            if (w().mPegs[static_cast<std::size_t>(i)]->mObject3D->Shape > 0)
                return i;
        return -1;
    }
    // Widget pixel of an object's position, or (-1, -1) when the projection yields nothing, which
    // the callers' bounds checks then reject.
    QPointF onScreen(const platform::Object3D& obj) { return s().view().ProjectToWidget(obj.Position).value_or(QPointF(-1, -1)); }

    static std::unique_ptr<GameSession> session_;
};

std::unique_ptr<GameSession> PlayView::session_;

// mode is the players value, lastMover the PL before NextGame, and opener the PL expected after
// it.
struct OpenerCase {
    const char* name;
    int mode;
    int lastMover;
    int opener;
};

class NextGameOpener : public PlayView, public testing::WithParamInterface<OpenerCase> {};

TEST_P(NextGameOpener, FollowsTheMode)
{
    w().players = GetParam().mode;
    w().PL = GetParam().lastMover;
    // Game-over state and a winner banner are set first, so the test can see NextGame clear them.
    w().ShowGameOver = true;
    w().mRedWins->Visible = true;
    w().NextGame();
    EXPECT_EQ(w().PL, GetParam().opener);
    EXPECT_FALSE(w().ShowGameOver);
    EXPECT_FALSE(w().mRedWins->Visible);
    EXPECT_TRUE(w().TurnIndicator->mObject3D->Visible);
    // The indicator's shape is the opener minus one: 0 for player 1 and 1 for player 2.
    EXPECT_EQ(w().TurnIndicator->mObject3D->Shape, GetParam().opener - 1);
    // Puts players back to two for the shared session.
    w().players = 2;
}

// Against the computer the human always opens; otherwise whoever made the last move (the winner).
// A network game without a connection plays on without waiting for the other side.
INSTANTIATE_TEST_SUITE_P(Modes, NextGameOpener,
                         testing::Values(OpenerCase{"computer", 1, 2, 1}, OpenerCase{"two_players", 2, 2, 2},
                                         OpenerCase{"two_players_p1", 2, 1, 1}, OpenerCase{"network_unconnected", 3, 2, 2}),
                         [](const testing::TestParamInfo<OpenerCase>& info) { return info.param.name; });

TEST_F(PlayView, PointerOverEachKindOfObject)
{
    // Leaves mBalls[0] in play, so there is a ball to point at and the ball count starts at one.
    ASSERT_TRUE(w().PlayerDrop(3));  // a ball to point at
    ASSERT_TRUE(s().PointAtPeg(12));
    const struct {
        const char* name;
        const platform::Object3D* target;
        bool keepsHighlight;
        bool clickDrops;
    } rows[] = {
        {"ball", w().mBalls[0]->mObject3D.get(), true, true},
        {"board", w().mBoard->mObject3D.get(), true, true},
        {"hand", w().hand3d.get(), false, false},
        {"sky", nullptr, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Pointing again on each row restores the highlight, which the hand row clears.
        ASSERT_TRUE(s().PointAtPeg(12));
        const QPoint at = s().PixelShowing(row.target);
        ASSERT_GE(at.x(), 0) << "nothing of it in view";
        s().PointAt(at);
        // The hand drops the highlight while ball, board and sky keep it; PegIndex stays 12 on
        // every row.
        EXPECT_EQ(highlighted(), row.keepsHighlight ? 12 : -1);
        EXPECT_EQ(w().PegIndex, 12);
        const int balls = w().ballcount;
        s().ClickAt(at);
        EXPECT_EQ(w().ballcount, balls + (row.clickDrops ? 1 : 0));
        if (row.clickDrops) {
            // On the ball row, balls is 1 before the click and peg 12 then holds 1; on the board
            // row, balls is 2 and peg 12 holds 2.
            EXPECT_EQ(w().currenth[12], balls);  // every drop so far went onto peg 12
        }
    }
}

TEST_F(PlayView, ClickDuringAFallDropsNothing)
{
    ASSERT_TRUE(s().PointAtPeg(13));
    const QPoint at = s().PegPixel(13);
    // The zero-interval single shot fires when events are next processed, and clickedMidMove shows
    // that this happened during the first ball's move.
    bool clickedMidMove = false;
    QTimer second;
    second.setSingleShot(true);
    second.setInterval(0);
    QObject::connect(&second, &QTimer::timeout, [&] {
        clickedMidMove = w().MoveInProgress();
        s().ClickAt(at);
    });
    second.start();
    s().ClickAt(at);
    GameSession::Pump(50);
    EXPECT_TRUE(clickedMidMove);
    // One ball and one change of turn: the click made mid-move placed nothing, even after the
    // pump.
    EXPECT_EQ(w().ballcount, 1);
    EXPECT_EQ(w().PL, 2);
}

TEST_F(PlayView, TwoClicksInTwoPlayerPlayDropBothColoursOnOnePeg)
{
    ASSERT_TRUE(s().PointAtPeg(14));
    const QPoint at = s().PegPixel(14);
    s().ClickAt(at);
    s().ClickAt(at);
    EXPECT_EQ(w().currenth[14], 2);
    // The first click gives player 1's ball at level 0 (index 23), the second gives player 2's
    // ball at level 1 (index 123).
    EXPECT_EQ(w().BRD[3 + 10 * 2 + 0], 1);    // peg 14: w 2, l 3
    EXPECT_EQ(w().BRD[3 + 10 * 2 + 100], 2);
}

// Through the window system, a second click that comes soon enough is the second half of a
// double-click: the player made one gesture, and gets one move, however short that move was.
TEST_F(PlayView, DoubleClickOnAPegIsOneMove)
{
    ASSERT_TRUE(s().PointAtPeg(14));
    QWidget* top = w().Widget();
    const QPointF local = s().view().mapTo(top, QPointF(s().PegPixel(14)));
    const QPointF global = top->mapToGlobal(local);
    using Sync = QWindowSystemInterface::SynchronousDelivery;
    bool moveEnded = true;
    for (int click = 0; click < 2; ++click) {
        QWindowSystemInterface::handleMouseEvent<Sync>(top->windowHandle(), local, global, Qt::LeftButton,
                                                       Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<Sync>(top->windowHandle(), local, global, {}, Qt::LeftButton,
                                                       QEvent::MouseButtonRelease);
        // Stays true only if no move was still running after either click.
        moveEnded = moveEnded && !w().MoveInProgress();
    }
    GameSession::Pump(50);
    EXPECT_TRUE(moveEnded) << "the second click did not come after the move";
    EXPECT_EQ(w().ballcount, 1);
    EXPECT_EQ(w().PL, 2);
}

TEST_F(PlayView, ToggleTurnRecoloursTheHighlightedPeg)
{
    ASSERT_TRUE(s().PointAtPeg(5));
    ASSERT_EQ(w().mPegs[5]->mObject3D->Shape, 1);
    w()._mnuToggle_Action();
    EXPECT_EQ(w().PL, 2);
    // Recolouring can lag behind the toggle, hence the pump; shape 1 was player 1's highlight and
    // shape 2 is player 2's.
    EXPECT_TRUE(GameSession::PumpUntil([this] { return w().mPegs[5]->mObject3D->Shape == 2; }, 1000));
    EXPECT_EQ(highlighted(), 5);
}

TEST_F(PlayView, KeysActOnlyWhileTheWindowIsActive)
{
    w().Widget()->activateWindow();
    ASSERT_TRUE(GameSession::PumpUntil([this] { return w().isFront; }, 5000));
    s().view().setFocus();
    auto& camera = *s().view().Camera();
    // Starting from the home pose makes mCamPos.Z the reference for the camera checks below.
    view::ReturnHome(camera, w().mCamPos, w().mCamOrin);

    // With isFront false the up arrow is ignored and the camera stays at home.
    w().isFront = false;
    s().TapKey(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(camera.Position.Z, w().mCamPos.Z);

    w().isFront = true;
    EXPECT_TRUE(s().PressKeyUntil(Qt::Key_Up, [&] { return camera.Position.Z < w().mCamPos.Z; }));
    // The up arrow moves the camera 0.54 per tick, as AHeldKeyActsEveryTick shows, so a move of
    // more than 0.5 means it acted.
    EXPECT_LT(camera.Position.Z, w().mCamPos.Z - 0.5);
    const int before = w().PegIndex;
    EXPECT_TRUE(s().PressKeyUntil(Qt::Key_K, [&] { return w().PegIndex != before; }));
    EXPECT_EQ(w().PegIndex, view::CursorNearer(before));
    EXPECT_EQ(highlighted(), w().PegIndex);
    view::ReturnHome(camera, w().mCamPos, w().mCamOrin);
}

TEST_F(PlayView, SpaceDropsInANetworkGameOnlyOnThisSidesTurn)
{
    w().Widget()->activateWindow();
    ASSERT_TRUE(GameSession::PumpUntil([this] { return w().isFront; }, 5000));
    s().view().setFocus();
    class SocketWindow* network = SocketWindow();
    const struct {
        const char* name;
        bool host;
        int toMove;
        bool drops;
    } rows[] = {{"host, own turn", true, 1, true}, {"host, other's turn", true, 2, false},
                {"joiner, own turn", false, 2, true}, {"joiner, other's turn", false, 1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Players 3 is the network mode; the host plays as player 1 and the joiner as player 2, so
        // only the own-turn rows drop.
        w().players = 3;
        w().NextGame();
        network->isHost = row.host;
        w().PL = row.toMove;
        const int from = w().PegIndex;
        // Pressing L moves the cursor onto a new peg and highlights it, so space has a target.
        ASSERT_TRUE(s().PressKeyUntil(Qt::Key_L, [&] { return w().PegIndex != from; }));  // highlights it
        // tt is the rate-limit stamp that pastRateLimit sets back; a refused drop must not renew
        // it.
        const double stamp = w().tt;
        if (row.drops)
            EXPECT_TRUE(s().PressKeyUntil(Qt::Key_Space, [&] { return w().ballcount == 1; }));
        else
            s().TapKey(Qt::Key_Space);
        EXPECT_EQ(w().ballcount, row.drops ? 1 : 0);
        if (!row.drops) {
            EXPECT_EQ(w().tt, stamp) << "a refused turn leaves the rate limit alone";
        }
    }
    // Resets the socket window so that later tests on the shared session do not see this side as
    // host.
    network->isHost = false;
    network->Close();
    GameSession::Pump(20);
}

// The main tick is run by hand here, so that key events fall exactly between two ticks.
class KeysBetweenTicks : public PlayView {
protected:
    // Order matters: the new game comes first, then focus for key events, then Timer1 is turned
    // off so that ticks run only through tick(), and last the camera goes home and the rate limit
    // is already past.
    void SetUp() override
    {
        PlayView::SetUp();
        w().Widget()->activateWindow();
        ASSERT_TRUE(GameSession::PumpUntil([this] { return w().isFront; }, 5000));
        s().view().setFocus();
        w().Timer("Timer1")->SetMode(platform::Timer::ModeOff);
        view::ReturnHome(camera(), w().mCamPos, w().mCamOrin);
        w().startvar = 1;
        pastRateLimit();
    }
    void TearDown() override
    {
        // Timer1 goes back to ModeMultiple, so the shared session ticks again for the other
        // fixtures.
        view::ReturnHome(camera(), w().mCamPos, w().mCamOrin);
        w().Timer("Timer1")->SetMode(platform::Timer::ModeMultiple);
    }

    platform::Object3D& camera() { return *s().view().Camera(); }
    void tick() { w().Timer1_Action(); }
    // Sets the stamp 300000 microseconds (0.3 s) back, more than the quarter second, so the next
    // key may act at once.
    void pastRateLimit() { w().tt = platform::Microseconds() - 300000.0; }
    void press(Qt::Key key) { QTest::keyPress(&s().view(), key); }
    void release(Qt::Key key) { QTest::keyRelease(&s().view(), key); }
    void tap(Qt::Key key)
    {
        press(key);
        release(key);
    }
    // What the keys move: the peg cursor, the camera's distance, the board's turn, the balls.
    std::tuple<int, double, double, int> moved()
    {
        return {w().PegIndex, camera().Position.Z, w().mBoardGroup->Orientation.Y, w().ballcount};
    }
};

TEST_F(KeysBetweenTicks, ATapBetweenTwoTicksActsAtTheNextTickOnce)
{
    w().updatepiece(w().PegIndex);  // a highlighted peg, so that space may drop
    for (const Qt::Key key : {Qt::Key_K, Qt::Key_Up, Qt::Key_Period, Qt::Key_Space}) {
        SCOPED_TRACE(QTest::toString(key));
        const auto before = moved();
        // Each key is pressed and released before the tick that reads it, so the tick must
        // remember the tap.
        tap(key);
        tick();
        const auto after = moved();
        EXPECT_NE(after, before) << "the tap acts";
        pastRateLimit();
        // A second tick, past the rate limit, shows the tap was used up and not kept as if the key
        // were held.
        tick();
        EXPECT_EQ(moved(), after) << "once";
        pastRateLimit();
    }
    // Only the space tap dropped a ball.
    EXPECT_EQ(w().ballcount, 1);
    tap(Qt::Key_Comma);  // turns the scenery and the board back
    tick();
}

TEST_F(KeysBetweenTicks, AHeldKeyActsEveryTick)
{
    const double z = camera().Position.Z;
    press(Qt::Key_Up);
    tick();
    tap(Qt::Key_Down);  // ignored while up is held
    // Two ticks in a row with no pastRateLimit between them, so the camera moves on every tick
    // while the key is held.
    tick();
    release(Qt::Key_Up);
    // Two ticks of 0.54 each give z - 1.08, with nothing from the down arrow.
    EXPECT_NEAR(camera().Position.Z, z - 2 * 0.54, 1e-9);
    // A further tick shows the down tap was not kept for after the up arrow's release.
    tick();
    EXPECT_NEAR(camera().Position.Z, z - 2 * 0.54, 1e-9) << "the down arrow tapped under the up arrow";
}

TEST_F(KeysBetweenTicks, ACursorTapInsideTheQuarterSecondActsWhenItHasPassed)
{
    const int start = w().PegIndex;
    tap(Qt::Key_L);
    tick();
    ASSERT_EQ(w().PegIndex, view::CursorRight(start));
    tap(Qt::Key_L);
    tick();
    EXPECT_EQ(w().PegIndex, view::CursorRight(start)) << "within the quarter second";
    // The second tap was kept: once the quarter second has passed, it moves the cursor without
    // being tapped again.
    pastRateLimit();
    tick();
    EXPECT_EQ(w().PegIndex, view::CursorRight(view::CursorRight(start)));
    pastRateLimit();
    // It acts only once.
    tick();
    EXPECT_EQ(w().PegIndex, view::CursorRight(view::CursorRight(start)));
}

// One press, one ball: a second tap of the space bar inside the quarter second is used up, while
// a space bar still held when it has passed drops again.
TEST_F(KeysBetweenTicks, ASpaceTapInsideTheQuarterSecondDropsNothing)
{
    w().updatepiece(w().PegIndex);
    tap(Qt::Key_Space);
    tick();
    ASSERT_EQ(w().ballcount, 1);
    w().startvar = 1;
    tap(Qt::Key_Space);
    tick();
    pastRateLimit();
    // Unlike the L tap above, a space tap made inside the quarter second is not kept for this
    // tick.
    tick();
    EXPECT_EQ(w().ballcount, 1) << "the tap inside the quarter second dropped a ball after it";
    // A held space bar acts on the next tick, as any held key does.
    press(Qt::Key_Space);
    tick();
    release(Qt::Key_Space);
    EXPECT_EQ(w().ballcount, 2) << "a space bar held past the quarter second";
}

TEST_F(KeysBetweenTicks, ATapMadeBeforeALongOperationActsAfterIt)
{
    const int start = w().PegIndex;
    tap(Qt::Key_L);
    // The tick is queued so that it runs inside DoEvents, as it would during a long operation that
    // yields.
    QTimer::singleShot(0, [this] { tick(); });
    platform::DoEvents();  // a long operation yields, and the tick runs in its middle
    EXPECT_EQ(w().PegIndex, start) << "not inside the long operation";
    // The tap was kept through the nested tick and acts on the first tick outside it.
    tick();
    EXPECT_EQ(w().PegIndex, view::CursorRight(start)) << "once it has ended";
}

TEST_F(KeysBetweenTicks, ATapDoesNotCountWhenTheKeysGoElsewhereOrNoGameIsOn)
{
    const auto before = moved();
    tap(Qt::Key_K);
    tap(Qt::Key_Up);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // Focus leaving the view discards the taps made before it.
    QCoreApplication::sendEvent(&s().view(), &focusOut);
    tick();
    EXPECT_EQ(moved(), before) << "after the focus left the view";

    // players -1 means no game is on; taps made then must not act after the game resumes.
    w().players = -1;
    tap(Qt::Key_K);
    tap(Qt::Key_Up);
    tick();
    w().players = 2;
    pastRateLimit();
    tick();
    EXPECT_EQ(moved(), before) << "tapped while no game was on";
}

TEST_F(PlayView, MarkerAndScoreFiguresHangInTheCornersOfTheView)
{
    w().PL = 2;
    w().PlayerScore[1] = 3;
    // The marker's shape is PL - 1 = 1, player 1's figure shows the score 3 and player 2's figure
    // shows 0.
    w().DisplayTurnIndicator();
    const auto& marker = *w().TurnIndicator->mObject3D;
    const auto& fig1 = *w().Scores[1]->mObject3D;
    const auto& fig2 = *w().Scores[2]->mObject3D;
    EXPECT_EQ(marker.Shape, 1);
    EXPECT_DOUBLE_EQ(marker.Scale, 0.002);
    EXPECT_EQ(fig1.Shape, 3);
    EXPECT_EQ(fig2.Shape, 0);
    EXPECT_DOUBLE_EQ(fig1.Scale, 0.00005);
    EXPECT_TRUE(marker.Visible && fig1.Visible && fig2.Visible);

    const double wd = s().view().width();
    const double ht = s().view().height();
    const struct {
        const char* name;
        QPointF at;
        bool left;
        bool top;
    } rows[] = {{"marker", onScreen(marker), true, true}, {"player 1", onScreen(fig1), true, false},
                {"player 2", onScreen(fig2), false, false}};
    // The marker sits in the top-left quarter, player 1's figure bottom-left and player 2's
    // bottom-right, all inside the view.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_GT(row.at.x(), 0.0);
        EXPECT_LT(row.at.x(), wd);
        EXPECT_GT(row.at.y(), 0.0);
        EXPECT_LT(row.at.y(), ht);
        EXPECT_EQ(row.at.x() < wd / 2, row.left);
        EXPECT_EQ(row.at.y() < ht / 2, row.top);
    }

    // During the end-of-game display a placement only hides the marker; the figures stay put.
    const auto fig1Before = fig1.Position;
    w().ShowGameOver = true;
    // Zooming out moves the camera, so an unchanged fig1 position shows that the figures are not
    // hung again during game over.
    view::ZoomOut(*s().view().Camera());
    w().DisplayTurnIndicator();
    EXPECT_FALSE(marker.Visible);
    EXPECT_EQ(fig1.Position, fig1Before);
    // Camera, game-over flag and score go back for the shared session.
    view::ReturnHome(*s().view().Camera(), w().mCamPos, w().mCamOrin);
    w().ShowGameOver = false;
    w().PlayerScore[1] = 0;
}

TEST_F(PlayView, BannerOfTheOutcomeHangsCentredAboveTheLineOfSight)
{
    const struct {
        const char* name;
        bool tie;
        int p1, p2;
        const platform::Object3D* banner;
    } rows[] = {{"tie", true, 1, 1, w().mGameOver3D.get()},
                {"player 1", false, 2, 1, w().mRedWins.get()},
                {"player 2", false, 1, 2, w().mBlueWins.get()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        w().TieGame = row.tie;
        w().P1RowCount = row.p1;
        w().P2RowCount = row.p2;
        // KeepGameOverAtFront picks the banner from TieGame and the row counts, and hangs it in
        // front of the camera.
        w().KeepGameOverAtFront();
        const QPointF at = onScreen(*row.banner);
        // Within 2 pixels of the horizontal centre, and in the upper half of the view.
        EXPECT_NEAR(at.x(), s().view().width() / 2.0, 2.0);
        EXPECT_GT(at.y(), 0.0);
        EXPECT_LT(at.y(), s().view().height() / 2.0);
        // turned back toward the eye
        EXPECT_LT(row.banner->Forward().Dot(s().view().Camera()->Forward()), -0.99);
    }
    w().TieGame = false;
}

TEST_F(PlayView, BlinkRestoresEveryBallThenGildsTheWinningOnes)
{
    // Balls 0 to 3 are gilded and flagged gold; oBallColor holds 0 and 1 alternately as each
    // ball's earlier shape.
    for (int i = 0; i < 64; ++i) {
        auto& ball = *w().mBalls[static_cast<std::size_t>(i)];
        ball.isGold = i < 4;
        ball.mObject3D->Shape = i < 4 ? 2 : 1;
        w().oBallColor[static_cast<std::size_t>(i)] = i % 2;  // what each ball showed before
    }
    w().mBalls[10]->mObject3D->Shape = 2;  // gold without being of the winning lines
    // The first blink tick sets every ball, gold or not, back to its oBallColor, ball 10 included.
    w().Timer4_Action();
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(w().mBalls[static_cast<std::size_t>(i)]->mObject3D->Shape, i % 2) << i;
    // The second tick gilds only balls with isGold, so ball 10 keeps its own colour 0.
    w().Timer4_Action();
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(w().mBalls[static_cast<std::size_t>(i)]->mObject3D->Shape, i < 4 ? 2 : i % 2) << i;
}

TEST_F(PlayView, TurnBallsGoldGildsOnlyBallsOfFlaggedLines)
{
    // Peg 0 filled: balls 0 to 3 on levels 0 to 3 of the column w 0, l 0.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(w().PlayerDrop(i % 2 == 0 ? 0 : 1));
    // myWins is cleared first, so that only the line flagged below can gild anything.
    w().myWins.fill(false);
    int column = -1;
    // LM holds 76 lines; the first whose entries 0, 1, 3 and 4 are all zero is taken.
    for (int line = 0; line < 76 && column < 0; ++line) {
        const auto& c = w().LM[static_cast<std::size_t>(line)];
        if (c[0] == 0 && c[1] == 0 && c[3] == 0 && c[4] == 0)
            column = line;  // the vertical line of peg 0
    }
    ASSERT_GE(column, 0);
    w().myWins[static_cast<std::size_t>(column)] = true;
    w().TurnBallsGold();
    // Balls 0 and 2 went onto peg 0 and are gilded; balls 1 and 3 went onto peg 1.
    EXPECT_TRUE(w().mBalls[0]->isGold);
    EXPECT_EQ(w().mBalls[0]->mObject3D->Shape, 2);
    EXPECT_TRUE(w().mBalls[2]->isGold);
    EXPECT_FALSE(w().mBalls[1]->isGold);  // on peg 1
    EXPECT_NE(w().mBalls[1]->mObject3D->Shape, 2);
    // Cleared so that later tests start with no flagged lines.
    w().myWins.fill(false);
}

TEST_F(PlayView, OpeningEndsAtHomeEvenWhenItCutsTheFirstSwoopShort)
{
    // FirstGameFlag with a zero counter makes StartNewGame begin the first-game swoop on Timer5.
    w().FirstGameFlag = true;
    w().FirstGameCounter = 0;
    w().StartNewGame();
    ASSERT_EQ(w().Timer("Timer5")->Mode(), platform::Timer::ModeMultiple);
    // Waits until the swoop has run at least two ticks, then cuts it short with a new game.
    ASSERT_TRUE(GameSession::PumpUntil([this] { return w().FirstGameCounter >= 2; }, 5000));
    s().ChooseWhenOptionsShow(2);
    w()._mnuNewGame_Action();
    // Choosing New Game stops the swoop at once.
    EXPECT_EQ(w().Timer("Timer5")->Mode(), platform::Timer::ModeOff);
    const int swoopTicks = w().FirstGameCounter;
    ASSERT_TRUE(s().WaitForPlay());
    // The counter stays where the cut left it, and the camera's home is still (0, 5, 20).
    EXPECT_EQ(w().FirstGameCounter, swoopTicks);
    EXPECT_EQ(w().mCamPos, (platform::Vector3D{0.0, 5.0, 20.0}));
    EXPECT_EQ(w().Timer("Timer2")->Mode(), platform::Timer::ModeOff);
}

TEST_F(PlayView, OptionsWindowStandsOverTheMainWindowAndNetworkPlayKeepsTheTitle)
{
    w().players = -1;
    NewGameOptions* options = ngo();
    EXPECT_TRUE(Module1::NGOUp);
    // Centred across and 10 pixels below the middle, the same arithmetic as the OptionsWindowPlace
    // test.
    EXPECT_EQ(options->Left(), w().Left() + (w().Width() - NewGameOptions::kWidth) / 2);
    EXPECT_EQ(options->Top(), w().Top() + (w().Height() - NewGameOptions::kHeight) / 2 + 10);
    EXPECT_EQ(options->BackColor(), w().BackColor());
    options->Show();
    // Tile 3 opens the socket window: the options close, players stays -1 and the network window
    // is visible.
    QTest::mouseClick(options->Canvas2(3), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    EXPECT_FALSE(Module1::NGOUp);
    EXPECT_EQ(w().players, -1);
    ASSERT_NE(ExistingSocketWindow(), nullptr);
    EXPECT_TRUE(ExistingSocketWindow()->Widget()->isVisible());
    ExistingSocketWindow()->Close();
    GameSession::Pump(20);
}

// A small main window in the screen's corner: the options centred over it would stick out to the
// left, where the one-player button could not be reached. Also when the main window is resized.
TEST_F(PlayView, OptionsWindowOverASmallMainWindowInTheCornerStaysOnTheScreen)
{
    const QRect before(w().Left(), w().Top(), w().Width(), w().Height());
    w().players = -1;
    // A 100 by 100 window at the origin; centring the options over it would give a negative left
    // whenever the options are wider than 100.
    w().SetWidth(100);
    w().SetHeight(100);
    w().SetLeft(0);
    w().SetTop(0);
    NewGameOptions* options = ngo();
    options->Show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto onScreen = [&] {
        return screen.contains(QRect(options->Left(), options->Top(), options->Width(), options->Height()));
    };
    EXPECT_GE(options->Left(), 0);
    EXPECT_TRUE(onScreen()) << options->Left() << ", " << options->Top();
    w().SetWidth(120);  // the resize places the options window again
    EXPECT_TRUE(onScreen()) << options->Left() << ", " << options->Top();
    options->Close();
    // The geometry goes back for the shared session.
    w().SetWidth(before.width());
    w().SetHeight(before.height());
    w().SetLeft(before.left());
    w().SetTop(before.top());
    GameSession::Pump(20);
}

TEST_F(PlayView, OptionPressedAndReleasedElsewhereStillChoosesIt)
{
    w().players = -1;
    NewGameOptions* options = ngo();
    options->Show();
    QTest::mousePress(options->Canvas2(2), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    // The release falls outside the tile, yet the press alone picks two players.
    QTest::mouseRelease(options->Canvas2(2), Qt::LeftButton, Qt::NoModifier, QPoint(-60, 90));
    EXPECT_FALSE(Module1::NGOUp);
    EXPECT_EQ(w().players, 2);
    EXPECT_EQ(w().PL, 1);
    // Starting the game hides the title picture and shows player 1's score figure at 0.
    EXPECT_FALSE(w().titlepic->Visible);
    EXPECT_TRUE(w().Scores[1]->mObject3D->Visible);
    EXPECT_EQ(w().Scores[1]->mObject3D->Shape, 0);
    GameSession::Pump(20);
}

}  // namespace
