#pragma once
// The rebuild of the main window's coloured objects (see appearance/coloured_objects.h).
#include "appearance/module1.h"

namespace Module1 {

// Rebuilds the 64 balls, the turn marker, the 16 pegs and the two score figures of the main
// window in c1 (player 1), c2 (player 2) and c3 (gold balls), then redraws its 3D view.
// Does nothing before the main window and its scene exist.
void DoColorChange(Color c1, Color c2, Color c3);

}  // namespace Module1

// After a rebuild: tells the player once per window when a model could not take its colour;
// `told` remembers that it was said.
void ReportColouringFault(bool& told);
