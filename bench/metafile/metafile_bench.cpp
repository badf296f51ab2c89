// Reading speed of a large TriMesh against merely reading the same numbers with strtod.
#include "platform/metafile/metafile_reader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

// 400000 triangles over 200000 points, two triangles per point.
constexpr int kPoints = 200000;
constexpr int kTriangles = 400000;

struct Texts {
    std::string model;   // the whole 3D Metafile
    std::string numbers; // the same numbers, blank-separated, nothing else
};

const Texts& texts()
{
    // Built once on first use with a fixed seed, so every run reads the same text.
    static const Texts t = [] {
        std::mt19937 rnd(7);
        std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
        std::string counts = std::to_string(kTriangles) + " 0 0 0 " + std::to_string(kPoints) + " 0\n";
        std::string body;
        // A strip of a grid 400 points wide, as a tessellated surface would be.
        constexpr int kRow = 400;
        for (int i = 0; i < kTriangles; ++i) {
            // a wraps below kPoints - kRow - 1, so the largest index written, a + kRow + 1, is
            // kPoints - 1. Example: i = 0 gives 0 1 400, and i = 1 gives 0 401 400.
            const int a = (i / 2) % (kPoints - kRow - 1);
            const int b = i % 2 == 0 ? a + 1 : a + kRow + 1;
            body += std::to_string(a) + ' ' + std::to_string(b) + ' ' + std::to_string(a + kRow) + '\n';
        }
        char buffer[64];
        for (int i = 0; i < kPoints; ++i) {
            // Six decimals in fixed notation for each coordinate between -10 and 10.
            std::snprintf(buffer, sizeof buffer, "%.6f %.6f %.6f\n", coordinate(rnd), coordinate(rnd), coordinate(rnd));
            body += buffer;
        }
        Texts out;
        // numbers holds exactly the counts and body that model wraps in metafile syntax, so both
        // benchmarks parse the same figures.
        out.numbers = counts + body;
        out.model = "3DMetafile ( 1 6 Normal toc> )\nContainer ( TriMesh ( " + counts + body +
                    "-10 -10 -10 10 10 10 False )\nContainer ( AttributeSet ( ) DiffuseColor ( 1 0 0 ) ) )\n";
        return out;
    }();
    return t;
}

void BM_ReadMetafileTriMesh(benchmark::State& state)
{
    const std::string& text = texts().model;
    for (auto _ : state) {
        auto shape = platform::ReadMetafile(text);
        benchmark::DoNotOptimize(shape);
    }
    // Bytes per iteration times iterations lets the two benchmarks be compared by throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadMetafileTriMesh)->Unit(benchmark::kMillisecond);

void BM_StrtodSameNumbers(benchmark::State& state)
{
    const std::string& text = texts().numbers;
    for (auto _ : state) {
        double sum = 0.0;
        const char* p = text.c_str();
        char* end = nullptr;
        // strtod leaves end at p when no number follows, which ends the loop at the end of the
        // text.
        for (double v = std::strtod(p, &end); end != p; v = std::strtod(p, &end)) {
            sum += v;
            p = end;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_StrtodSameNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
