// Frame time of a scene of 100 distinct shapes of 1000 triangles each, picking in it, and the
// walk that gathers a frame's objects.
// Needs a display (Xvfb): scripts/with-display.sh build-3d/bench/view3d/bench_view3d
#include "platform/view3d/scene_walk.h"
#include "platform/view3d/zeph3dspace.h"

#include "bench/display_bench_main.h"

#include <benchmark/benchmark.h>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A sphere of 20 stacks × 25 slices = 1000 triangles, one colour.
std::shared_ptr<platform::ShapeData> sphere(const glm::vec4& colour)
{
    constexpr int kStacks = 20, kSlices = 25;
    auto s = std::make_shared<platform::ShapeData>();
    for (int i = 0; i <= kStacks; ++i) {
        const float polar = 3.14159265f * float(i) / kStacks;
        for (int j = 0; j <= kSlices; ++j) {
            const float a = 6.2831853f * float(j) / kSlices;
            const glm::vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            s->vertices.push_back({n, n, colour, {}});
        }
    }
    for (int i = 0; i < kStacks; ++i) {
        for (int j = 0; j < kSlices; ++j) {
            const std::uint32_t a = i * (kSlices + 1) + j, b = a + kSlices + 1;
            s->indices.insert(s->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return s;
}

std::unique_ptr<platform::Zeph3DSpace> makeScene(int width, int height, int objects = 100)
{
    auto view = std::make_unique<platform::Zeph3DSpace>();
    for (int i = 0; i < objects; ++i) {
        auto o = std::make_shared<platform::Object3D>();
        o->AddShape(sphere({float(i % 10) / 10.0f, 0.5f, 1.0f - float(i / 10) / 10.0f, 1.0f}));
        o->Position = platform::Vector3D((i % 10) * 1.6 - 7.2, (i / 10) * 1.2 - 0.4, -double(i % 3));
        o->Scale = 0.7;
        view->Objects()->Append(o);
    }
    view->resize(width, height);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        qFatal("the view was never shown");
    return view;
}

void BM_Frame(benchmark::State& state)
{
    auto view = makeScene(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    view->Update();
    const long long before = view->FramesDrawn();
    for (auto _ : state) {
        view->Update();
        view->makeCurrent(); // count the frame as finished only when the GPU is done with it
        view->context()->functions()->glFinish();
        view->doneCurrent();
    }
    state.counters["frames_per_update"] = double(view->FramesDrawn() - before) / double(state.iterations());
}
// The empty scene (0 objects) shows the fixed cost of a frame at each size.
BENCHMARK(BM_Frame)->Args({640, 480, 100})->Args({1920, 1080, 100})->Args({640, 480, 0})->Args({1920, 1080, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindObject(benchmark::State& state)
{
    auto view = makeScene(640, 480);
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(view->FindObject(x, 240));
        x = (x + 37) % 640;
    }
}
BENCHMARK(BM_FindObject)->Unit(benchmark::kMicrosecond);

// The walk that gathers the objects to draw, run once per frame: the scene's objects in groups of
// ten under the root, as a board group holds its balls.
void BM_VisibleObjects(benchmark::State& state)
{
    platform::Group3D root;
    for (int g = 0; g < state.range(0) / 10; ++g) {
        auto group = std::make_shared<platform::Group3D>();
        for (int i = 0; i < 10; ++i)
            group->Append(std::make_shared<platform::Object3D>());
        root.Append(group);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::view3d::VisibleObjects(root));
}
BENCHMARK(BM_VisibleObjects)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunDisplayBenchmarks(argc, argv); }
