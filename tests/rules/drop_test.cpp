/*
 * Exercises dropping a ball through droptheball, PlayerDrop and PeerDrop, and the peg highlight
 * through updatepiece. RecordingRules records each redraw height, sound, announced peg and ball
 * placement, and the fixture's runtime counts yields and can run a hook on each yield. The tests
 * check the fall animation, where a ball and the hand land, refusals that leave every field as it
 * was, replay of the peer's move, and that drops attempted from inside a yield are ignored while a
 * move is in progress. DropTest starts each game as a two-player game.
 */
#include "rules_fixture.h"

#include <algorithm>
#include <vector>

namespace {

class DropTest : public RulesTest {
protected:
    DropTest() { g.players = 2; }
};

struct FallRow {
    int ballsBefore;
    std::vector<double> heights;
};

// The ball starts at 6.30 − 0.07·ballsBefore and falls 1.0 per frame, for 6 − ballsBefore frames.
// It lands at 1.30 + 0.93·ballsBefore; with 3 balls already there that is 6.09, 5.09, 4.09.
TEST_F(DropTest, TheBallFallsFrameByFrameOntoItsLevel)
{
    const FallRow rows[] = {
        {0, {6.30, 5.30, 4.30, 3.30, 2.30, 1.30}},
        {1, {6.23, 5.23, 4.23, 3.23, 2.23}},
        {2, {6.16, 5.16, 4.16, 3.16}},
        {3, {6.09, 5.09, 4.09}},
    };
    for (const auto& row : rows) {
        RecordingRules game;
        for (int i = 0; i < row.ballsBefore; ++i)
            game.Put(2, {6});
        // The balls placed by Put also record heights, so only this drop's frames are kept for
        // comparison.
        game.redrawBallHeights.clear();
        const long yieldsBefore = runtime.yields;

        ASSERT_TRUE(game.droptheball(6, false));

        ASSERT_EQ(game.redrawBallHeights.size(), row.heights.size()) << row.ballsBefore;
        for (std::size_t i = 0; i < row.heights.size(); ++i)
            EXPECT_NEAR(game.redrawBallHeights[i], row.heights[i], 1e-9) << row.ballsBefore << " frame " << i;
        EXPECT_EQ(runtime.yields - yieldsBefore, static_cast<long>(row.heights.size())) << "one yield per frame";
        const GameObj& ball = *game.mBalls[static_cast<std::size_t>(row.ballsBefore)];
        EXPECT_EQ(ball.myHeight, row.ballsBefore);
        EXPECT_NEAR(ball.mObject3D->Position.Y, 1.30 + 0.93 * row.ballsBefore, 1e-9);
    }
}

// Peg 13 is (w=1, l=3) and already holds two balls. The new ball lands at h = 2, board index 3 +
// 10 + 200 = 213, and is the fourth ball, mBalls[3], at X −1.5, Z 4.5.
TEST_F(DropTest, ADropPlacesTheNextBallObjectOverThePegAndTellsThePeer)
{
    g.players = 3;
    g.host = true;
    g.Put(2, {13, 13});
    g.Put(1, {0});
    // startvar and the peg's Shape are set beforehand so the test can see that the drop resets the
    // first and leaves the second alone.
    g.startvar = 1;
    g.mPegs[13]->mObject3D->Shape = 1;

    ASSERT_TRUE(g.droptheball(13, true));

    EXPECT_EQ(g.BRD[213], 1);
    EXPECT_EQ(g.h, 2);
    EXPECT_EQ(g.w, 1);
    EXPECT_EQ(g.l, 3);
    EXPECT_EQ(g.currenth[13], 3);
    EXPECT_EQ(g.announced, (std::vector<std::int32_t>{13}));
    EXPECT_EQ(g.ballcount, 4);
    EXPECT_EQ(g.startvar, 0);
    EXPECT_TRUE(g.DidFirstTurn);
    EXPECT_EQ(g.sounds.back(), GameSound::Click);
    const GameObj& ball = *g.mBalls[3];
    EXPECT_TRUE(ball.mObject3D->Visible);
    EXPECT_EQ(ball.myPost, 13);
    EXPECT_EQ(ball.myHeight, 2);
    EXPECT_EQ(ball.mObject3D->Shape, 0);
    EXPECT_DOUBLE_EQ(ball.mObject3D->Position.X, -1.5);
    EXPECT_DOUBLE_EQ(ball.mObject3D->Position.Z, 4.5);
    EXPECT_DOUBLE_EQ(g.hand3d->Position.Y, 7.0);
    EXPECT_DOUBLE_EQ(g.hand3d->Position.X, -1.5);
    EXPECT_EQ(g.mPegs[13]->mObject3D->Shape, 1) << "the highlight is left as it was";
    EXPECT_EQ(g.Open[13], 2) << "the counts wait for CodeSet1";
}

struct RefusalRow {
    const char* name;
    int players;
    bool host;
    int mover;
    int peg;
    bool send;
};

TEST_F(DropTest, ARefusedDropChangesNothingAndSendsNothing)
{
    // Peg 4 is full in every row. The other rows give the turn to the peer's side of a network
    // game or pass a peg outside 0..15. The copy taken before the call shows that nothing changed.
    const RefusalRow rows[] = {
        {"full peg", 2, true, 1, 4, true},
        {"full peg, from the peer", 3, true, 2, 4, false},
        {"host out of turn", 3, true, 2, 0, true},
        {"joiner out of turn", 3, false, 1, 0, true},
        {"peg below 0", 2, true, 1, -1, true},
        {"peg 16", 2, true, 1, 16, false},
        {"peg far out", 3, true, 1, 401, true},
    };
    for (const auto& row : rows) {
        RecordingRules game;
        game.Put(1, {4, 4, 4, 4});
        game.players = row.players;
        game.host = row.host;
        game.PL = row.mover;
        // DidFirstTurn starts false so that a refused drop setting it would show.
        game.DidFirstTurn = false;
        const auto before = game;
        EXPECT_FALSE(game.droptheball(row.peg, row.send)) << row.name;
        EXPECT_EQ(game.BRD, before.BRD) << row.name;
        EXPECT_EQ(game.currenth, before.currenth) << row.name;
        EXPECT_EQ(game.ballcount, before.ballcount) << row.name;
        EXPECT_FALSE(game.DidFirstTurn) << row.name;
        EXPECT_TRUE(game.announced.empty()) << row.name;
        EXPECT_EQ(game.redrawBallHeights.size(), before.redrawBallHeights.size()) << row.name;
        EXPECT_EQ(game.sounds.size(), before.sounds.size()) << row.name;
    }
}

TEST_F(DropTest, ThePeersMoveIsReplayedWhateverTheTurnAndNotSentBack)
{
    g.players = 3;
    g.host = true;
    g.PL = 2;
    EXPECT_TRUE(g.PeerDrop(7));
    EXPECT_EQ(g.BRD[static_cast<std::size_t>(1 + 10 * 3)], 2);
    EXPECT_TRUE(g.announced.empty());
    EXPECT_EQ(g.PL, 1);
    EXPECT_EQ(g.Open[7], 1);
    for (int bad : {-1, 16, 1000})
        EXPECT_FALSE(g.PeerDrop(bad)) << bad;
    EXPECT_EQ(g.ballcount, 1);
}

TEST_F(DropTest, TheHighlightShowsOnePegInTheMoversColour)
{
    g.PL = 2;
    g.mPegs[3]->mObject3D->Shape = 1;
    g.updatepiece(9);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(g.mPegs[static_cast<std::size_t>(i)]->mObject3D->Shape, i == 9 ? 2 : 0) << i;
    EXPECT_DOUBLE_EQ(g.hand3d->Position.X, g.mPegs[9]->mObject3D->Position.X);
    EXPECT_DOUBLE_EQ(g.hand3d->Position.Z, g.mPegs[9]->mObject3D->Position.Z);
    EXPECT_DOUBLE_EQ(g.hand3d->Position.Y, 7.0);
    g.updatepiece(16);
    EXPECT_EQ(g.mPegs[9]->mObject3D->Shape, 2) << "a peg number out of range changes nothing";
}

TEST_F(DropTest, WithoutShowHandTheHandIsParkedUntilADropBringsItDown)
{
    g.showHand = false;
    g.updatepiece(2);
    EXPECT_DOUBLE_EQ(g.hand3d->Position.Y, 50.0);
    ASSERT_TRUE(g.droptheball(5, false));
    EXPECT_DOUBLE_EQ(g.hand3d->Position.Y, 7.0);
    EXPECT_DOUBLE_EQ(g.hand3d->Position.X, g.mPegs[5]->mObject3D->Position.X);
    g.updatepiece(5);
    EXPECT_DOUBLE_EQ(g.hand3d->Position.Y, 50.0);
}

struct ReentryRow {
    const char* name;
    int players;
    int quads;
    std::vector<int> before;  // player 1's balls placed first
};

// A click or key handled while a move yields must not drop a second ball.
TEST_F(DropTest, PlayerDropsDuringAMoveAreIgnored)
{
    // The last row gives player 1 pegs 1–3, so the drop on peg 0 completes a line and flashes.
    // With Quads2Win at 3 that row does not end the game.
    const ReentryRow rows[] = {
        {"during the fall", 2, 3, {}},
        {"during the computer's answer", 1, 3, {}},
        {"during the gold flash", 2, 3, {1, 2, 3}},
    };
    for (const auto& row : rows) {
        RecordingRules game;
        game.players = row.players;
        game.df = 8;
        game.Quads2Win = row.quads;
        for (int peg : row.before)
            game.Put(1, {peg});
        const int ballsBefore = game.ballcount;
        std::vector<bool> nested;
        // Every yield tries a drop on peg 10. None may succeed, so peg 10 stays empty and only the
        // outer move's ball, plus the computer's reply in one-player games, is added.
        runtime.onYield = [&] { nested.push_back(game.PlayerDrop(10)); };
        EXPECT_TRUE(game.PlayerDrop(0)) << row.name;
        runtime.onYield = nullptr;
        EXPECT_FALSE(nested.empty()) << row.name;
        EXPECT_EQ(std::count(nested.begin(), nested.end(), true), 0) << row.name;
        EXPECT_FALSE(game.MoveInProgress()) << row.name;
        EXPECT_EQ(game.ballcount, ballsBefore + (row.players == 1 ? 2 : 1)) << row.name;
        EXPECT_EQ(game.currenth[10], 0) << row.name;
    }
}

// The turn marker's placement yields (the score figures), before the computer answers.
class MarkerYieldingRules : public RecordingRules {
public:
    // Yields right after the marker is placed, so a hooked drop can arrive while the turn passes.
    void DisplayTurnIndicator() override
    {
        RecordingRules::DisplayTurnIndicator();
        platform::DoEvents();
    }
};

// Toggle Turn against the computer: a click handled while the marker moves to the computer must
// not drop a ball for it, or the computer never answers.
TEST_F(DropTest, APlayerDropWhileTheTurnPassesIsIgnored)
{
    MarkerYieldingRules game;
    game.players = 1;
    game.df = 1;
    bool asked = false;
    bool dropped = false;
    // Only the first yield tries a drop, and later yields run undisturbed.
    runtime.onYield = [&] {
        if (asked)
            return;
        asked = true;
        dropped = game.PlayerDrop(10);
    };
    game.NextTurn();
    runtime.onYield = nullptr;
    ASSERT_TRUE(asked);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(game.ballcount, 1) << "the computer's ball alone";
    EXPECT_EQ(game.PL, 1);
    EXPECT_FALSE(game.MoveInProgress());
}

TEST_F(DropTest, APlayerDropOutOfTurnInANetworkGameIsRefused)
{
    g.players = 3;
    g.host = false;
    EXPECT_FALSE(g.PlayerDrop(3));
    EXPECT_EQ(g.ballcount, 0);
    EXPECT_TRUE(g.announced.empty());
    g.PL = 2;
    EXPECT_TRUE(g.PlayerDrop(3));
    EXPECT_EQ(g.announced, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(g.PL, 1);
}

}  // namespace
