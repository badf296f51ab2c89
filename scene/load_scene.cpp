#include "scene/scene_build.h"

namespace {

void HideTurnMarker(SceneTarget& t)
{
    t.ShowTurnIndicator = false;
    t.rules.TurnIndicator->mObject3D->Visible = false;
}

}  // namespace

void ColourAndFinish(SceneTarget& t, SceneHost& host)
{
    HideTurnMarker(t);
    // Gilded balls start yellow; the stored winner colour applies from the first colour change.
    host.DoColorChange(Module1::ccolor[1], Module1::ccolor[2], RGB(255, 255, 0));
    // The recolouring ends by showing the rebuilt marker; no game runs yet.
    HideTurnMarker(t);
    host.SetProgress(100);
    t.mBoardGroup->UpdateBounds();
}

void LoadScene(SceneTarget& t, SceneHost& host)
{
    t.forcequit = false;
    BuildBoardTableAndPegs(t, host);
    BuildScenery(t, host);
    BuildBalls(t, host);
    ParkBalls(t, host);
    BuildMarkersAndFliers(t, host);
    LoadMusic(t, host);
    ColourAndFinish(t, host);
}
