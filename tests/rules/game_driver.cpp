/*
 * Drives whole games through the rules and checks their bookkeeping. BoardIsConsistent recomputes
 * each player's complete lines from the cells and compares them with the counts, scores and
 * game-over flag. SelfPlay lets the computer's rule chain move for both sides by mirroring the
 * board around player 1's moves. HumanMove drops on a random peg that still has room.
 */
#include "game_driver.h"

#include "board_arrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

bool BoardIsConsistent(const RecordingRules& g)
{
    bool ok = true;
    // Records a failure without stopping, so one call reports every broken rule, not just the
    // first.
    const auto check = [&ok](bool holds, const char* what) {
        if (!holds) {
            ADD_FAILURE() << what;
            ok = false;
        }
    };
    const int lines1 = static_cast<int>(CompleteLines(g, 1).size());
    const int lines2 = static_cast<int>(CompleteLines(g, 2).size());
    for (const std::string& fault : BoardArrayFaults(g))
        check(false, fault.c_str());
    // Rows are capped at the rows needed: with Quads2Win 3 and four complete lines, P1RowCount
    // must be 3.
    check(g.P1RowCount == std::min(lines1, g.Quads2Win), "player 1's rows differ from their lines");
    check(g.P2RowCount == std::min(lines2, g.Quads2Win), "player 2's rows differ from their lines");
    check(g.PlayerScore[1] == g.P1RowCount && g.PlayerScore[2] == g.P2RowCount, "a score figure is behind");
    check(g.ShowGameOver == (lines1 >= g.Quads2Win || lines2 >= g.Quads2Win || g.ballcount == 64),
          "the game ended when the rules say it goes on, or the reverse");
    check(!g.MoveInProgress(), "a move is still marked in progress");
    check(g.BadPegCount <= 16, "more than 16 rejections");
    return ok;
}

bool SelfPlay::Move()
{
    if (g_.ShowGameOver)
        return false;
    // Each move starts with an empty rejection list, so the bound of 16 rejections holds per move.
    g_.BadPegCount = 0;
    if (g_.PL == 2) {
        g_.Play4Computer(true);
        return true;
    }
    Mirror();
    g_.PL = 2;
    g_.Play4Computer(true);
    Mirror();
    // Play4Computer ran as player 2 on the mirrored board, and flipping maps its result back. For
    // example, a passed turn that left PL at 1 becomes 2, the real opponent; an ending move that
    // kept PL at 2 becomes 1, the real mover.
    g_.PL = 3 - g_.PL;
    return true;
}

// Swaps the players' colours everywhere the rules and the checks look.
void SelfPlay::Mirror()
{
    for (auto& cell : g_.BRD)
        if (cell != 0)
            cell = 3 - cell;
    for (auto& counts : g_.LPp)
        std::swap(counts[0], counts[1]);
    std::swap(g_.P1RowCount, g_.P2RowCount);
    std::swap(g_.PlayerScore[1], g_.PlayerScore[2]);
    for (int i = 0; i < g_.ballcount; ++i) {
        int& shape = g_.mBalls[static_cast<std::size_t>(i)]->mObject3D->Shape;
        // Shapes 0 and 1 are the two colours; gold, shape 2, is left as it is.
        if (shape < 2)
            shape = 1 - shape;
    }
    std::swap(g_.mRedWins->Visible, g_.mBlueWins->Visible);
}

bool HumanMove(RecordingRules& g, std::mt19937& rng)
{
    if (g.ShowGameOver)
        return false;
    std::vector<int> open;
    for (int peg = 0; peg < 16; ++peg)
        if (g.currenth[static_cast<std::size_t>(peg)] < 4)
            open.push_back(peg);
    const int peg = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)];
    EXPECT_TRUE(g.PlayerDrop(peg)) << "peg " << peg;
    return true;
}
