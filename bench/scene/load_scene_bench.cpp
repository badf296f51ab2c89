// The whole scene construction from the stored models and pictures (3D Metafile reading, clones,
// recolouring), into plain fields: the part of the start that does not depend on the window.
// QUORVEL_ASSETS names another asset folder.
#include "appearance/recolour.h"
#include "fake_window.h"
#include "platform/media/music_track.h"
#include "scene/asset_store.h"
#include "scene/facing.h"
#include "scene/scene_assets.h"
#include "scene/scene_build.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

class StoreHost : public SceneHost {
public:
    std::string ModelText(SceneModel m) override { return StoredModelText(m); }
    std::shared_ptr<const platform::Image> Picture(ScenePicture p) override { return StoredPicture(p); }
    void SetProgress(int) override {}
    void PointObjectAt(platform::Object3D& obj, const platform::Vector3D& target) override { FaceToward(obj, target); }
    void setPegsToColor(Color c) override { Module1::setPegsToColor(c); }
    void SetBallsToColor(Color c) override { Module1::SetBallsToColor(c); }
    // The first colouring rebuilds the 64 balls from three recoloured texts; the same reading
    // work is done here so the figure covers it.
    void DoColorChange(Color c1, Color c2, Color c3) override
    {
        for (Color c : {c1, c2, c3}) {
            Module1::SetBallsToColor(c);
            platform::Object3D ball;
            ball.AddShapeFromString(Module1::ball3DMF, -1);
            benchmark::DoNotOptimize(ball.ShapeCount());
        }
    }
    bool MusicFileExists(std::string_view) override { return true; }
    std::shared_ptr<platform::MusicTrack> OpenMusicTrack(std::string_view) override { return nullptr; }
    void MsgBox(const std::string&) override {}
};

// Triangles of the shapes shown, so a run on an empty asset folder is seen for what it is.
std::size_t TrianglesIn(const platform::Group3D& root)
{
    std::size_t n = 0;
    for (const auto& e : root.Members()) {
        const auto* o = dynamic_cast<const platform::Object3D*>(e.get());
        if (o && o->CurrentShape())
            n += o->CurrentShape()->triangleCount();
    }
    return n;
}

void BM_LoadScene(benchmark::State& state)
{
    const char* folder = std::getenv("QUORVEL_ASSETS");
    AssetStore::SetResourceFolder(folder ? folder : QUORVEL_SOURCE_ASSETS);
    Module1::transamount = 100;
    Module1::ccolor = {0, 0xFF4000, 0x80FF00, 0xFF0080, 0, 0};
    for (auto _ : state) {
        // Each run reads the store afresh, as the one start of a real run does.
        state.PauseTiming();
        AssetStore::Forget();
        FakeWindow win;
        state.ResumeTiming();
        SceneTarget t = win.Target();
        StoreHost host;
        LoadScene(t, host);
        benchmark::DoNotOptimize(win.root.Count());
        state.PauseTiming();
        state.counters["triangles"] = static_cast<double>(TrianglesIn(win.root));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
