#pragma once

// The main of a benchmark of widgets: the offscreen platform, an
// application, then the benchmarks the command line names; prepare runs
// before them (to make and describe a generated lesson, say).

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace zk::bench {

inline int runOffscreenBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (prepare) prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace zk::bench
