// The main tick of play, every 33 ms: the keyboard (camera zoom, board and scene turns, peg
// cursor, drop), the highlight after a drop, the dragonfly and the birds, and the redraw when
// any of these changed the view.
#include "view/camera_moves.h"
#include "view/fliers.h"
#include "view/game_flow.h"
#include "view/opening.h"
#include "view/peg_cursor.h"

#include "app/window1.h"
#include "appearance/module1.h"
#include "net/socket_window.h"
#include "platform/runtime.h"
#include "platform/view3d/zeph3dspace.h"

#include <Qt>

// The accessor Window1() hides the class name.
using MainWindow = class Window1;

namespace {

constexpr double kTurnStep = 0.1;          // radians per tick
constexpr double kKeyRepeatUs = 250000.0;  // cursor keys and space act once a quarter second

// Held now, or tapped since the tick last asked: a tap shorter than a tick still acts, once.
bool down(MainWindow& w, Qt::Key key) { return w.GameView()->KeyDown(key); }

// Up zooms in; down zooms out unless up is held too. True when the view needs drawing.
bool zoomByKeys(MainWindow& w)
{
    auto& camera = *w.GameView()->Camera();
    // Both are asked about, so a down arrow tapped under the up arrow is used up, not kept for later.
    const bool up = down(w, Qt::Key_Up);
    const bool downArrow = down(w, Qt::Key_Down);
    if (up)
        return view::ZoomIn(camera);
    if (!downArrow)
        return false;
    view::ZoomOut(camera);
    return true;
}

void turn(platform::Group3D& group, double radians)
{
    group.Yaw(radians);
    group.Update();
}

// Left and right turn the board (and may call the birds); comma and period turn the scenery and
// the board together. Each held key acts, so left and right together cancel out.
bool turnByKeys(MainWindow& w)
{
    bool turned = false;
    for (const auto& [key, radians] : {std::pair{Qt::Key_Left, kTurnStep}, std::pair{Qt::Key_Right, -kTurnStep}}) {
        if (!down(w, key))
            continue;
        if (view::BirdsDrawn())
            Module1::timeforbirds = 1;
        turn(*w.mBoardGroup, radians);
        turned = true;
    }
    for (const auto& [key, radians] : {std::pair{Qt::Key_Comma, kTurnStep}, std::pair{Qt::Key_Period, -kTurnStep}}) {
        if (!down(w, key))
            continue;
        turn(*w.group2, radians);
        turn(*w.mBoardGroup, radians);
        turned = true;
    }
    return turned;
}

bool thisSideHosts()
{
    const auto* socket = ExistingSocketWindow();
    return socket != nullptr && socket->isHost;
}

bool anyPegHighlighted(const MainWindow& w)
{
    for (int i = 0; i < 16; ++i)
        if (w.mPegs[i]->mObject3D->Shape > 0)
            return true;
    return false;
}

// I, J, K, L and space share one rate limit. A drop goes to the cursor's peg, once some peg is
// highlighted, and in a network game only on this side's turn.
// Within the quarter second the cursor keys are not asked about, so a tap made meanwhile acts as
// soon as the limit has passed: each tap of a cursor key moves the cursor one peg. A tap of the
// space bar made then is used up: one press, one ball, and only a held space bar drops again.
bool cursorAndDropByKeys(MainWindow& w)
{
    if (platform::Microseconds() - w.tt <= kKeyRepeatUs) {
        static_cast<void>(down(w, Qt::Key_Space));
        return false;
    }
    bool changed = false;
    const view::CursorKeys keys{down(w, Qt::Key_I), down(w, Qt::Key_J), down(w, Qt::Key_K), down(w, Qt::Key_L)};
    if (keys.any()) {
        w.tt = platform::Microseconds();
        w.PegIndex = view::MoveCursor(w.PegIndex, keys);
        w.updatepiece(w.PegIndex);
        changed = true;
    }
    if (!down(w, Qt::Key_Space) || w.ShowGameOver || view::NextGameRunning() || !anyPegHighlighted(w))
        return changed;
    if (w.players == 3 && w.PL != (thisSideHosts() ? 1 : 2))
        return changed;
    w.tt = platform::Microseconds();
    return w.PlayerDrop(w.PegIndex) || changed;
}

// The highlight follows the player to move after every drop.
bool refreshHighlight(MainWindow& w)
{
    if (w.startvar != 0)
        return false;
    w.startvar = 1;
    w.updatepiece(w.PegIndex);
    return true;
}

// A fly-by called by the arrow keys starts here and runs one step a tick until the birds park.
bool flyBirds(MainWindow& w)
{
    if (Module1::timeforbirds == 1) {
        Module1::timeforbirds = 2;
        view::birdsfly(w);
    }
    if (Module1::timeforbirds != 2)
        return false;
    if (view::StepBirds(w))
        Module1::timeforbirds = 0;
    return true;
}

}  // namespace

// The tick also runs while a long operation yields, to animate; the keys are not read then, and a
// key pressed meanwhile acts only if it is still held when the operation has ended.
void Window1::Timer1_Action()
{
    bool redraw = false;
    if (players == -1 || !isFront) {
        GameView()->ForgetKeyPresses();  // keys pressed while they do nothing are no moves later
    } else if (!platform::Yielding()) {
        redraw = zoomByKeys(*this);
        redraw = turnByKeys(*this) || redraw;
        redraw = cursorAndDropByKeys(*this) || redraw;
    }
    redraw = refreshHighlight(*this) || redraw;
    redraw = view::StepDragonfly(*dfly, fly, GameView()->Camera()->Position.Z) || redraw;
    redraw = flyBirds(*this) || redraw;
    if (!redraw)
        return;
    if (ShowGameOver)
        KeepGameOverAtFront();
    if (ShowTurnIndicator)
        DisplayTurnIndicator();
    Culling();
    GameView()->Update();
}
