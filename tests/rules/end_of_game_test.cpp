/*
 * Checks DeclareWinner: which sound plays and which banner shows for each game mode and side, what
 * a tie shows, and which balls get gilded. RecordingRules counts blink starts and game-over
 * placements and keeps a snapshot of gilded flags per call, so each case is read from those
 * records after one DeclareWinner call on a fresh game.
 */
#include "rules_fixture.h"

namespace {

using EndOfGameTest = RulesTest;

struct SoundRow {
    const char* name;
    int players;
    bool host;
    int p1Rows, p2Rows;
    GameSound sound;
    bool redBanner;  // player 1's banner, else player 2's
};

TEST_F(EndOfGameTest, TheWinnerDecidesSoundAndBanner)
{
    // Against the computer, with players 1 or −1, the sound is applause only when player 1 wins.
    // Two local players always get applause. In a network game it depends on whether the local
    // side won: the host is player 1 and the joiner player 2. The banner always follows the
    // winner.
    const SoundRow rows[] = {
        {"human beats the computer", 1, false, 3, 1, GameSound::Applause, true},
        {"computer beats the human", 1, false, 1, 3, GameSound::Laugh, false},
        {"no mode counts as against the computer", -1, false, 1, 2, GameSound::Laugh, false},
        {"two players, player 1 wins", 2, false, 2, 0, GameSound::Applause, true},
        {"two players, player 2 wins", 2, false, 0, 2, GameSound::Applause, false},
        {"host sees player 1 win", 3, true, 2, 1, GameSound::Applause, true},
        {"host sees player 2 win", 3, true, 1, 2, GameSound::Laugh, false},
        {"joiner sees player 1 win", 3, false, 2, 1, GameSound::Laugh, true},
        {"joiner sees player 2 win", 3, false, 1, 2, GameSound::Applause, false},
    };
    for (const auto& row : rows) {
        RecordingRules game;
        game.players = row.players;
        game.host = row.host;
        game.P1RowCount = row.p1Rows;
        game.P2RowCount = row.p2Rows;
        game.DeclareWinner();
        EXPECT_EQ(game.sounds, (std::vector<GameSound>{row.sound})) << row.name;
        EXPECT_EQ(game.mRedWins->Visible, row.redBanner) << row.name;
        EXPECT_EQ(game.mBlueWins->Visible, !row.redBanner) << row.name;
        EXPECT_FALSE(game.mGameOver3D->Visible) << row.name;
        EXPECT_FALSE(game.TieGame) << row.name;
        EXPECT_EQ(game.blinkStarts, 1) << row.name;
        EXPECT_TRUE(game.ShowGameOver) << row.name;
        EXPECT_EQ(game.gameOverPlacements, 1) << row.name;
    }
}

TEST_F(EndOfGameTest, ATieGildsNothingPlaysNothingAndShowsTheGameOverBanner)
{
    // Equal row counts, 2 to 2, make a tie: no sound, no blink, no winner banner.
    g.players = 1;
    g.P1RowCount = 2;
    g.P2RowCount = 2;
    g.DeclareWinner();
    EXPECT_TRUE(g.TieGame);
    EXPECT_TRUE(g.sounds.empty());
    EXPECT_TRUE(g.gildedFlags.empty());
    EXPECT_EQ(g.blinkStarts, 0);
    EXPECT_TRUE(g.mGameOver3D->Visible);
    EXPECT_FALSE(g.mRedWins->Visible);
    EXPECT_FALSE(g.mBlueWins->Visible);
    EXPECT_TRUE(g.ShowGameOver);
    EXPECT_EQ(g.gameOverPlacements, 1);
}

TEST_F(EndOfGameTest, BeforeTheLastTwoBallsOnlyTheRowTestsFlagsAreGilded)
{
    g.players = 2;
    g.Put(1, {0, 1, 2, 3, 12, 13, 14, 15});  // lines 0 and 30
    g.P1RowCount = 2;
    g.myWins[30] = true;
    g.DeclareWinner();
    ASSERT_EQ(g.gildedFlags.size(), 1u);
    EXPECT_FALSE(g.gildedFlags[0][0]);
    EXPECT_TRUE(g.gildedFlags[0][30]);
    EXPECT_EQ(g.oBallColor[0], 0) << "shapes are saved before gilding";
    EXPECT_EQ(g.mBalls[4]->mObject3D->Shape, 2);
    EXPECT_EQ(g.mBalls[0]->mObject3D->Shape, 0);
}

TEST_F(EndOfGameTest, WithSixtyThreeBallsEveryLineOfTheWinnerIsGilded)
{
    g.players = 2;
    g.Put(2, {0, 1, 2, 3, 12, 13, 14, 15});  // player 2's lines 0 and 30
    g.ballcount = 63;
    g.P2RowCount = 1;
    g.myWins[0] = true;
    g.DeclareWinner();
    ASSERT_EQ(g.gildedFlags.size(), 1u);
    EXPECT_TRUE(g.gildedFlags[0][0]);
    EXPECT_TRUE(g.gildedFlags[0][30]);
    EXPECT_EQ(g.p, 1);
    EXPECT_TRUE(g.mBlueWins->Visible);
}

}  // namespace
