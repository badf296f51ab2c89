/*
 * Checks how the rules credit rows, end a game and pass the turn. It covers PlayerDrop and
 * Check4GameWon on boards laid out with Put and FillAllBut, and the score spin and gold flash
 * timed against the fixture's clock. It also covers Check4GameWon(false) as a query that must
 * leave everything visible alone, and NextTurn with two players or against the computer.
 */
#include "full_boards.h"
#include "rules_fixture.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<int> Flagged(const std::array<bool, 76>& flags)
{
    std::vector<int> lines;
    for (int L = 0; L < 76; ++L)
        if (flags[static_cast<std::size_t>(L)])
            lines.push_back(L);
    return lines;
}

class RowTest : public RulesTest {
protected:
    RowTest()
    {
        g.players = 2;
        // The spin waits on the clock; with the ticks moving on each yield those waits end, and
        // the tick count can be pinned.
        runtime.clockMovesOnYield = true;
    }
    // Player 1 lacks only the bottom of peg 0 in line 0 (along w) and line 40 (along l).
    void TwoLinesWaitingOnPegZero() { g.Put(1, {1, 2, 3, 4, 8, 12}); }
    // The rules clear myWins after gilding; gildedFlags keeps the copy that was shown.
    bool NoFlagLeft() const { return std::none_of(g.myWins.begin(), g.myWins.end(), [](bool f) { return f; }); }
};

TEST_F(RowTest, WithOneRowNeededTheFirstLineEndsTheGameAndOnlyTheLowerOfTwoIsFlagged)
{
    g.Quads2Win = 1;
    TwoLinesWaitingOnPegZero();
    ASSERT_TRUE(g.PlayerDrop(0));
    EXPECT_TRUE(g.ShowGameOver);
    EXPECT_EQ(g.P1RowCount, 1);
    EXPECT_EQ(g.PlayerScore[1], 1);
    EXPECT_EQ(g.PL, 1) << "the move that ends a game does not pass the turn";
    ASSERT_EQ(g.gildedFlags.size(), 1u);
    EXPECT_EQ(Flagged(g.gildedFlags[0]), (std::vector<int>{0}));
    EXPECT_TRUE(NoFlagLeft());
}

TEST_F(RowTest, TwoLinesAtOnceCreditTwoRowsFlashBothAndPassTheTurn)
{
    g.Quads2Win = 3;
    TwoLinesWaitingOnPegZero();
    ASSERT_TRUE(g.PlayerDrop(0));
    EXPECT_FALSE(g.ShowGameOver);
    EXPECT_EQ(g.P1RowCount, 2);
    EXPECT_EQ(g.PlayerScore[1], 2);
    EXPECT_EQ(g.PL, 2);
    ASSERT_EQ(g.gildedFlags.size(), 1u);
    EXPECT_EQ(Flagged(g.gildedFlags[0]), (std::vector<int>{0, 40}));
    // The flash reverts the shapes once the spin ends, so no ball of player 1 stays gold.
    for (int i = 0; i < g.ballcount; ++i)
        EXPECT_EQ(g.mBalls[static_cast<std::size_t>(i)]->mObject3D->Shape, 0) << "ball " << i << " keeps gold";
    EXPECT_TRUE(NoFlagLeft());
}

TEST_F(RowTest, WithARowCreditedTwoMoreLinesEndTheGameCountingInLineOrder)
{
    g.Quads2Win = 3;
    TwoLinesWaitingOnPegZero();
    g.Put(1, {13, 14, 15});  // line 30: the bottoms of pegs 12 to 15
    g.P1RowCount = 1;
    ASSERT_TRUE(g.PlayerDrop(0));
    EXPECT_TRUE(g.ShowGameOver);
    EXPECT_EQ(g.P1RowCount, 3);
    ASSERT_EQ(g.gildedFlags.size(), 1u);
    EXPECT_EQ(Flagged(g.gildedFlags[0]), (std::vector<int>{0, 30, 40}));
}

TEST_F(RowTest, ANewRowSpinsTheScoreOncePerTickForTwoSecondsThenRestoresTheBalls)
{
    g.Quads2Win = 3;
    g.Put(1, {0, 1, 2, 3});
    g.Put(2, {4});
    // Shape 1 on ball 4 gives the restore step a second colour to put back.
    g.mBalls[4]->mObject3D->Shape = 1;
    const auto redrawsBefore = g.redrawBallHeights.size();
    const auto startTick = runtime.ticks;
    const platform::Quaternion untouched = g.Scores[1]->mObject3D->Orientation;

    // Return code 2 is a new row that does not end the game; the query test below pins codes 0 and
    // 1.
    EXPECT_EQ(g.Check4GameWon(true), 2);

    // One redraw for the score, one for the gold, 120 spin steps, one for the restored shapes.
    EXPECT_EQ(g.redrawBallHeights.size() - redrawsBefore, 123u);
    EXPECT_EQ(runtime.ticks - startTick, 121);
    platform::Object3D expected;
    // Each of the 120 spin steps rolls the score by 0.4, so the expected orientation is 120 such
    // rolls of a fresh Object3D.
    for (int i = 0; i < 120; ++i)
        expected.Roll(0.4);
    const auto& spun = g.Scores[1]->mObject3D->Orientation;
    EXPECT_NEAR(spun.W, expected.Orientation.W, 1e-9);
    EXPECT_NEAR(spun.Z, expected.Orientation.Z, 1e-9);
    EXPECT_FALSE(spun == untouched);
    // oBallColor holds each ball's shape from before the gold flash, and the shapes are put back
    // from it.
    EXPECT_EQ(g.oBallColor[0], 0);
    EXPECT_EQ(g.oBallColor[4], 1);
    EXPECT_EQ(g.mBalls[0]->mObject3D->Shape, 0);
    EXPECT_EQ(g.mBalls[4]->mObject3D->Shape, 1);
    EXPECT_TRUE(g.mBalls[0]->isGold) << "the gold marks stay until the next gilding";
}

TEST_F(RowTest, ABallThatCompletesNoLineChangesNoCountOrScore)
{
    g.Put(1, {0, 1, 5});
    EXPECT_EQ(g.Check4GameWon(true), 0);
    EXPECT_EQ(g.P1RowCount, 0);
    EXPECT_EQ(g.PlayerScore[1], 0);
    EXPECT_TRUE(g.gildedFlags.empty());
    EXPECT_EQ(g.turnIndicatorRuns, 0);
}

struct FullBoardRow {
    const char* name;
    const char* digits;
    int lastPeg;
    int mover;
    // Credits are set by hand, since FillAllBut drops its balls with no row test.
    int p1Before, p2Before;  // rows credited before the last ball
    int p1After, p2After;
    bool tie;
};

TEST_F(RowTest, TheLastBallEndsTheGameAndTheRowCountsDecide)
{
    const FullBoardRow rows[] = {
        {"0 : 0 is a tie", full_boards::kNoLines, full_boards::kNoLinesLastPeg, 1, 0, 0, 0, 0, true},
        {"a third line on the last ball wins 3 : 2", full_boards::kThreeToTwo, full_boards::kThreeToTwoLastPeg, 1, 2,
         2, 3, 2, false},
        {"won by the player who did not move last", full_boards::kTwoToOne, full_boards::kTwoToOneLastPeg, 2, 2, 1, 2,
         1, false},
    };
    for (const auto& row : rows) {
        RecordingRules game;
        game.players = 2;
        game.Quads2Win = 4;
        game.FillAllBut(row.digits, row.lastPeg);
        game.P1RowCount = row.p1Before;
        game.P2RowCount = row.p2Before;
        game.PL = row.mover;
        ASSERT_TRUE(game.PlayerDrop(row.lastPeg)) << row.name;
        EXPECT_EQ(game.ballcount, 64) << row.name;
        EXPECT_TRUE(game.ShowGameOver) << row.name;
        EXPECT_EQ(game.TieGame, row.tie) << row.name;
        EXPECT_EQ(game.P1RowCount, row.p1After) << row.name;
        EXPECT_EQ(game.P2RowCount, row.p2After) << row.name;
        // The game-ending drop leaves PL with the mover, even when the other player wins.
        EXPECT_EQ(game.PL, row.mover) << row.name;
        if (row.tie) {
            EXPECT_TRUE(game.gildedFlags.empty()) << row.name;
        } else {
            ASSERT_EQ(game.gildedFlags.size(), 1u) << row.name;
            const int winner = row.p1After > row.p2After ? 1 : 2;
            // Only the winner's complete lines are flashed, for example all three of player 1's
            // lines at 3 : 2.
            EXPECT_EQ(Flagged(game.gildedFlags[0]), CompleteLines(game, winner)) << row.name;
        }
    }
}

TEST_F(RowTest, TheQueryAnswersLikeTheTestAndChangesNothingVisible)
{
    struct QueryRow {
        const char* name;
        int quads;
        int credited;
        int expected;
    };
    const QueryRow rows[] = {{"no line yet", 3, 2, 0}, {"a new row", 3, 0, 2}, {"the win", 2, 0, 1}};
    for (const auto& row : rows) {
        RecordingRules game;
        game.players = 2;
        game.Quads2Win = row.quads;
        game.Put(1, {1, 2, 3, 4, 8, 12, 0});
        game.P1RowCount = row.credited;
        const auto shapes = [&] {
            std::vector<int> s;
            for (int i = 0; i < 64; ++i)
                s.push_back(game.mBalls[static_cast<std::size_t>(i)]->mObject3D->Shape);
            return s;
        };
        const auto shapesBefore = shapes();
        const auto redraws = game.redrawBallHeights.size();
        EXPECT_EQ(game.Check4GameWon(false), row.expected) << row.name;
        EXPECT_EQ(game.P1RowCount, row.credited) << row.name;
        EXPECT_EQ(game.PlayerScore[1], 0) << row.name;
        EXPECT_EQ(shapes(), shapesBefore) << row.name;
        EXPECT_EQ(game.redrawBallHeights.size(), redraws) << row.name;
        EXPECT_FALSE(game.ShowGameOver) << row.name;
        EXPECT_TRUE(std::none_of(game.myWins.begin(), game.myWins.end(), [](bool f) { return f; })) << row.name;
    }
}

TEST_F(RowTest, PassingTheTurnBetweenTwoPlayersOnlySwapsThePlayer)
{
    g.PL = 2;
    g.NextTurn();
    EXPECT_EQ(g.PL, 1);
    EXPECT_EQ(g.turnIndicatorRuns, 1);
    EXPECT_EQ(g.ballcount, 0);
}

TEST_F(RowTest, PassingTheTurnToTheComputerReturnsAfterItsBall)
{
    g.players = 1;
    g.df = 1;
    g.Put(1, {5});
    g.BadPegCount = 7;
    g.NextTurn();
    // Against the computer, NextTurn plays its ball at once: one Put plus one computer ball make
    // 2, and the indicator runs twice.
    EXPECT_EQ(g.ballcount, 2);
    EXPECT_EQ(g.PL, 1);
    // The stale rejection count of 7 is cleared by the computer's turn.
    EXPECT_EQ(g.BadPegCount, 0);
    EXPECT_EQ(g.turnIndicatorRuns, 2);
}

}  // namespace
