// Whole games of the computer against itself from fixed random sequences, pinned move by move: a
// change to the order in which a level tries its rules, to the rules that choose after the
// sixteenth rejection or to a rule's number of draws changes the pegs played or the draws made.
#include "dangerous_boards.h"
#include "game_driver.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Draws from a 64-bit linear congruential generator, the same on every platform and standard
// library. With a period the sequence starts over after that many draws, so only the few pegs
// among its first draws are ever drawn: the random rules then use up their draws and the chains
// go on to their later rules.
class SequenceRuntime final : public platform::Runtime {
public:
    SequenceRuntime(std::uint64_t seed, long period) : seed_(seed), state_(seed), period_(period) {}

    double Rnd() override
    {
        if (period_ > 0 && draws % period_ == 0)
            state_ = seed_;
        ++draws;
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }
    std::int64_t Ticks() override { return ++ticks_; }
    double Microseconds() override { return static_cast<double>(ticks_) * 1e6 / 60.0; }
    void DoEvents() override {}

    long draws = 0;

private:
    std::uint64_t seed_;
    std::uint64_t state_;
    long period_;
    std::int64_t ticks_ = 0;
};

// A repeating sequence of eight draws names at most four pegs.
constexpr long kFourPegs = 8;

struct SeededGame {
    int level;
    int rowsToWin;
    std::uint64_t seed;
    long period;          // draws after which the sequence starts over; 0 for never
    const char* opening;  // the board the game starts from, with the computer to move; empty board if null
    const char* pegs;     // the pegs played from there on, one hexadecimal digit each
    long draws;           // Rnd calls in the whole game
};

struct Played {
    std::string pegs;
    long draws;
};

Played PlayToTheEnd(const SeededGame& game)
{
    SequenceRuntime runtime(game.seed, game.period);
    platform::ScopedRuntime scoped(runtime);
    RecordingRules g;
    g.players = 1;
    g.df = game.level;
    g.Quads2Win = game.rowsToWin;
    if (game.opening) {
        g.Lay(game.opening);
        g.PL = 2;
    }
    const int openingBalls = g.ballcount;
    SelfPlay play(g);
    // A move that places no ball ends the game here too, as it would never end otherwise.
    for (int balls = g.ballcount; play.Move() && g.ballcount > balls;)
        balls = g.ballcount;
    Played played{"", runtime.draws};
    for (int i = openingBalls; i < g.ballcount; ++i)
        played.pegs += "0123456789abcdef"[g.mBalls[static_cast<std::size_t>(i)]->myPost];
    return played;
}

std::string Name(const ::testing::TestParamInfo<SeededGame>& info)
{
    const SeededGame& g = info.param;
    return "Level" + std::to_string(g.level) + "Rows" + std::to_string(g.rowsToWin) +
           (g.opening ? "FromEveryPegDangerous" : g.period ? "FourPegsDrawn" : "") + "Seed" + std::to_string(g.seed);
}

class SeededGameTest : public ::testing::TestWithParam<SeededGame> {};

TEST_P(SeededGameTest, PlaysThePinnedMovesWithThePinnedDraws)
{
    const SeededGame& game = GetParam();
    const Played played = PlayToTheEnd(game);
    EXPECT_EQ(played.pegs, game.pegs);
    EXPECT_EQ(played.draws, game.draws);
}

using dangerous_boards::kTwoWithTwoPlayableCells;

// Two games a level: an unending sequence, and one that draws only four pegs; then games from a
// board where every move of the computer is rejected.
INSTANTIATE_TEST_SUITE_P(
    EveryLevel, SeededGameTest,
    ::testing::Values(
        SeededGame{1, 3, 1, 0, nullptr, "96b23a7892fad2f99234876805ed3c3df4a1148fad6e55c", 112},
        SeededGame{1, 4, 1, kFourPegs, nullptr, "96b296b296b296b2000044448888ccc", 45032},
        SeededGame{2, 3, 2, 0, nullptr, "f64cc3ba6e31c200183132b2bffa6adbf61a280898", 58},
        SeededGame{2, 4, 2, kFourPegs, nullptr, "f64cf3f6464cfc6343c300500858585811d1199", 24024},
        SeededGame{3, 3, 3, 0, nullptr, "4666afdfcd474456d580eecb3ff35570a2aa210d3bbe801988ccb99", 122},
        SeededGame{3, 4, 3, kFourPegs, nullptr, "4666464400008c888ccc111155559d999ddd23222aaaaeefee3337bbbb777fff", 129018},
        SeededGame{4, 3, 4, 0, nullptr, "974370f44b9e99cfa5c0cc0e0ee6a127bbaa63f3361b55288", 56},
        SeededGame{4, 4, 4, kFourPegs, nullptr, "97439799477344330fbbfb00088cc88cc11115555ffddeeded2222666", 66032},
        SeededGame{5, 3, 5, 0, nullptr, "375d102ec569e5363381221d97c776cc4444", 36},
        SeededGame{5, 4, 5, kFourPegs, nullptr, "375d3733577f554ecd8069dd00f044c8669c84c989111122226aaaaeeebbbbff", 69032},
        SeededGame{6, 3, 6, 0, nullptr, "873be2fc10d4956a9b995bb8d1dd5114ec044cc6aaf", 174},
        SeededGame{6, 4, 6, kFourPegs, nullptr, "873b8788b773b3b301c4699d59aaafe245c0f21e66cc40021294155dddfeafe6", 68038},
        SeededGame{7, 3, 7, 0, nullptr, "d71b95864f30ac2ebe1eed112fcffdcc30b7692230306955aa", 424},
        SeededGame{7, 4, 7, kFourPegs, nullptr, "d715d647dd1775115646654402c8feaae0fcffe0cce0838893999b33222aabbb", 118016},
        SeededGame{8, 3, 8, 0, nullptr, "3fc0699665aa5d15d1e24e2217eeadd98b784bbb644159faff7702333c0088", 19130},
        SeededGame{8, 4, 8, kFourPegs, nullptr, "3727102772312331100044448888cccc69eafda5e566eed55dda9996abbbbfff", 190630},
        SeededGame{7, 4, 1, 0, kTwoWithTwoPlayableCells, "aa99a", 698},
        SeededGame{8, 4, 1, 0, kTwoWithTwoPlayableCells, "aa99a", 1454}),
    Name);

}  // namespace
