// The three steps that carry the game between phases: back to the title (gamereset), into play
// (StartNewGame) and on to the next game in the same mode (NextGame).
#include "view/game_flow.h"

#include "view/camera_moves.h"
#include "view/next_game_reset.h"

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
    GameView()->ForgetKeyPresses();  // keys pressed before play began are no moves
    Timer("Timer1")->SetMode(platform::Timer::ModeMultiple);
    dfly->Visible = true;
    DisplayTurnIndicator();
    if (FirstGameFlag) {
        FirstGameFlag = false;
        Timer("Timer5")->SetMode(platform::Timer::ModeMultiple);
    }
}

// The board is cleared while the move is marked in progress, so no drop lands on a half-cleared
// board while the reset hands control to the event loop; the whole reset, the wait for the other
// side of a network game included, also keeps pointer and key drops away.
void Window1::NextGame()
{
    view::NextGameScope running;
    view::ResetForNextGame(*this, ShowTurnIndicator);
    GameView()->Update();
    if (players == 3)
        GameOverHandshake();
}
