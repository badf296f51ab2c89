#include "view/peg_cursor.h"

namespace view {

// Stepping by 4 and wrapping by 15 walks the columns in turn; the one landing that would repeat
// a peg (11 going away, 4 coming nearer) is sent to the corner that closes the cycle.
std::int32_t CursorAway(std::int32_t peg)
{
    peg -= 4;
    if (peg < 0) {
        peg += 15;
        if (peg == 11)
            peg = 15;
    }
    return peg;
}

std::int32_t CursorNearer(std::int32_t peg)
{
    peg += 4;
    if (peg > 15) {
        peg -= 15;
        if (peg == 4)
            peg = 0;
    }
    return peg;
}

std::int32_t CursorLeft(std::int32_t peg) { return peg - 1 < 0 ? 15 : peg - 1; }

std::int32_t CursorRight(std::int32_t peg) { return peg + 1 > 15 ? 0 : peg + 1; }

std::int32_t MoveCursor(std::int32_t peg, CursorKeys keys)
{
    if (keys.away)
        peg = CursorAway(peg);
    if (keys.left)
        peg = CursorLeft(peg);
    if (keys.nearer)
        peg = CursorNearer(peg);
    if (keys.right)
        peg = CursorRight(peg);
    return peg;
}

}  // namespace view
