/*
 * Drives the computer's choice of move, mostly through ComputerMove, which sets up a one-player
 * game at a level and returns the peg played. Line400, Line410 and Line430 are also called
 * directly with their flag. Boards are built with Put. Random draws come from the fixture's
 * runtime or a per-row FakeRuntime installed with ScopedRuntime, whose queued (w, l) pairs and
 * rndCalls counter fix and count the draws. Pegs are numbered 4·l + w throughout.
 */
#include "computer_test_support.h"
#include "rules_fixture.h"

#include <vector>

namespace {

class ComputerChainTest : public RulesTest {
protected:
    ComputerChainTest() { g.Quads2Win = 3; }
};

// Each level gets a fresh game. Completing the computer's own three at peg 7 must win over
// blocking player 1's three at peg 11, and it scores the computer a row.
TEST_F(ComputerChainTest, FromLevelThreeItCompletesItsOwnThreeBeforeBlocking)
{
    for (int level = 3; level <= 8; ++level) {
        RecordingRules game;
        game.Quads2Win = 3;
        game.Put(2, {4, 5, 6});   // line 10, fourth cell on peg 7
        game.Put(1, {8, 9, 10});  // line 20, fourth cell on peg 11
        EXPECT_EQ(ComputerMove(game, level), 7) << "level " << level;
        EXPECT_EQ(game.P2RowCount, 1) << "level " << level;
    }
}

// Level 3 blocks at peg 11 when that cell is playable. In the second board player 1's three sits
// on level 1 of pegs 0–2 over an empty peg 3, so Line400(true) plays nothing and the six balls
// placed by Put stay six.
TEST_F(ComputerChainTest, ItBlocksAThreeOnlyWhenTheFourthCellIsPlayable)
{
    g.Put(1, {8, 9, 10});
    EXPECT_EQ(ComputerMove(g, 3), 11);

    RecordingRules raised;
    raised.Put(2, {0});
    raised.Put(1, {1});
    raised.Put(2, {2});
    raised.Put(1, {0, 1, 2});  // three on level 1 over an empty bottom at peg 3
    raised.df = 3;
    raised.PL = 2;
    raised.p = 1;
    // Line400 is called directly, so the fields ComputerMove would set are set by hand.
    EXPECT_FALSE(raised.Line400(true));
    EXPECT_EQ(raised.ballcount, 6);
}

TEST_F(ComputerChainTest, OfTwoOwnThreesTheLowerLineIsCompleted)
{
    g.Put(2, {8, 9, 10, 4, 5, 6});  // lines 20 and 10
    EXPECT_EQ(ComputerMove(g, 5), 7);
}

TEST_F(ComputerChainTest, ALineHoldingAnOpponentsBallNeverQualifiesForTwos)
{
    g.Put(2, {0, 1});
    g.Put(1, {2});
    g.df = 5;
    g.PL = 2;
    g.p = 1;
    EXPECT_FALSE(g.Line410(true));
    EXPECT_FALSE(g.Line430(true));
    EXPECT_EQ(g.ballcount, 3);
}

TEST_F(ComputerChainTest, ASpoiledLineDoesNotHideALaterOneThatQualifies)
{
    g.Put(2, {0, 1});
    g.Put(1, {2});         // line 0: two of the computer's, one of player 1's, peg 3 playable
    g.Put(1, {4, 5, 6});
    g.Put(2, {4, 5});      // line 11: (2,1,1) playable, (3,1,1) over an empty peg 7
    g.df = 4;
    g.PL = 2;
    g.p = 1;
    EXPECT_TRUE(g.Line430(true));
    EXPECT_EQ(g.currenth[6], 2);
}

TEST_F(ComputerChainTest, ATwoIsExtendedIntoItsLastPlayableCell)
{
    g.Put(2, {0, 2});  // line 0 with playable second and fourth cells
    EXPECT_EQ(ComputerMove(g, 2), 3);
}

TEST_F(ComputerChainTest, ATwoWithOneCellNotYetPlayableIsExtendedIntoThePlayableOne)
{
    g.Put(1, {0});
    g.Put(2, {1});
    g.Put(1, {2});
    g.Put(2, {0, 1});  // line 1: two of the computer's, (2,0,1) playable, (3,0,1) over nothing
    EXPECT_EQ(ComputerMove(g, 4), 2);
    EXPECT_EQ(g.currenth[2], 2);
}

TEST_F(ComputerChainTest, LevelTwoExtendsItsTwosButNeverCompletesItsThree)
{
    g.Put(2, {4, 5, 6, 0});  // three in line 10; two in line 40 (pegs 0 and 4)
    EXPECT_EQ(ComputerMove(g, 2), 12);
}

TEST_F(ComputerChainTest, LevelOnePlaysTheFirstDrawnPegThatIsNotFull)
{
    g.Put(1, {5, 5, 5, 5});
    // (1,1) is peg 5, which is full, so it is rejected. (2,3) is peg 14. Two draws at two calls
    // each give rndCalls = 4.
    runtime.QueuePeg(1, 1);  // peg 5, full
    runtime.QueuePeg(2, 3);  // peg 14
    EXPECT_EQ(ComputerMove(g, 1), 14);
    EXPECT_EQ(runtime.rndCalls, 4);
}

// Only peg 9 has room. Each queued (0,0) draw names full peg 0: 1500 misses at two calls each make
// 3000 calls and rc = 1500 before peg 9 is played.
TEST_F(ComputerChainTest, AfterFifteenHundredMissedDrawsTheFallbackPegIsPlayed)
{
    for (int peg = 0; peg < 16; ++peg)
        if (peg != 9)
            g.Put(1 + peg % 2, {peg, peg, peg, peg});
    for (int i = 0; i < 1500; ++i)
        runtime.QueuePeg(0, 0);
    EXPECT_EQ(ComputerMove(g, 1), 9);
    EXPECT_EQ(runtime.rndCalls, 3000);
    EXPECT_EQ(g.rc, 1500);
}

struct EmptyBoardRow {
    int level;
    std::vector<std::pair<int, int>> draws;  // (w, l)
    int peg;
};

TEST_F(ComputerChainTest, OnAnEmptyBoardTheLevelChoosesTheKindOfPeg)
{
    // Level 8 rejects peg 5 and peg 2 and takes corner peg 3. Level 7 rejects inner peg 5 and
    // takes outer peg 8. Level 6 rejects peg 10 and takes peg 15. Levels 5 and 1 take the first
    // draw.
    const EmptyBoardRow rows[] = {
        {8, {{1, 1}, {2, 0}, {3, 0}}, 3},   // corners only
        {7, {{1, 1}, {0, 2}}, 8},           // outer pegs
        {6, {{2, 2}, {3, 3}}, 15},
        {5, {{2, 1}}, 6},                   // any peg
        {1, {{1, 2}}, 9},
    };
    for (const auto& row : rows) {
        RecordingRules game;
        FakeRuntime scripted;
        // The scripted runtime replaces the fixture's only for this row's scope.
        platform::ScopedRuntime use(scripted);
        for (auto [w, l] : row.draws)
            scripted.QueuePeg(w, l);
        EXPECT_EQ(ComputerMove(game, row.level), row.peg) << "level " << row.level;
    }
}

TEST_F(ComputerChainTest, ALevelOutsideOneToEightPlaysTheFirstOpenPegColumnByColumn)
{
    // With pegs 0 and 4 full, the scan up column w = 0 (pegs 0, 4, 8, 12) stops at peg 8 without
    // drawing.
    for (int level : {0, 9}) {
        RecordingRules game;
        game.Put(1, {0, 0, 0, 0, 4, 4, 4, 4});
        EXPECT_EQ(ComputerMove(game, level), 8) << level;
        EXPECT_EQ(runtime.rndCalls, 0);
    }
}

TEST_F(ComputerChainTest, ABlockingCellOnAListedPegIsPassedOver)
{
    g.Put(1, {8, 9, 10});
    g.df = 7;
    g.PL = 2;
    g.p = 1;
    // Listed entry 1 names (w=3, l=2), which is peg 11, the cell that blocks player 1's three.
    // Line400(true) passes it over; Line400(false) plays it.
    g.BadPegCount = 1;
    g.BadPegL[1] = 2;
    g.BadPegW[1] = 3;
    EXPECT_FALSE(g.Line400(true));
    EXPECT_EQ(g.ballcount, 3);
    EXPECT_TRUE(g.Line400(false));
    EXPECT_EQ(g.currenth[11], 1);
}

TEST_F(ComputerChainTest, LevelsSixAndSevenChooseAlikeWhenNothingIsRejected)
{
    int compared = 0;
    // Levels 6 and 7 run on the same seed. Seeds where either level rejected a peg are skipped,
    // and at least 6 of the 12 must still be compared.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        int chosen[2] = {-1, -1};
        bool rejected = false;
        for (int i = 0; i < 2; ++i) {
            RecordingRules game;
            game.Put(1, {5, 6, 0});
            game.Put(2, {9, 3});
            FakeRuntime seeded(seed);
            platform::ScopedRuntime use(seeded);
            chosen[i] = ComputerMove(game, 6 + i);
            rejected = rejected || game.BadPegCount > 0;
        }
        if (!rejected) {
            EXPECT_EQ(chosen[0], chosen[1]) << "seed " << seed;
            ++compared;
        }
    }
    EXPECT_GE(compared, 6);
}

}  // namespace
