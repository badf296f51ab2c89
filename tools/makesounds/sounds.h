#pragma once
#include "synth.h"

namespace makesounds {

Samples Click();     // a ball landing on its peg: a short wooden knock and a small bounce
Samples Applause();  // a crowd clapping, ~2.6 s
Samples Laugh();     // "ha-ha-ha", falling in pitch, ~1.7 s
Samples Birds();     // two birds chirping and trilling, ~2.8 s

}  // namespace makesounds
