#pragma once
// The construction of the whole 3D scene at start, as one straight sequence of steps. Each loop
// hands control to the event loop once per pass (platform::DoEvents) so the loading window keeps
// painting; the progress bar runs 5, 10, 15, 20, 25, 35, 38, 40, 45, 50, 55, 60, 65, 70, 75, 80,
// 90, 94, 98, 100. Nothing is caught here: a failure passes to the caller.
#include "scene/scene_host.h"

// Every step below, in order; sets forcequit when the first music track is missing.
void LoadScene(SceneTarget& t, SceneHost& host);

// The two handle groups, the board, the picnic table, the extra tables and the 16 pegs (to 20).
void BuildBoardTableAndPegs(SceneTarget& t, SceneHost& host);
// The 20 scenery objects, clouds, windmill, ground and title picture (to 38).
void BuildScenery(SceneTarget& t, SceneHost& host);
// The 64 balls, three shapes each, then parked hidden above the board (to 55).
void BuildBalls(SceneTarget& t, SceneHost& host);
void ParkBalls(SceneTarget& t, SceneHost& host);
// Turn marker, hand, birds, dragonfly, score figures and banners (to 94).
void BuildMarkersAndFliers(SceneTarget& t, SceneHost& host);
// The four music tracks, or the message and forcequit when "1.mid" is missing (98).
void LoadMusic(SceneTarget& t, SceneHost& host);
// The first colouring with yellow gilding, the turn marker hidden again, the board group's bounds
// (100).
void ColourAndFinish(SceneTarget& t, SceneHost& host);

// Adds e to the view and, when given, to one handle group.
void AddToScene(SceneTarget& t, const std::shared_ptr<platform::Element3D>& e,
                platform::Group3D* group = nullptr);
