// A movie frame: a 1024 x 768 movie of 200 shapes with gradient fills and
// strokes, 20 of them moving each frame, played a frame on and drawn, at 1:1
// and on the stage at 2.5; beside it the still that stood in for a movie
// before movies played, drawn at the same sizes.

#include "movie/movie_limits.h"
#include "movie/movie_renderer.h"
#include "tests/support/movie_writer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>

namespace {

constexpr int kShapes = 200, kMoving = 20, kFrames = 40;

class BenchMovieWriter : public zk::test::MovieWriter {
public:
    BenchMovieWriter() : MovieWriter(1024, 768) {}

    // An octagon of 60 pixels filled with a gradient of three stops (linear
    // or radial by `id`) and stroked with a line of 2 pixels.
    void defineGradientOctagon(int id) {
        zk::test::BitWriter b;
        b.u16(id);
        rect(b, QRect(-40 * 20, -40 * 20, 80 * 20, 80 * 20));
        b.u8(1);
        b.u8(id % 2 ? 0x10 : 0x12);
        // The gradient square of 32768 twips onto the shape's 1200.
        const int scale = int(std::lround(1200.0 / 32768 * 65536));
        b.put(1, 1), b.put(20, 5), b.putSigned(scale, 20), b.putSigned(scale, 20);
        b.put(0, 1), b.put(0, 5);
        b.align();
        b.u8(3);
        const QColor stops[] = {QColor::fromHsv(id * 37 % 360, 200, 255), QColor(255, 255, 255, 200),
                                QColor::fromHsv(id * 91 % 360, 255, 140)};
        for (int k = 0; k < 3; ++k) {
            b.u8(k * 127);
            b.u8(stops[k].red()), b.u8(stops[k].green()), b.u8(stops[k].blue()), b.u8(stops[k].alpha());
        }
        b.u8(1);
        b.u16(40);
        b.u8(20), b.u8(40), b.u8(20), b.u8(255);
        b.put(1, 4), b.put(1, 4);
        std::vector<QPoint> corners;
        for (int k = 0; k < 8; ++k)
            corners.push_back(QPoint(int(std::lround(600 * std::cos(k * M_PI / 4))), int(std::lround(600 * std::sin(k * M_PI / 4)))));
        b.put(0, 1), b.put(0b01101, 5);
        b.put(20, 5), b.putSigned(corners[0].x(), 20), b.putSigned(corners[0].y(), 20);
        b.put(1, 1), b.put(1, 1);
        for (int k = 1; k <= 8; ++k) {
            const QPoint d = corners[size_t(k % 8)] - corners[size_t(k - 1)];
            straight(b, d.x(), d.y());
        }
        b.put(0, 6);
        tag(32, b.bytes());
    }

};

QByteArray benchMovie() {
    BenchMovieWriter writer;
    for (int k = 0; k < kShapes; ++k) {
        writer.defineGradientOctagon(k + 1);
        writer.place(k + 1, k + 1, 40 + k % 20 * 50, 40 + k / 20 * 72);
    }
    writer.showFrame();
    for (int frame = 1; frame < kFrames; ++frame) {
        for (int i = 0; i < kMoving; ++i) {
            const int k = (frame * kMoving + i) % kShapes;
            writer.move(k + 1, 40 + k % 20 * 50 + frame % 7 * 3, 40 + k / 20 * 72 + frame % 5 * 4);
        }
        writer.showFrame();
    }
    return writer.file();
}

double residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) * 1024;
    return 0;
}

// The movie's stage drawn over a white page, `scale` device pixels a stage pixel.
void drawOn(QImage& screen, double scale, const zk::MoviePlayer& player, const zk::MovieDrawing& how) {
    screen.fill(Qt::white);
    QPainter painter(&screen);
    painter.scale(scale, scale);
    zk::drawMovie(painter, player, how);
}

// A frame played and drawn as the movie control draws it, keeping the
// pictures of its shapes from frame to frame (or, `kept` false, not), once
// the movie has played round twice.
void playAndDraw(benchmark::State& state, double scale, bool kept) {
    zk::MoviePlayer player(zk::readMovie(benchMovie(), "bench.swf"));
    QImage screen(QSize(int(1024 * scale), int(768 * scale)), QImage::Format_ARGB32_Premultiplied);
    zk::MovieCache cache(zk::MovieCache::budgetFor(screen.size()));
    const zk::MovieDrawing how{true, kept ? &cache : nullptr};
    const auto frame = [&] {
        player.advance();
        drawOn(screen, scale, player, how);
    };
    for (int k = 0; k < 2 * kFrames; ++k) frame();
    for (auto _ : state) frame();
    state.counters["kept_MB"] = double(cache.bytes()) / 1e6;
    state.counters["resident_MB"] = residentBytes() / 1e6;
}

// The first frame of the movie, nothing kept yet.
void firstFrame(benchmark::State& state, double scale) {
    const std::shared_ptr<const zk::Movie> movie = zk::readMovie(benchMovie(), "bench.swf");
    QImage screen(QSize(int(1024 * scale), int(768 * scale)), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        zk::MoviePlayer player(movie);
        zk::MovieCache cache(zk::MovieCache::budgetFor(screen.size()));
        drawOn(screen, scale, player, zk::MovieDrawing{true, &cache});
    }
}

// A hostile movie: one shape of as many edges as a frame may fill, packed
// as densely as a movie can, drawn frame after frame.
void mostEdges(benchmark::State& state) {
    BenchMovieWriter writer;
    const int edges = int(zk::kMovieEdgesPerFrame) - 10;
    writer.defineSawtooth(1, edges);
    writer.placeScaled(1, 1, 1000.0 * 20 / (edges / 2), 10, 100);
    writer.showFrame();
    writer.showFrame();
    zk::MoviePlayer player(zk::readMovie(writer.file(), "edges.swf"));
    QImage screen(1024, 768, QImage::Format_ARGB32_Premultiplied);
    zk::MovieCache cache(zk::MovieCache::budgetFor(screen.size()));
    for (auto _ : state) {
        player.advance();
        drawOn(screen, 1, player, zk::MovieDrawing{true, &cache});
    }
    if (screen.pixelColor(500, 105) == QColor(Qt::white)) state.SkipWithError("the shape was not drawn");
}

// The still that stood in for the movie, drawn over the page as the movie's
// place asks.
void drawStill(benchmark::State& state, double scale) {
    QImage still(1024, 768, QImage::Format_RGB32);
    still.fill(QColor(120, 160, 90));
    QImage screen(QSize(int(1024 * scale), int(768 * scale)), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        painter.scale(scale, scale);
        painter.drawImage(0, 0, still);
    }
}

BENCHMARK_CAPTURE(playAndDraw, at_1, 1.0, true)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(playAndDraw, on_stage_at_2_5, 2.5, true)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(playAndDraw, at_1_nothing_kept, 1.0, false)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(playAndDraw, on_stage_at_2_5_nothing_kept, 2.5, false)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(firstFrame, at_1, 1.0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(firstFrame, on_stage_at_2_5, 2.5)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(mostEdges)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(drawStill, at_1, 1.0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(drawStill, on_stage_at_2_5, 2.5)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
