// One frame of the whole scene during play (board with balls, scenery, fliers, marker, score
// figures), rendered and shown, at two window sizes. Goals under llvmpipe: 16 ms at 640 x 480,
// 33 ms (one main tick) at 1920 x 1080.
#include "../../tests/view/game_session.h"

#include "app/window1.h"
#include "platform/view3d/zeph3dspace.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSurfaceFormat>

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

void BM_PlayFrame(benchmark::State& state)
{
    if (!session || session->main().players < 0) {
        state.SkipWithError("the game did not start");
        return;
    }
    class Window1& w = session->main();
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    w.SetMaximumSize(4000, 4000);
    w.SetWidth(width);
    w.SetHeight(height);
    GameSession::Pump(200);
    auto& view = *w.GameView();
    for (auto _ : state) {
        // A turn of the board each frame, as the arrow keys give, so nothing is drawn twice alike.
        w.mBoardGroup->Yaw(0.01);
        w.mBoardGroup->Update();
        w.DisplayTurnIndicator();
        view.Update();
    }
    state.counters["view_w"] = view.width();
    state.counters["view_h"] = view.height();
}

BENCHMARK(BM_PlayFrame)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    startPlay();
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    benchmark::Shutdown();
    return 0;
}
