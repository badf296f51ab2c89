// The main window's side of the objects that hang in front of the camera (turn marker, score
// figures, end-of-game banner) and of the gold balls of winning lines: each places or changes
// them through the helpers of front_placement and gilding, then redraws where the game expects.
#include "view/front_placement.h"
#include "view/gilding.h"

#include "app/window1.h"
#include "platform/view3d/zeph3dspace.h"

void Window1::DisplayTurnIndicator() { view::ShowTurnAndScores(*this, *GameView()->Camera(), ShowTurnIndicator); }

void Window1::KeepGameOverAtFront() { view::KeepOutcomeBannerAtFront(*this, *GameView()->Camera()); }

void Window1::TurnBallsGold()
{
    view::GildFlaggedLines(*this);
    GameView()->Update();
}

// Each state lasts one period: gold balls return to their saved colours, then the balls of the
// winning lines turn gold again.
void Window1::Timer4_Action()
{
    view::BlinkWinningBalls(*this);
    GameView()->Update();
}
