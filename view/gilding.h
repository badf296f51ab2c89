#pragma once
// Gold balls of winning lines and the winner blink, on the rules' fields only (no Qt, no redraw:
// the main window redraws after each).
class GameRules;

namespace view {

// Clears every ball's gold mark, then gives every ball on a line flagged in myWins the gold shape
// and the mark. Uses wp, lp and hp as scratch for the cell it examines. Shapes of balls on no
// flagged line are left as they are.
void GildFlaggedLines(GameRules& g);

// One blink step: while any ball shows gold, every ball takes its shape saved in oBallColor;
// otherwise every marked ball shows gold.
void BlinkWinningBalls(GameRules& g);

}  // namespace view
