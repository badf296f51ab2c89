#pragma once
// The entry point of a benchmark program that draws in windows: OpenGL 3.3 core for every view,
// the Qt application, then the benchmarks. `prepare` runs once the application exists, before the
// first benchmark; `release` after the last one, while the application still exists.
#include "platform/gui/application.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>

inline int RunDisplayBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {},
                                const std::function<void()>& release = {})
{
    platform::Application::UseOpenGL33Core();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    if (release)
        release();
    benchmark::Shutdown();
    return 0;
}
