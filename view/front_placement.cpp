/*
 * Places the turn marker, score figures and outcome banner in front of the camera. Each placement
 * copies the camera's pose, then walks the object through alternating moves along its line of
 * sight and turns, so each step depends on the ones before. ShowTurnAndScores and
 * KeepOutcomeBannerAtFront read the game's state from GameRules and call these placements.
 */
#include "view/front_placement.h"

#include "platform/runtime.h"
#include "rules/game_rules.h"

namespace view {
namespace {

constexpr double kQuarterTurn = 1.57;  // radians, as the layout was tuned (not pi/2)
constexpr double kHalfTurn = 3.142;
constexpr double kAhead = 2.0;         // scene units in front of the eye
constexpr double kMarkerScale = 0.002;
constexpr double kFigureScale = 0.00005;

}  // namespace

void CopyCameraPose(const platform::Object3D& camera, platform::Element3D& target)
{
    target.Position = camera.Position;
    target.Orientation = camera.Orientation;
}

void PlaceTurnMarker(const platform::Object3D& camera, platform::Object3D& marker, int shape)
{
    CopyCameraPose(camera, marker);
    marker.Scale = kMarkerScale;
    marker.MoveForward(kAhead);
    marker.Pitch(-kQuarterTurn);
    marker.MoveForward(0.8);
    marker.Yaw(kQuarterTurn);
    marker.MoveForward(1.1);
    marker.Shape = shape;
    marker.Visible = true;
}

void PlaceScoreFigure(const platform::Object3D& camera, platform::Object3D& figure, int player, int score)
{
    // Player 1 swings a quarter turn one way and player 2 the other. The second yaw undoes the
    // first, so both figures end with the same pitched facing.
    const double side = (player == 1) ? kQuarterTurn : -kQuarterTurn;
    CopyCameraPose(camera, figure);
    figure.MoveForward(kAhead);
    figure.Scale = kFigureScale;
    figure.Pitch(-kQuarterTurn);
    figure.MoveForward(-0.8);
    figure.Yaw(side);
    figure.MoveForward(1.0);
    figure.Yaw(-side);
    figure.Shape = score;
    figure.Visible = true;
}

void PlaceBanner(const platform::Object3D& camera, platform::Object3D& banner)
{
    CopyCameraPose(camera, banner);
    banner.MoveForward(kAhead);
    banner.Pitch(-kQuarterTurn);
    banner.MoveForward(0.61);
    banner.Pitch(kQuarterTurn);
    banner.Yaw(kHalfTurn);
}

void ShowTurnAndScores(GameRules& g, const platform::Object3D& camera, bool& showTurnIndicator)
{
    if (g.ShowGameOver) {
        g.TurnIndicator->mObject3D->Visible = false;
        return;
    }
    // PL 1 shows shape 0 and PL 2 shows shape 1.
    PlaceTurnMarker(camera, *g.TurnIndicator->mObject3D, g.PL - 1);
    showTurnIndicator = true;
    // players is -1 at the title screen, where only the marker is placed.
    if (g.players == -1)
        return;
    for (int player = 1; player <= 2; ++player) {
        const auto i = static_cast<std::size_t>(player);
        PlaceScoreFigure(camera, *g.Scores[i]->mObject3D, player, g.PlayerScore[i]);
        platform::DoEvents();
    }
}

platform::Object3D& OutcomeBanner(const GameRules& g)
{
    if (g.TieGame)
        return *g.mGameOver3D;
    // Equal row counts without TieGame give the blue banner.
    return (g.P1RowCount > g.P2RowCount) ? *g.mRedWins : *g.mBlueWins;
}

void KeepOutcomeBannerAtFront(const GameRules& g, const platform::Object3D& camera)
{
    PlaceBanner(camera, OutcomeBanner(g));
}

}  // namespace view
