// The start as the player sees it: from the loading window's creation to the main window shown
// (reading the stored models and pictures, building the scene, the first colouring, the first
// frame of the opening). The scene is built once per run, so each run is one iteration; run it
// under a display: ./scripts/with-display.sh build/bench/scene/start_bench
#include "app/window1.h"
#include "appearance/module1.h"
#include "platform/gui/application.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"
#include "platform/gui/timer.h"
#include "scene/asset_store.h"
#include "scene/frm_progress.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_StartToMainWindowShown(benchmark::State& state)
{
    AssetStore::SetResourceFolder(QUORVEL_SOURCE_ASSETS);
    platform::SetMsgBoxHandler([&state](const std::string& text) { state.SkipWithError(text.c_str()); });
    for (auto _ : state) {
        frmProgress();
        if (!QTest::qWaitFor([] { return Window1Exists() && Window1()->Visible(); }, 60000))
            state.SkipWithError("the main window was not shown");
    }
    Window1()->Timer("Timer2")->SetMode(platform::Timer::ModeOff);
}
BENCHMARK(BM_StartToMainWindowShown)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    platform::Application::UseOpenGL33Core();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::ReleaseAllWindows();
    Module1::Release();
    AssetStore::ReleaseAll();
    return 0;
}
