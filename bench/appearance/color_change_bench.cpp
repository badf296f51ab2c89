// One rebuild of the 64 balls, the turn marker, the 16 pegs and the two score figures from the
// stored models, as a colour or transparency change runs it (the view's rendering not included).
// Goal: at most 16 ms a rebuild, so the transparency slider follows the pointer.
#include "appearance/coloured_objects.h"
#include "appearance/shape_cache.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string model(int number)
{
    std::ifstream in(std::string(QUORVEL_SOURCE_ASSETS) + "/models/" + std::to_string(number) + ".3dmf",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The objects as the scene construction leaves them, among as many other members of the view.
struct Scene {
    Scene()
    {
        Module1::ball3DMF = model(184);
        Module1::peg3DMF = model(183);
        const int figures[] = {172, 171, 170, 169, 173}; // the figures showing 0 to 4
        for (int k = 0; k < 5; ++k)
            Module1::Score3DMF[k] = model(figures[k]);
        Module1::transamount = 100;
        for (int i = 0; i < 120; ++i)
            view.Append(std::make_shared<platform::Object3D>());
        auto add = [this](std::shared_ptr<GameObj>& o, bool board) {
            o = std::make_shared<GameObj>();
            view.Append(o->mObject3D);
            if (board)
                boardGroup.Append(o->mObject3D);
        };
        for (int i = 0; i < 64; ++i)
            add(balls[i], true);
        for (int i = 0; i < 16; ++i)
            add(pegs[i], true);
        add(marker, false);
        add(scores[1], false);
        add(scores[2], false);
    }

    ColouredObjects objects() { return {balls, pegs, marker, scores, view, boardGroup, {}, {}}; }

    std::array<std::shared_ptr<GameObj>, 65> balls{};
    std::array<std::shared_ptr<GameObj>, 17> pegs{};
    std::shared_ptr<GameObj> marker;
    std::array<std::shared_ptr<GameObj>, 3> scores{};
    platform::Group3D view;
    platform::Group3D boardGroup;
};

constexpr Color kC1 = RGB(255, 64, 0);
constexpr Color kC2 = RGB(128, 255, 0);
constexpr Color kC3 = RGB(255, 0, 128);

// Every text read afresh: the first rebuild of a run.
void BM_RebuildReadingEveryText(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        ClearShapeCache();
        RebuildColouredObjects(scene.objects(), kC1, kC2, kC3);
    }
}
BENCHMARK(BM_RebuildReadingEveryText)->Unit(benchmark::kMillisecond);

// Colours and transparency seen before ("Reset" pressed again, the slider back on a value).
void BM_RebuildFromKnownTexts(benchmark::State& state)
{
    Scene scene;
    RebuildColouredObjects(scene.objects(), kC1, kC2, kC3);
    for (auto _ : state)
        RebuildColouredObjects(scene.objects(), kC1, kC2, kC3);
}
BENCHMARK(BM_RebuildFromKnownTexts)->Unit(benchmark::kMillisecond);

// A first drag of the slider: every value a transparency not seen before, so the three ball
// texts are read for each; the pegs and figures come from the cache.
void BM_RebuildForEachSliderValue(benchmark::State& state)
{
    Scene scene;
    RebuildColouredObjects(scene.objects(), kC1, kC2, kC3);
    int opacity = 25;
    for (auto _ : state) {
        Module1::transamount = opacity;
        RebuildColouredObjects(scene.objects(), kC1, kC2, kC3);
        if (++opacity > 99) {
            state.PauseTiming();
            opacity = 25;
            ClearShapeCache();
            Module1::transamount = 100;
            RebuildColouredObjects(scene.objects(), kC1, kC2, kC3);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RebuildForEachSliderValue)->Unit(benchmark::kMillisecond);

}  // namespace
