// The mouse on the 3D view: pointing at a peg highlights it for the player to move, a click drops
// that player's ball on the highlighted peg, and a click on the end-of-game display starts the
// next game.
#include "view/game_flow.h"

#include "app/window1.h"
#include "platform/gui/timer.h"
#include "platform/view3d/zeph3dspace.h"

// The accessor Window1() hides the class name.
using MainWindow = class Window1;

namespace {

constexpr int kNoPeg = -1;

// The peg whose object is obj, or kNoPeg.
int pegOf(const MainWindow& w, const platform::Object3D* obj)
{
    for (int i = 0; i < 16; ++i)
        if (w.mPegs[i]->mObject3D.get() == obj)
            return i;
    return kNoPeg;
}

// Objects the pointer passes over without changing the highlight: the board, the ground, the
// table and the balls, which all lie around or on the pegs.
bool keepsHighlight(const MainWindow& w, const platform::Object3D* obj)
{
    if (obj == w.mBoard->mObject3D.get() || obj == w.mGround.get() || obj == w.mTable->mObject3D.get())
        return true;
    for (int i = 0; i < 64; ++i)
        if (w.mBalls[i]->mObject3D.get() == obj)
            return true;
    return false;
}

// The peg showing a highlight, or kNoPeg.
int highlightedPeg(const MainWindow& w)
{
    for (int i = 0; i < 16; ++i)
        if (w.mPegs[i]->mObject3D->Shape > 0)
            return i;
    return kNoPeg;
}

}  // namespace

void Window1::GameView_Open() { PegIndex = 12; }

void Window1::GameView_MouseMove(std::int32_t x, std::int32_t y)
{
    if (Timer("Timer2")->Mode() != platform::Timer::ModeOff || players < 0)
        return;
    const auto obj = GameView()->FindObject(x, y);
    if (obj == nullptr || keepsHighlight(*this, obj.get()))
        return;
    const int peg = pegOf(*this, obj.get());
    if (peg == kNoPeg) {
        for (int i = 0; i < 16; ++i)
            mPegs[i]->mObject3D->Shape = 0;
    } else {
        updatepiece(peg);
        PegIndex = peg;
    }
    GameView()->Update();
}

// One click drops at most one ball, and none while a move or the reset between games runs: the
// fall, the gold flash and the computer's answer hand control to the event loop, so a click can
// arrive in the middle of them.
bool Window1::GameView_MouseDown(std::int32_t x, std::int32_t y)
{
    doOpeningAnima = false;
    if (MoveInProgress() || view::NextGameRunning())
        return false;
    if (ShowGameOver) {
        Timer("Timer4")->SetMode(platform::Timer::ModeOff);
        NextGame();  // leaves every peg plain, so this click drops nothing
        return false;
    }
    if (players < 0 || GameView()->FindObject(x, y) == nullptr)
        return false;
    const int peg = highlightedPeg(*this);
    if (peg == kNoPeg)
        return false;
    // The cursor follows the drop before the move goes on (turn, computer's answer), and stays
    // where it was when the peg refuses the ball.
    const std::int32_t before = PegIndex;
    PegIndex = peg;
    if (!PlayerDrop(peg))
        PegIndex = before;
    return false;
}
