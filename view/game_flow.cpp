// The three steps that carry the game between phases: back to the title (gamereset), into play
// (StartNewGame) and on to the next game in the same mode (NextGame).
#include "view/game_flow.h"

#include "view/camera_moves.h"

#include "app/window1.h"
#include "net/game_over_handshake.h"
#include "platform/gui/timer.h"
#include "platform/view3d/zeph3dspace.h"

namespace view {

namespace {

bool nextGameRunning = false;

// Marks the reset between games as running for its whole length, the wait for the peer included.
class NextGameScope {
public:
    NextGameScope() : outer_(nextGameRunning) { nextGameRunning = true; }
    ~NextGameScope() { nextGameRunning = outer_; }
    NextGameScope(const NextGameScope&) = delete;
    NextGameScope& operator=(const NextGameScope&) = delete;

private:
    bool outer_;
};

// Board, balls, counts and highlight back to an empty board.
void clearBoard(GameRules& g)
{
    for (int i = 0; i < 64; ++i) {
        auto& ball = *g.mBalls[i];
        ball.mObject3D->Position = {-4.5, 50.0, 4.5};  // high above peg 12, out of sight
        ball.mObject3D->Visible = false;
        ball.myPost = -1;
        ball.myHeight = -1;
        ball.isGold = false;
        ball.mObject3D->Shape = i % 2;
    }
    g.currenth.fill(0);
    for (int h = 0; h < 4; ++h)
        for (int w = 0; w < 4; ++w)
            for (int l = 0; l < 4; ++l)
                g.BRD[static_cast<std::size_t>(l + 10 * w + 100 * h)] = 0;
    g.Open.fill(0);
    for (auto& line : g.LPp)
        line.fill(0);
    for (int i = 0; i < 16; ++i)
        g.mPegs[i]->mObject3D->Shape = 0;
    g.hand3d->Position.Y = 50.0;
    g.ballcount = 0;
    g.P1RowCount = 0;
    g.P2RowCount = 0;
    g.PlayerScore[1] = 0;
    g.PlayerScore[2] = 0;
}

}  // namespace

bool NextGameRunning() { return nextGameRunning; }

}  // namespace view

void Window1::gamereset()
{
    Timer("Timer4")->SetMode(platform::Timer::ModeOff);
    NextGame();
    view::ReturnHome(*GameView()->Camera(), mCamPos, mCamOrin);
    players = -1;
    titlepic->Position.Z = 20.0;
    titlepic->Visible = true;
    ShowTurnIndicator = false;
    TurnIndicator->mObject3D->Visible = false;
    PlayerScore[1] = 0;
    PlayerScore[2] = 0;
    GameView()->Update();
}

void Window1::StartNewGame()
{
    PL = 1;
    view::ReturnHome(*GameView()->Camera(), mCamPos, mCamOrin);
    titlepic->Visible = false;
    Timer("Timer1")->SetMode(platform::Timer::ModeMultiple);
    dfly->Visible = true;
    DisplayTurnIndicator();
    if (FirstGameFlag) {
        FirstGameFlag = false;
        Timer("Timer5")->SetMode(platform::Timer::ModeMultiple);
    }
}

// The board is cleared without handing control to the event loop, so no input can act on a
// half-cleared board; only the wait for the other side of a network game lets events through.
void Window1::NextGame()
{
    view::NextGameScope running;
    view::clearBoard(*this);
    DisplayTurnIndicator();
    if (players == 1)
        PL = 1;  // against the computer the human always opens
    ShowGameOver = false;
    DidFirstTurn = false;
    mGameOver3D->Visible = false;
    mRedWins->Visible = false;
    mBlueWins->Visible = false;
    ShowTurnIndicator = true;
    DisplayTurnIndicator();
    TieGame = false;
    GameView()->Update();
    if (players == 3)
        GameOverHandshake();
}
