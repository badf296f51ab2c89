/*
 * Plays one complete game for each of 36 setups: two players, and the computer at levels 1 to 8,
 * each at one to four rows to win. Human moves come from a seeded generator, and the board is
 * checked after every move. At the end the test checks that the banners match the final row
 * counts. Both the fake runtime and the generator are seeded from the setup, so each case replays
 * the same game.
 */
#include "fake_runtime.h"
#include "game_driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct GameSetup {
    int players;
    int level;
    int quads;
};

std::string Name(const ::testing::TestParamInfo<GameSetup>& info)
{
    const GameSetup& s = info.param;
    // Two-player setups carry level 0, so their names leave the level out, as in "TwoPlayersRows4"
    // beside "Computer3Rows4".
    return (s.players == 1 ? "Computer" + std::to_string(s.level) : std::string("TwoPlayers")) + "Rows" +
           std::to_string(s.quads);
}

std::vector<GameSetup> AllSetups()
{
    std::vector<GameSetup> setups;
    for (int quads = 1; quads <= 4; ++quads) {
        setups.push_back({2, 0, quads});
        for (int level = 1; level <= 8; ++level)
            setups.push_back({1, level, quads});
    }
    return setups;
}

class WholeGameTest : public ::testing::TestWithParam<GameSetup> {};

TEST_P(WholeGameTest, AGamePlayedToItsEndKeepsTheBoardConsistent)
{
    const GameSetup setup = GetParam();
    // Level 3 with 2 rows seeds 302. All two-player setups share level 0, so their seeds differ
    // only by the row count.
    FakeRuntime runtime(static_cast<std::uint64_t>(100 * setup.level + setup.quads));
    platform::ScopedRuntime scoped(runtime);
    std::mt19937 human(static_cast<unsigned>(setup.level * 7 + setup.quads));
    RecordingRules g;
    g.players = setup.players;
    g.df = setup.level;
    g.Quads2Win = setup.quads;

    int moves = 0;
    while (HumanMove(g, human)) {
        ++moves;
        ASSERT_TRUE(BoardIsConsistent(g)) << "after move " << moves;
        if (!g.ShowGameOver) {
            // With one player, the test expects each human move to be followed by a computer
            // reply, so two balls per move and player 1 always to move.
            EXPECT_EQ(g.ballcount, setup.players == 1 ? 2 * moves : moves);
            EXPECT_EQ(g.PL, setup.players == 1 ? 1 : 1 + moves % 2);
        }
    }
    EXPECT_TRUE(g.ShowGameOver);
    EXPECT_EQ(g.mGameOver3D->Visible, g.TieGame);
    EXPECT_EQ(g.mRedWins->Visible, !g.TieGame && g.P1RowCount > g.P2RowCount);
    EXPECT_EQ(g.mBlueWins->Visible, !g.TieGame && g.P2RowCount > g.P1RowCount);
    EXPECT_EQ(g.gameOverPlacements, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryModeLevelAndRowCount, WholeGameTest, ::testing::ValuesIn(AllSetups()), Name);

}  // namespace
