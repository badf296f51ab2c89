// Two small animations of the main window: the swoop that greets the first game of a run, and
// the menu bar that shows itself in full screen while the pointer is at the top of the screen.
#include "view/camera_moves.h"
#include "view/menu_bar_reveal.h"

#include "app/window1.h"
#include "platform/gui/system.h"
#include "platform/gui/timer.h"
#include "platform/view3d/zeph3dspace.h"

namespace {

constexpr int kSwoopCameraTicks = 10;
constexpr int kSwoopTicks = 15;            // ticks 11 to 15 turn the board
constexpr double kSwoopBoardTurn = 0.1;    // radians per tick

}  // namespace

void Window1::Timer5_Action()
{
    if (FirstGameCounter < kSwoopCameraTicks) {
        ++FirstGameCounter;
        view::SwoopStep(*GameView()->Camera());
    } else if (FirstGameCounter < kSwoopTicks) {
        ++FirstGameCounter;
        mBoardGroup->Yaw(kSwoopBoardTurn);
        mBoardGroup->Update();
    } else {
        Timer("Timer5")->SetMode(platform::Timer::ModeOff);
    }
    if (ShowTurnIndicator)
        DisplayTurnIndicator();
    GameView()->Update();
}

void Window1::Timer6_Action()
{
    const bool wanted = view::MenuBarWanted(platform::System::MouseY(), FullScreen());
    if (wanted != MenuBarVisible())
        SetMenuBarVisible(wanted);
}
