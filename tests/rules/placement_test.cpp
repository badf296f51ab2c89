#include "computer_test_support.h"
#include "fake_runtime.h"

#include <gtest/gtest.h>

#include <set>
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
