#pragma once
// The game's seventeen models. Sizes are in model units, chosen for the scale and place each
// object is given in the scene (noted beside each builder).
#include "metafile_writer.h"

#include <vector>

namespace makemodels {

// Game pieces (pieces.cpp): one part each, so their text can be recoloured.
std::vector<Part> Peg();                 // scale 0.015 at y 1.75: from the board to y ~4.8
std::vector<Part> Ball();                // scale 0.02: ~0.93 across, a hole for the peg
std::vector<Part> Numeral(int digit);    // scale 0.00005, 2 units ahead: ~0.3 tall with its tube

// Furniture (furniture.cpp).
std::vector<Part> Board();               // scale 0.45 at y 0.5: top at ~0.84
std::vector<Part> PicnicTable();         // scale 0.25 at y 0: top at ~0.45, feet at -7.75
std::vector<Part> SwingSet();            // scale 0.6 at y 0: feet at -7.75

// Scenery (scenery.cpp).
std::vector<Part> LeafyTree();           // scale 4 at y 2, scale 8 at y 10: base at -2.3
std::vector<Part> FirTree();
std::vector<Part> Clouds();              // scale 3 at the origin, pitched a quarter turn
std::vector<Part> Windmill();            // scale 2 at (0, -10, -120), yawed half a turn

// Creatures (creatures.cpp).
std::vector<Part> Bird();                // scale 1: about a unit across the wings
std::vector<Part> Dragonfly();           // scale 0.11, pitched -1.6: body along -Y
std::vector<Part> PointingHand();        // scale 0.3 at y 7: finger tip ~2 units lower

}  // namespace makemodels
