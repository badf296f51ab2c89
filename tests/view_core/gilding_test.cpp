/*
 * GildFlaggedLines turns every ball on a line flagged in myWins to shape 2 and marks it gold; with
 * nothing flagged, it only clears the marks. BlinkWinningBalls alternates: one call restores every
 * ball to its saved colour in oBallColor, and the next gilds the marked balls again. Each test
 * starts from the same board, with player 1's balls on two lines and player 2's on another.
 */
#include "fake_runtime.h"
#include "recording_rules.h"
#include "view/gilding.h"

#include <gtest/gtest.h>

namespace {

class GildingTest : public ::testing::Test {
protected:
    GildingTest()
    {
        g.Put(1, {0, 1, 2, 3});  // line 0, balls 0 to 3
        g.Put(1, {4, 8, 12});    // with ball 0, line 40
        g.Put(2, {5});           // ball 7 on no line of player 1
    }
    // Both helpers read a ball by its index in mBalls.
    int Shape(int ball) const { return g.mBalls[static_cast<std::size_t>(ball)]->mObject3D->Shape; }
    bool Gold(int ball) const { return g.mBalls[static_cast<std::size_t>(ball)]->isGold; }

    FakeRuntime runtime;
    platform::ScopedRuntime scoped{runtime};
    RecordingRules g;
};

TEST_F(GildingTest, WithNoLineFlaggedMarksAreClearedAndShapesKept)
{
    g.mBalls[7]->isGold = true;
    g.mBalls[7]->mObject3D->Shape = 2;
    view::GildFlaggedLines(g);
    EXPECT_FALSE(Gold(7));
    EXPECT_EQ(Shape(7), 2) << "a ball gilded earlier keeps gold until restored";
    EXPECT_EQ(Shape(0), 0);
}

TEST_F(GildingTest, EveryBallOnAFlaggedLineTurnsGoldAndOnlyThose)
{
    g.myWins[0] = true;
    g.myWins[40] = true;
    view::GildFlaggedLines(g);
    for (int ball = 0; ball < 7; ++ball) {
        EXPECT_EQ(Shape(ball), 2) << ball;
        EXPECT_TRUE(Gold(ball)) << ball;
    }
    EXPECT_EQ(Shape(7), 1);
    EXPECT_FALSE(Gold(7));
    EXPECT_FALSE(Gold(8)) << "a ball off the board matches no cell";
    EXPECT_EQ((std::array<int, 3>{g.wp, g.lp, g.hp}), (std::array<int, 3>{0, 3, 0})) << "the last cell examined";
}

TEST_F(GildingTest, TheBlinkRestoresEveryBallThenGildsTheMarkedOnes)
{
    for (int i = 0; i < 64; ++i)
        g.oBallColor[static_cast<std::size_t>(i)] = i % 2;
    g.myWins[0] = true;
    view::GildFlaggedLines(g);
    g.mBalls[21]->mObject3D->Shape = 0;  // not gilded, yet restored from its saved shape too

    view::BlinkWinningBalls(g);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(Shape(i), i % 2) << i;

    view::BlinkWinningBalls(g);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(Shape(i), i < 4 ? 2 : i % 2) << i;
}

// With no ball marked gold, a blink changes no ball's shape.
TEST_F(GildingTest, WithoutGoldMarksABlinkChangesNothing)
{
    std::array<int, 64> before{};
    for (int i = 0; i < 64; ++i)
        before[static_cast<std::size_t>(i)] = Shape(i);
    view::BlinkWinningBalls(g);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(Shape(i), before[static_cast<std::size_t>(i)]) << i;
}

}  // namespace
