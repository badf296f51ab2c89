#pragma once
// Full boards (owner of cell (w, l, h) at digit 16·h + 4·w + l) with known complete lines, and
// the peg whose top ball is placed last.
namespace full_boards {

// No complete line for either player; the last ball, player 1's on peg 0, completes none.
inline constexpr const char* kNoLines = "1121221112112112121212221122211122211221221111121221212122121222";
inline constexpr int kNoLinesLastPeg = 0;

// Player 1 has three complete lines, player 2 two; player 1's last ball on peg 0 completes one.
inline constexpr const char* kThreeToTwo = "1112221211111122121212211122211222121212222121121221112122111222";
inline constexpr int kThreeToTwoLastPeg = 0;

// Player 1 has two complete lines, player 2 one; player 2's last ball on peg 2 completes none.
inline constexpr const char* kTwoToOne = "1112221211212122122212212112111222111212221121121221112122111222";
inline constexpr int kTwoToOneLastPeg = 2;

}  // namespace full_boards
