#pragma once
// The objects that hang in front of the camera: the turn marker, the two score figures and the
// end-of-game banner. Each placement starts from a copy of the camera's pose and is a snapshot:
// whatever moves the camera places them again. No Qt: the main window's methods bridge to these.
#include "platform/scenegraph/object3d.h"

class GameRules;

namespace view {

// The camera's position and orientation onto `target`; scale and visibility stay.
void CopyCameraPose(const platform::Object3D& camera, platform::Element3D& target);

// Near a top corner of the view (scale 0.002), showing `shape`, visible.
void PlaceTurnMarker(const platform::Object3D& camera, platform::Object3D& marker, int shape);

// Along the opposite edge (scale 0.00005): player 1's figure on the marker's side, player 2's on
// the other, showing `score` (0 to 4), visible.
void PlaceScoreFigure(const platform::Object3D& camera, platform::Object3D& figure, int player, int score);

// Centred across the view on the marker's side of the line of sight, turned back toward the eye.
// Neither shows nor hides it.
void PlaceBanner(const platform::Object3D& camera, platform::Object3D& banner);

// The turn marker and score figures as the game stands: only hides the marker during the
// end-of-game display; otherwise places the marker for PL and sets `showTurnIndicator`, and in a
// game mode places both figures, yielding to the event loop after each. Does not redraw.
void ShowTurnAndScores(GameRules& g, const platform::Object3D& camera, bool& showTurnIndicator);

// The banner of the game's outcome: the game-over one after a tie, else the one of the player
// with more rows.
platform::Object3D& OutcomeBanner(const GameRules& g);

// Places the outcome banner in front of the camera.
void KeepOutcomeBannerAtFront(const GameRules& g, const platform::Object3D& camera);

}  // namespace view
