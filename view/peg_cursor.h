#pragma once
// The keyboard's peg cursor. Pegs are numbered 4 * row + column (0 to 15); row 0 is the far side
// of the board from the home camera, column 0 its left. Every move wraps, so that holding one key
// visits all sixteen pegs.
#include <cstdint>

namespace view {

std::int32_t CursorAway(std::int32_t peg);   // I: one row away, wrapping into the next column
std::int32_t CursorLeft(std::int32_t peg);   // J
std::int32_t CursorNearer(std::int32_t peg); // K: the reverse of CursorAway
std::int32_t CursorRight(std::int32_t peg);  // L

// The cursor keys held in one tick; each acts on the result of the one before, in this order.
struct CursorKeys {
    bool away = false;
    bool left = false;
    bool nearer = false;
    bool right = false;

    bool any() const { return away || left || nearer || right; }
};
std::int32_t MoveCursor(std::int32_t peg, CursorKeys keys);

}  // namespace view
