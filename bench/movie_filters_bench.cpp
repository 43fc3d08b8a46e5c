// What a movie's filters cost on the layer of one object: a blur, a shadow
// and a bevel of the sizes lessons use on a 1024 x 768 layer, and the
// largest blur of a hostile movie (255 pixels, 15 passes) on that layer and
// on the largest layer a movie may have. The running-sum boxes make the
// largest blur cost what the small one does, pass for pass.

#include "movie/movie_layers.h"
#include "movie/movie_limits.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using zk::Filter;

QImage layerOf(QSize size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(QPoint(), size).adjusted(size.width() / 8, size.height() / 8, -size.width() / 8, -size.height() / 8));
    return layer;
}

Filter filter(Filter::Kind kind, double size, int passes) {
    Filter f;
    f.kind = kind;
    f.blurX = f.blurY = size;
    f.passes = passes;
    f.colour = QColor(0, 0, 0, 200);
    f.colour2 = Qt::white;
    f.angle = std::atan(1.0);
    f.distance = 6;
    return f;
}

void run(benchmark::State& state, QSize size, const Filter& f) {
    const QImage original = layerOf(size);
    for (auto _ : state) {
        QImage layer = original.copy();
        zk::applyFilters(layer, {f}, 1);
        benchmark::DoNotOptimize(layer.constBits());
    }
    state.SetItemsProcessed(state.iterations() * size.width() * size.height());
}

constexpr QSize kLayer(1024, 768);
const QSize kLargest(4096, int(zk::kMovieLayerPixels / 4096));

void BM_Blur4(benchmark::State& s) { run(s, kLayer, filter(Filter::Blur, 4, 1)); }
void BM_Blur255x15(benchmark::State& s) { run(s, kLayer, filter(Filter::Blur, 255, 15)); }
void BM_DropShadow10x3(benchmark::State& s) { run(s, kLayer, filter(Filter::DropShadow, 10, 3)); }
void BM_Bevel20(benchmark::State& s) { run(s, kLayer, filter(Filter::Bevel, 20, 1)); }
void BM_Blur255x15LargestLayer(benchmark::State& s) { run(s, kLargest, filter(Filter::Blur, 255, 15)); }

BENCHMARK(BM_Blur4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blur255x15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropShadow10x3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bevel20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blur255x15LargestLayer)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
