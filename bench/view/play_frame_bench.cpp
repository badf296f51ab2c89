// One frame of the whole scene during play (board with balls, scenery, fliers, marker, score
// figures), rendered and shown, at two window sizes. Goals under llvmpipe: 16 ms at 640 x 480,
// 33 ms (one main tick) at 1920 x 1080.
#include "../../tests/view/game_session.h"

#include "app/window1.h"
#include "bench/display_bench_main.h"
#include "platform/view3d/zeph3dspace.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<GameSession> session;

// A game under way: a few balls on the board, the marker and both figures in view.
void startPlay()
{
    session = std::make_unique<GameSession>(GameSession::Settings{1, 4});
    session->ChooseWhenOptionsShow(2);
    if (!session->WaitForPlay())
        return;
    class Window1& w = session->main();
    for (int peg : {5, 6, 9, 10, 5, 6, 0, 15, 12, 3})
        w.PlayerDrop(peg);
}

// The window at the benchmark's size, with the game under way; nullptr when the game did not start.
class Window1* sizedWindow(benchmark::State& state)
{
    if (!session || session->main().players < 0) {
        state.SkipWithError("the game did not start");
        return nullptr;
    }
    class Window1& w = session->main();
    w.SetMaximumSize(4000, 4000);
    w.SetWidth(static_cast<int>(state.range(0)));
    w.SetHeight(static_cast<int>(state.range(1)));
    GameSession::Pump(200);
    return &w;
}

// Frames at the benchmark's window size, each after a small turn of the board (as the arrow keys
// give, so that no two frames are alike) and the step `beforeFrame`.
void runFrames(benchmark::State& state, void (*beforeFrame)(class Window1&))
{
    class Window1* w = sizedWindow(state);
    if (w == nullptr)
        return;
    auto& view = *w->GameView();
    for (auto _ : state) {
        w->mBoardGroup->Yaw(0.01);
        w->mBoardGroup->Update();
        beforeFrame(*w);
        view.Update();
    }
    state.counters["view_w"] = view.width();
    state.counters["view_h"] = view.height();
}

// Render and present alone.
void BM_PlayFrame(benchmark::State& state)
{
    runFrames(state, [](class Window1&) {});
}

// A main tick that changed the view: the marker and figures placed again (which hands control to
// the event loop after each figure), the scenery culled, then the frame.
void BM_PlayTickFrame(benchmark::State& state)
{
    runFrames(state, [](class Window1& w) {
        w.DisplayTurnIndicator();
        w.Culling();
    });
}

BENCHMARK(BM_PlayFrame)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlayTickFrame)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    return RunDisplayBenchmarks(argc, argv, startPlay, [] { session.reset(); });
}
