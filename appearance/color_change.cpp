/*
 * Gathers the main window's balls, pegs, turn indicator, scores, view objects and board group into
 * a ColouredObjects, together with callbacks that redraw the turn indicator and update the view,
 * and passes it to RebuildColouredObjects. ReportColouringFault then warns only when the last
 * rebuild was incomplete.
 */
#include "appearance/color_change.h"

#include "app/window1.h"
#include "appearance/coloured_objects.h"
#include "platform/gui/message_box.h"
#include "platform/view3d/zeph3dspace.h"

namespace Module1 {

void DoColorChange(Color c1, Color c2, Color c3)
{
    if (!Window1Exists())
        return;
    class Window1* w = Window1();
    platform::Zeph3DSpace* view = w->GameView();
    if (!view || !view->Objects() || !w->mBoardGroup)
        return;
    const ColouredObjects scene{w->mBalls,
                                w->mPegs,
                                w->TurnIndicator,
                                w->Scores,
                                *view->Objects(),
                                *w->mBoardGroup,
                                [w] { w->DisplayTurnIndicator(); },
                                [view] { view->Update(); }};
    RebuildColouredObjects(scene, c1, c2, c3);
}

}  // namespace Module1

void ReportColouringFault(bool& told)
{
    // Nothing is shown while told is set or the last rebuild completed, so one flag gives at most
    // one message.
    if (told || LastRebuildComplete())
        return;
    told = true;
    platform::MsgBox("Some pieces could not take the new colors and keep their own.");
}
