/*
 * ResetForNextGame is run on a finished game. It must leave every one of the 64 balls hidden,
 * parked at (-4.5, 50, 4.5) and back to shape i % 2 with no post or height. The board arrays must
 * match a freshly built rules object, and pegs, hand, counts, flags and banners must be cleared.
 * WatchedRules records whether the end-of-game display was on each time the marker is shown. The
 * runtime's yield hook lets a test attempt drops while the reset is still running.
 */
#include "fake_runtime.h"
#include "recording_rules.h"
#include "view/next_game_reset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Records whether the end-of-game display was still on at each run of DisplayTurnIndicator.
class WatchedRules : public RecordingRules {
public:
    void DisplayTurnIndicator() override { gameOverAtDisplay.push_back(ShowGameOver); }
    std::vector<bool> gameOverAtDisplay;
};

class NextGameResetTest : public ::testing::Test {
protected:
    // A finished game: balls on the board, one gilded, banner shown, counts up.
    void FinishAGame(int mode, int lastMover)
    {
        g.players = mode;
        g.Put(1, {0, 1, 2, 3});
        // One gold ball and one gold peg are the leftovers the reset must undo.
        g.Put(2, {5, 5});
        g.mBalls[0]->isGold = true;
        g.mBalls[0]->mObject3D->Shape = 2;
        g.mPegs[5]->mObject3D->Shape = 2;
        g.P1RowCount = 1;
        g.PlayerScore[1] = 1;
        g.ShowGameOver = true;
        g.DidFirstTurn = true;
        g.TieGame = true;
        g.mGameOver3D->Visible = true;
        g.mRedWins->Visible = true;
        g.PL = lastMover;
    }

    FakeRuntime runtime;
    platform::ScopedRuntime scoped{runtime};
    WatchedRules g;
    bool showTurnIndicator = false;
};

TEST_F(NextGameResetTest, TheBoardBallsAndDisplayAreClearedForTheNextGame)
{
    FinishAGame(2, 2);
    view::ResetForNextGame(g, showTurnIndicator);

    for (int i = 0; i < 64; ++i) {
        const GameObj& ball = *g.mBalls[static_cast<std::size_t>(i)];
        EXPECT_FALSE(ball.mObject3D->Visible) << i;
        EXPECT_EQ(ball.mObject3D->Position, (platform::Vector3D{-4.5, 50, 4.5})) << i;
        EXPECT_EQ(ball.mObject3D->Shape, i % 2) << i;
        EXPECT_EQ(ball.myPost, -1) << i;
        EXPECT_EQ(ball.myHeight, -1) << i;
        EXPECT_FALSE(ball.isGold) << i;
    }
    // A freshly built rules object supplies the empty board state to compare against.
    RecordingRules empty;
    EXPECT_EQ(g.BRD, empty.BRD);
    EXPECT_EQ(g.Open, empty.Open);
    EXPECT_EQ(g.currenth, empty.currenth);
    EXPECT_EQ(g.LPp, empty.LPp);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(g.mPegs[static_cast<std::size_t>(i)]->mObject3D->Shape, 0) << i;
    EXPECT_DOUBLE_EQ(g.hand3d->Position.Y, 50.0);
    EXPECT_EQ(g.ballcount, 0);
    EXPECT_EQ(g.P1RowCount + g.P2RowCount + g.PlayerScore[1] + g.PlayerScore[2], 0);
    EXPECT_FALSE(g.ShowGameOver || g.DidFirstTurn || g.TieGame);
    EXPECT_FALSE(g.mGameOver3D->Visible || g.mRedWins->Visible || g.mBlueWins->Visible);
    EXPECT_TRUE(showTurnIndicator);
    // The marker display runs twice: first while ShowGameOver is still true, which hides it, then
    // after the flag is cleared, which places it.
    EXPECT_EQ(g.gameOverAtDisplay, (std::vector<bool>{true, false})) << "hide the marker, then place it";
    EXPECT_FALSE(g.MoveInProgress());
}

TEST_F(NextGameResetTest, OnlyAgainstTheComputerDoesPlayerOneOpen)
{
    struct Row {
        int mode, lastMover, opener;
    };
    // In mode 1, player 1 opens whoever moved last. In modes 2 and 3, the player who moved last
    // opens the next game.
    for (const Row row : {Row{1, 2, 1}, Row{2, 2, 2}, Row{3, 2, 2}, Row{2, 1, 1}}) {
        WatchedRules game;
        game.players = row.mode;
        game.PL = row.lastMover;
        view::ResetForNextGame(game, showTurnIndicator);
        EXPECT_EQ(game.PL, row.opener) << "mode " << row.mode;
    }
}

TEST_F(NextGameResetTest, NoDropLandsWhileTheBoardIsBeingCleared)
{
    FinishAGame(2, 1);
    std::vector<bool> drops;
    // The hook tries a drop at every yield during the reset. There must be more than 64 tries and
    // none may land.
    runtime.onYield = [&] { drops.push_back(g.PlayerDrop(3)); };
    view::ResetForNextGame(g, showTurnIndicator);
    // The hook is cleared first, so only the drops tried during the reset are recorded.
    runtime.onYield = nullptr;
    EXPECT_GT(drops.size(), 64u);
    EXPECT_EQ(std::count(drops.begin(), drops.end(), true), 0);
    EXPECT_EQ(g.ballcount, 0);
    EXPECT_TRUE(g.PlayerDrop(3)) << "play goes on once the reset is done";
}

}  // namespace
