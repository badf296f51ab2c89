#include "computer_test_support.h"
#include "dangerous_boards.h"
#include "fake_runtime.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

// Player 1 holds three on level 1 of row l = 0; its fourth cell, over peg 3, is not playable
// until a ball lies on peg 3. Nothing else on the board makes or blocks a line.
void ThreeWaitingOverPegThree(RecordingRules& g)
{
    g.Quads2Win = 3;
    g.Put(2, {0});
    g.Put(1, {1});
    g.Put(2, {2});
    g.Put(1, {0, 1, 2});
}

struct GuardRow {
    int level;
    int peg;
    int rejections;
};

TEST(PlacementTest, AtLevelsSevenAndEightACandidateThatOpensARowIsRejected)
{
    const GuardRow rows[] = {{6, 3, 0}, {7, 12, 1}, {8, 12, 1}};
    for (const auto& row : rows) {
        FakeRuntime runtime;
        platform::ScopedRuntime use(runtime);
        runtime.QueuePeg(3, 0);  // peg 3: an outer peg and a corner
        runtime.QueuePeg(0, 3);  // peg 12: likewise
        RecordingRules g;
        ThreeWaitingOverPegThree(g);

        EXPECT_EQ(ComputerMove(g, row.level), row.peg) << "level " << row.level;
        EXPECT_EQ(g.BadPegCount, row.rejections) << "level " << row.level;
        if (row.rejections == 1) {
            EXPECT_EQ(g.BadPegL[1], 0);
            EXPECT_EQ(g.BadPegW[1], 3);
        }
    }
}

TEST(PlacementTest, ARejectedTrialLeavesTheBoardExactlyAsItWas)
{
    FakeRuntime runtime;
    platform::ScopedRuntime use(runtime);
    runtime.QueuePeg(3, 0);
    runtime.QueuePeg(0, 3);
    RecordingRules g;
    ThreeWaitingOverPegThree(g);
    ASSERT_EQ(ComputerMove(g, 7), 12);

    RecordingRules reference;
    ThreeWaitingOverPegThree(reference);
    reference.Put(2, {12});
    EXPECT_EQ(g.BRD, reference.BRD);
    EXPECT_EQ(g.Open, reference.Open);
    EXPECT_EQ(g.currenth, reference.currenth);
    EXPECT_EQ(g.LPp, reference.LPp);
    EXPECT_EQ(g.ballcount, reference.ballcount);
    EXPECT_EQ(g.PL, 1) << "the turn passed back after the computer's own ball";
    EXPECT_EQ(g.mBalls[6]->mObject3D->Shape, 1);
}

TEST(PlacementTest, ACandidateThatMakesARowIsPlayedWithoutTryingReplies)
{
    FakeRuntime runtime;
    platform::ScopedRuntime use(runtime);
    RecordingRules g;
    g.Quads2Win = 3;
    g.Put(2, {4, 5, 6});      // line 10, completed on peg 7
    g.Put(1, {4, 5, 6});      // line 11 on top, completed over peg 7 once it holds a ball
    EXPECT_EQ(ComputerMove(g, 8), 7);
    EXPECT_EQ(g.BadPegCount, 0);
    EXPECT_EQ(g.P2RowCount, 1);
}

TEST(PlacementTest, WhenEveryMoveIsDangerousTheSixteenthRejectionPlaysUnguarded)
{
    FakeRuntime runtime(7);
    platform::ScopedRuntime use(runtime);
    RecordingRules g;
    g.Quads2Win = 3;
    g.Put(1, {0, 1, 2, 12, 13, 14});  // two playable threes: lines 0 and 30

    EXPECT_EQ(ComputerMove(g, 8), 3) << "Line400 without the look-ahead blocks line 0";
    EXPECT_EQ(g.BadPegCount, 16);
    std::multiset<std::pair<int, int>> listed;
    for (int i = 1; i <= 15; ++i)
        listed.insert({g.BadPegL[static_cast<std::size_t>(i)], g.BadPegW[static_cast<std::size_t>(i)]});
    EXPECT_EQ(g.BadPegL[1], 0) << "the first rejection is the block of line 0 on peg 3";
    EXPECT_EQ(g.BadPegW[1], 3);
    bool listedTwice = false;
    for (const auto& peg : listed)
        listedTwice = listedTwice || listed.count(peg) > 1;
    EXPECT_TRUE(listedTwice) << "a random peg already listed is tried and listed again";
    EXPECT_EQ(g.BadPegL[16], 0) << "the sixteenth rejection gets no entry";
}

// On every board the look-ahead rejects each candidate; the sixteenth rejection hands the move
// to the unguarded rules.
struct LastRejectionRow {
    const char* name;
    const char* board;
    int rowsToWin;
    int drawAfterLastRejection;  // the peg the draws name once the sixteenth rejection is made, or -1
    int peg;                     // the peg played
};

class LastRejectionTest : public ::testing::TestWithParam<LastRejectionRow> {};

TEST_P(LastRejectionTest, TheFirstUnguardedRuleWithACandidatePlays)
{
    const LastRejectionRow& row = GetParam();
    for (int level : {7, 8}) {
        SCOPED_TRACE("level " + std::to_string(level));
        FakeRuntime runtime;
        platform::ScopedRuntime use(runtime);
        RecordingRules g;
        g.Quads2Win = row.rowsToWin;
        g.Lay(row.board);
        const int ballsBefore = g.ballcount;
        bool queued = false;
        runtime.onYield = [&] {
            if (g.BadPegCount == 16 && row.drawAfterLastRejection >= 0 && !queued) {
                runtime.QueuePeg(row.drawAfterLastRejection % 4, row.drawAfterLastRejection / 4);
                queued = true;
            }
        };

        EXPECT_EQ(ComputerMove(g, level), row.peg);
        EXPECT_EQ(g.BadPegCount, 16);
        EXPECT_EQ(g.ballcount, ballsBefore + 1);
        EXPECT_EQ(g.PL, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPegDangerous, LastRejectionTest,
    ::testing::Values(
        // Line410 extends the computer's diagonal two through pegs 9 and 10 into its later cell;
        // Line430 would have taken peg 9.
        LastRejectionRow{"TwoWithTwoPlayableCells", dangerous_boards::kTwoWithTwoPlayableCells, 1, -1, 10},
        // No two with two playable cells; Line430 extends the two whose other empty cell waits
        // over peg 14.
        LastRejectionRow{"TwoWithOnePlayableCell", dangerous_boards::kTwoWithOnePlayableCell, 3, -1, 10},
        // No line to extend: the random peg, unguarded, although player 1 completes a line on it.
        LastRejectionRow{"NoLineToExtend", dangerous_boards::kNoLineToExtend, 4, 11, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// A random peg that is not full is found within 1500 draws unless the draws are rigged: then no
// ball falls, the board stays as it was and the turn stays with the computer.
TEST(PlacementTest, WhenEveryUnguardedRuleFailsAfterTheLastRejectionNothingIsPlayed)
{
    FakeRuntime runtime;
    platform::ScopedRuntime use(runtime);
    RecordingRules g;
    g.Quads2Win = 4;
    g.Lay(dangerous_boards::kNoLineToExtend);
    const auto board = g.BRD;
    const auto counts = g.LPp;
    const auto pegHeights = g.currenth;
    const int balls = g.ballcount;
    long drawsBefore = -1;
    runtime.onYield = [&] {
        if (g.BadPegCount == 16 && drawsBefore < 0) {
            drawsBefore = runtime.rndCalls;
            for (int i = 0; i < 1500; ++i)
                runtime.QueuePeg(0, 0);  // peg 0, full
        }
    };

    EXPECT_EQ(ComputerMove(g, 7), -1);
    EXPECT_EQ(g.BadPegCount, 16);
    EXPECT_EQ(runtime.rndCalls - drawsBefore, 3000);
    EXPECT_EQ(g.BRD, board);
    EXPECT_EQ(g.LPp, counts);
    EXPECT_EQ(g.currenth, pegHeights);
    EXPECT_EQ(g.Open, pegHeights);
    EXPECT_EQ(g.ballcount, balls);
    EXPECT_EQ(g.PL, 2);
}

TEST(PlacementTest, TheListIsConsultedOnlyWithTheLookAhead)
{
    RecordingRules g;
    g.BadPegCount = 2;
    g.BadPegL[2] = 1;
    g.BadPegW[2] = 3;
    g.l = 1;
    g.w = 3;
    EXPECT_TRUE(g.LookForBadPeg(true));
    EXPECT_FALSE(g.LookForBadPeg(false));
    g.w = 2;
    EXPECT_FALSE(g.LookForBadPeg(true));
}

}  // namespace
