// The objects that hang in front of the camera: the turn marker, the two score figures and the
// end-of-game banner, placed from a copy of the camera's pose; and the gilding and blinking of
// winning balls. Placements are snapshots: whatever moves the camera places them again.
#include "app/window1.h"
#include "platform/gui/timer.h"
#include "platform/view3d/zeph3dspace.h"

namespace {

constexpr double kQuarterTurn = 1.57;  // radians, as the layout was tuned
constexpr double kHalfTurn = 3.142;
constexpr double kAhead = 2.0;         // scene units in front of the eye
constexpr double kMarkerScale = 0.002;
constexpr double kFigureScale = 0.00005;
constexpr int kGoldShape = 2;

void copyCameraPose(platform::Element3D& obj, const platform::Element3D& camera)
{
    obj.Position = camera.Position;
    obj.Orientation = camera.Orientation;
}

// Near the top corner of the view on the camera's left.
void placeMarker(platform::Element3D& marker, const platform::Element3D& camera)
{
    copyCameraPose(marker, camera);
    marker.Scale = kMarkerScale;
    marker.MoveForward(kAhead);
    marker.Pitch(-kQuarterTurn);
    marker.MoveForward(0.8);
    marker.Yaw(kQuarterTurn);
    marker.MoveForward(1.1);
}

// Along the bottom edge: player 1's figure on the marker's side, player 2's on the other.
void placeFigure(platform::Element3D& figure, const platform::Element3D& camera, int player)
{
    const double side = player == 1 ? kQuarterTurn : -kQuarterTurn;
    copyCameraPose(figure, camera);
    figure.MoveForward(kAhead);
    figure.Scale = kFigureScale;
    figure.Pitch(-kQuarterTurn);
    figure.MoveForward(-0.8);
    figure.Yaw(side);
    figure.MoveForward(1.0);
    figure.Yaw(-side);
}

// Centred across the view, above the line of sight, turned back toward the eye.
void placeBanner(platform::Element3D& banner, const platform::Element3D& camera)
{
    copyCameraPose(banner, camera);
    banner.MoveForward(kAhead);
    banner.Pitch(-kQuarterTurn);
    banner.MoveForward(0.61);
    banner.Pitch(kQuarterTurn);
    banner.Yaw(kHalfTurn);
}

bool anyBallGold(const GameRules& g)
{
    for (int i = 0; i < 64; ++i)
        if (g.mBalls[i]->mObject3D->Shape == kGoldShape)
            return true;
    return false;
}

}  // namespace

void Window1::DisplayTurnIndicator()
{
    auto& marker = *TurnIndicator->mObject3D;
    if (ShowGameOver) {
        marker.Visible = false;
        return;
    }
    const auto& camera = *GameView()->Camera();
    placeMarker(marker, camera);
    marker.Shape = PL - 1;
    marker.Visible = true;
    ShowTurnIndicator = true;
    if (players == -1)
        return;
    for (int player = 1; player <= 2; ++player) {
        auto& figure = *Scores[static_cast<std::size_t>(player)]->mObject3D;
        placeFigure(figure, camera, player);
        figure.Shape = PlayerScore[static_cast<std::size_t>(player)];
        figure.Visible = true;
    }
}

void Window1::KeepGameOverAtFront()
{
    platform::Object3D* banner = mBlueWins.get();
    if (TieGame)
        banner = mGameOver3D.get();
    else if (P1RowCount > P2RowCount)
        banner = mRedWins.get();
    placeBanner(*banner, *GameView()->Camera());
}

void Window1::TurnBallsGold()
{
    for (int i = 0; i < 64; ++i)
        mBalls[i]->isGold = false;
    for (int line = 0; line < 76; ++line) {
        if (!myWins[static_cast<std::size_t>(line)])
            continue;
        for (int k = 0; k < 4; ++k) {
            const auto& cells = LM[static_cast<std::size_t>(line)];
            wp = cells[static_cast<std::size_t>(3 * k)];
            lp = cells[static_cast<std::size_t>(3 * k + 1)];
            hp = cells[static_cast<std::size_t>(3 * k + 2)];
            for (int i = 0; i < 64; ++i) {
                auto& ball = *mBalls[i];
                if (ball.myPost == 4 * lp + wp && ball.myHeight == hp) {
                    ball.mObject3D->Shape = kGoldShape;
                    ball.isGold = true;
                }
            }
        }
    }
    GameView()->Update();
}

// Each state lasts one period: gold balls return to their saved colours, then the balls of the
// winning lines turn gold again.
void Window1::Timer4_Action()
{
    const bool restore = anyBallGold(*this);
    for (int i = 0; i < 64; ++i) {
        auto& ball = *mBalls[i];
        if (restore)
            ball.mObject3D->Shape = oBallColor[static_cast<std::size_t>(i)];
        else if (ball.isGold)
            ball.mObject3D->Shape = kGoldShape;
    }
    GameView()->Update();
}
