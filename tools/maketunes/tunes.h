#pragma once
#include "midi.h"

#include <string>

namespace maketunes {

// Each returns the file's bytes; every tune is about a minute and ends where it began.
std::string PicnicTune();    // 1: cheerful, C major, flute over guitar
std::string OpeningTune();   // 2: bright and stately, D major, horn, strings, harp, timpani
std::string ThinkingTune();  // 3: calm waltz, A minor, vibraphone over a warm pad
std::string PlayfulTune();   // 4: bouncy swing, F major, marimba, walking bass, brushes

}  // namespace maketunes
