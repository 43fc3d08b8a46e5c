// What a repaint of a justified caption costs when nothing about it changed:
// a caption of a few sentences, and one of the longest a caption file may
// hold (64 KB), in a label of 600 x 400. A repaint draws from the layout
// made before (layouts: none made while repainting), so it should cost what
// drawing the visible characters costs, a few milliseconds, not the
// hundreds that laying the long caption out again takes.

#include "bench/offscreen_benchmarks.h"
#include "JstLabel/jst_label.h"
#include "platform/fonts.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

QString caption(int bytes) {
    const QString sentence = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy u zelené louky. ");
    QString text;
    while (text.size() < bytes) text += sentence;
    text.truncate(bytes);
    return text;
}

void repaint(benchmark::State& state) {
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services(scheduler);
    QWidget window;
    window.resize(1024, 768);
    zk::JustifiedLabel label(&window, services);
    label.setFont(zk::lessonFont("Tahoma", -13));
    label.resize(600, 400);
    label.setCaption(caption(int(state.range(0))));
    QImage image(label.size(), QImage::Format_RGB32);
    label.render(&image);  // the first paint lays the caption out
    const int layouts = label.layoutsMade();
    for (auto _ : state) {
        label.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["layouts"] = benchmark::Counter(label.layoutsMade() - layouts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(repaint)->Arg(300)->Arg(64 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return zk::bench::runOffscreenBenchmarks(argc, argv); }
