#pragma once
#include "recording_rules.h"

// Lets the computer (player 2) choose and play one move at `level`, as NextTurn starts it, and
// returns the peg it played, or -1.
inline int ComputerMove(RecordingRules& g, int level)
{
    g.players = 1;
    g.df = level;
    g.PL = 2;
    g.BadPegCount = 0;
    const auto before = g.currenth;
    g.Play4Computer(true);
    return g.NewBallPeg(before);
}
