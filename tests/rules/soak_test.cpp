// Many complete games of the computer against itself at every level and every number of rows to
// win. QUORVEL_SOAK_GAMES sets how many (default 256: eight of each level and row count, about a
// second under the sanitizers).
#include "fake_runtime.h"
#include "game_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

int GamesToPlay()
{
    const char* env = std::getenv("QUORVEL_SOAK_GAMES");
    const int games = env ? std::atoi(env) : 0;
    return games > 0 ? games : 256;
}

TEST(SoakTest, ComputerAgainstComputerKeepsTheRulesConsistent)
{
    const int games = GamesToPlay();
    for (int game = 0; game < games; ++game) {
        const int level = 1 + game % 8;
        const int quads = 1 + (game / 8) % 4;
        SCOPED_TRACE("game " + std::to_string(game) + ", level " + std::to_string(level) + ", rows " +
                     std::to_string(quads));
        FakeRuntime runtime(static_cast<std::uint64_t>(game + 1));
        platform::ScopedRuntime scoped(runtime);
        RecordingRules g;
        g.players = 1;
        g.df = level;
        g.Quads2Win = quads;
        SelfPlay play(g);

        int moves = 0;
        int rows1 = 0;
        int rows2 = 0;
        while (play.Move()) {
            ++moves;
            ASSERT_EQ(g.ballcount, moves);
            ASSERT_TRUE(BoardIsConsistent(g)) << "after move " << moves;
            ASSERT_GE(g.P1RowCount, rows1);
            ASSERT_GE(g.P2RowCount, rows2);
            rows1 = g.P1RowCount;
            rows2 = g.P2RowCount;
            if (!g.ShowGameOver) {
                ASSERT_EQ(g.PL, 1 + moves % 2);
            }
        }
        ASSERT_TRUE(g.ShowGameOver);
        ASSERT_LE(moves, 64);
    }
}

}  // namespace
