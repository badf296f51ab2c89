#pragma once
// Nearly full boards (owner of cell (w, l, h) at digit 16·h + 4·w + l, 0 for empty) with no
// complete line and the computer to move, on which player 1 has a three waiting over every peg that
// is not full while neither player has a three it could complete now: whatever the computer plays,
// player 1 can make a row on top of it, so the look-ahead rejects every candidate.
namespace dangerous_boards {

// Pegs 9 and 10 are open. The computer has a two with both empty cells playable (a diagonal
// through pegs 9 and 10, the later cell on peg 10) and a two with one cell playable (on peg 9)
// and the other waiting over peg 10.
inline constexpr const char* kTwoWithTwoPlayableCells =
    "2212122111121222211212221201112112212102110221212122110122011211";

// Pegs 10 and 14 are open. The computer's only two with a playable cell has it on peg 10, and
// its other empty cell, on peg 14, is not yet playable.
inline constexpr const char* kTwoWithOnePlayableCell =
    "2121122221122122221121211220121211122111120021222111121212001211";

// Pegs 11 (empty) and 14 are open. The computer has no two to extend.
inline constexpr const char* kNoLineToExtend =
    "1121121121122201112222111210120112111212221021022122212122201201";

}  // namespace dangerous_boards
