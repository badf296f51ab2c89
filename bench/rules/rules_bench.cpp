// One computer move per level on fixed mid-game positions, and the worst case of level 8: a
// board on which every move is rejected sixteen times before the unguarded choice. Goal: each
// move well under 1 ms.
#include "platform/runtime.h"
#include "rules/game_rules.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <random>
#include <utility>

namespace {

// Repeatable draws, a clock that moves one tick per reading (so a row's flash costs no waiting)
// and a yield with no event loop behind it.
class BenchRuntime final : public platform::Runtime {
public:
    double Rnd() override { return uniform_(engine_); }
    std::int64_t Ticks() override { return ++ticks_; }
    double Microseconds() override { return static_cast<double>(ticks_); }
    void DoEvents() override {}

private:
    std::mt19937_64 engine_{42};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
    std::int64_t ticks_ = 0;
};

class QuietRules final : public GameRules {
public:
    QuietRules()
    {
        Initialize();
        for (auto& peg : mPegs)
            peg = std::make_shared<GameObj>();
        for (auto& ball : mBalls)
            ball = std::make_shared<GameObj>();
        hand3d = std::make_shared<platform::Object3D>();
        Scores[1] = std::make_shared<GameObj>();
        Scores[2] = std::make_shared<GameObj>();
        mGameOver3D = std::make_shared<platform::Object3D>();
        mRedWins = std::make_shared<platform::Object3D>();
        mBlueWins = std::make_shared<platform::Object3D>();
        players = 1;
        Quads2Win = 3;
    }

    // Balls of one player on the pegs in order, counted but with no row test.
    void Put(int player, std::initializer_list<int> pegs)
    {
        PL = player;
        for (int peg : pegs)
            if (droptheball(peg, false))
                CodeSet1(false);
    }

    void DisplayTurnIndicator() override {}
    void TurnBallsGold() override {}
    void KeepGameOverAtFront() override {}

protected:
    void RedrawView() override {}
    void StartWinnerBlink() override {}
    void PlaySound(GameSound) override {}
    void AnnounceDrop(std::int32_t) override {}
    bool IsHost() const override { return true; }
    bool ShowHandChecked() const override { return false; }
};

// Times Play4Computer from a fresh copy of `position` per iteration (the copy is a few kB).
// The counter "rejections" is the bad-peg count of the last move.
void TimeMoves(benchmark::State& state, const QuietRules& position, int level)
{
    BenchRuntime runtime;
    platform::ScopedRuntime use(runtime);
    std::int32_t rejections = 0;
    for (auto _ : state) {
        QuietRules g = position;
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
    QuietRules position;
    position.Put(1, {5, 0, 6});
    position.Put(2, {10, 15});
    TimeMoves(state, position, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ComputerMoveOpening)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

// Twenty-one balls; player 1 already has threats, so levels 7 and 8 reject many candidates.
void BM_ComputerMoveMidGame(benchmark::State& state)
{
    QuietRules position;
    position.Put(1, {5, 10, 0, 12, 1, 13, 4, 7, 5, 6, 0});
    position.Put(2, {6, 9, 3, 15, 2, 14, 8, 11, 10, 9});
    TimeMoves(state, position, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ComputerMoveMidGame)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

// Player 1 holds two playable threes (lines 0 and 30): every move of the computer leaves one,
// so each candidate is rejected until the sixteenth rejection.
void BM_Level8SixteenRejections(benchmark::State& state)
{
    QuietRules position;
    position.Put(1, {0, 1, 2, 12, 13, 14});
    position.Put(2, {5, 11, 8, 6});
    TimeMoves(state, position, 8);
}
BENCHMARK(BM_Level8SixteenRejections)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
