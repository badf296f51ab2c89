// One computer move per level on fixed mid-game positions, and the worst case of level 8: a
// board on which every move is rejected sixteen times before the unguarded choice. Goal: each
// move well under 1 ms.
#include "board_objects.h"
#include "fake_runtime.h"
#include "quiet_rules.h"

#include <benchmark/benchmark.h>

#include <initializer_list>

namespace {

// The rules with the objects a move touches; one player against the computer, three rows to win.
class Position final : public QuietRules {
public:
    Position()
    {
        Initialize();
        GiveBoardObjects(*this);
        players = 1;
        Quads2Win = 3;
        host = true;
    }

    // Balls of one player on the pegs in order, counted but with no row test.
    void Put(int player, std::initializer_list<int> pegs)
    {
        PL = player;
        for (int peg : pegs)
            if (droptheball(peg, false))
                CodeSet1(false);
    }
};

// Times Play4Computer from a fresh copy of `position` per iteration (the copy is a few kB).
// The counter "rejections" is the bad-peg count of the last move.
void TimeMoves(benchmark::State& state, const Position& position, int level)
{
    FakeRuntime runtime(42);
    platform::ScopedRuntime use(runtime);
    std::int32_t rejections = 0;
    for (auto _ : state) {
        Position g = position;
        g.df = level;
        g.PL = 2;
        g.BadPegCount = 0;
        g.Play4Computer(true);
        rejections = g.BadPegCount;
        benchmark::DoNotOptimize(g.ballcount);
    }
    state.counters["rejections"] = rejections;
}

void BM_ComputerMoveOpening(benchmark::State& state)
{
    Position position;
    position.Put(1, {5, 0, 6});
    position.Put(2, {10, 15});
    TimeMoves(state, position, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ComputerMoveOpening)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

// Twenty-one balls; player 1 already has threats, so levels 7 and 8 reject many candidates.
void BM_ComputerMoveMidGame(benchmark::State& state)
{
    Position position;
    position.Put(1, {5, 10, 0, 12, 1, 13, 4, 7, 5, 6, 0});
    position.Put(2, {6, 9, 3, 15, 2, 14, 8, 11, 10, 9});
    TimeMoves(state, position, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ComputerMoveMidGame)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

// Player 1 holds two playable threes (lines 0 and 30): every move of the computer leaves one,
// so each candidate is rejected until the sixteenth rejection.
void BM_Level8SixteenRejections(benchmark::State& state)
{
    Position position;
    position.Put(1, {0, 1, 2, 12, 13, 14});
    position.Put(2, {5, 11, 8, 6});
    TimeMoves(state, position, 8);
}
BENCHMARK(BM_Level8SixteenRejections)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
