#pragma once
// The board and scene part of the reset between games, without Qt. The main window's NextGame
// calls it, then redraws and, in a connected network game, runs the end-of-game handshake.
class GameRules;

namespace view {

// Parks and hides every ball (shapes i mod 2), clears the board arrays and counts, makes every
// peg plain, parks the hand, then — around the two runs of the game's DisplayTurnIndicator —
// sets the opener against the computer, ends the end-of-game display and hides the banners.
// Yields after every pass of its clearing loops; the move is marked in progress throughout, so
// no drop lands on a half-cleared board.
void ResetForNextGame(GameRules& g, bool& showTurnIndicator);

}  // namespace view
