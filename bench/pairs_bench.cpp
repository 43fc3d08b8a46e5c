// The connecting pairs' rubber band: one pointer move across an 800 x 600
// drawing surface with the button held, the band drawn again from the clean
// picture and the surface repainted, on the offscreen platform.

#include "bench/offscreen_benchmarks.h"
#include "bench/bench_pictures.h"

#include "actions/action_interpreter.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// Counts the surface's paints, to show that every move repaints it.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A page with a 1024 x 768 background, the 800 x 600 surface at 100, 100
// with its hidden clean copy, and twelve points of a food chain.
struct PairsPage {
    PairsPage() : services(scheduler) {
        const std::filesystem::path root = zk::bench::makeLessonFolder(dir);
        zk::bench::writeFile(root / "obr/pozadi.jpg", zk::bench::encoded(zk::bench::detailedPicture({1024, 768}, 1), "jpeg", 85));
        zk::bench::writeFile(root / "obr/plocha.bmp", zk::bench::encoded(zk::bench::detailedPicture({800, 600}, 2), "bmp", -1));
        std::string points;
        for (int k = 1; k <= 12; ++k)
            points += std::to_string(k) + ":bod " + std::to_string(k) + ":" + std::to_string(60 + (k - 1) % 4 * 220) + "," +
                      std::to_string(80 + (k - 1) / 4 * 220) + ":" + (k > 1 ? std::to_string(k - 1) : "") + "\r\n";
        zk::bench::writeFile(root / "body.txt", QByteArray::fromStdString(points));
        zk::bench::writeFile(root / "media/defin1.htm",
                             "<page pagename=\"a\" src=\"obr/pozadi.jpg\">\r\n"
                             "<img src=\"obr/plocha.bmp\" pozice=\"100,100\" visible=\"no\" name=\"cista\">\r\n"
                             "<img src=\"obr/plocha.bmp\" pozice=\"100,100\" name=\"pruh1\">\r\n"
                             "<spojovani src=\"body.txt\" namearea1=\"pruh1\" namearea0=\"cista\">\r\n"
                             "</page>\r\n");
        player = std::make_unique<zk::Player>(services, scheduler, root, zk::installActions);
        player->window->show();
        zk::bench::settleEvents();
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::MouseButton button) {
        zk::bench::sendMouse(*player->window, type, at, held, button, stamp);
    }

    QTemporaryDir dir;
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services;
    std::unique_ptr<zk::Player> player;
    int stamp = 0;
};

void BM_RubberBandMove(benchmark::State& state) {
    PairsPage page;
    // Pressed on point 1 (60, 80 of the surface).
    page.send(QEvent::MouseButtonPress, QPoint(160, 180), Qt::LeftButton, Qt::LeftButton);
    zk::bench::settleEvents();
    if (page.player->exercises.at(0, 3) != 1) state.SkipWithError("the press started no drag");
    PaintCounter counter;
    page.player->registry->pictures.at(1)->installEventFilter(&counter);
    std::vector<double> moves;
    int step = 0;
    for (auto _ : state) {
        // Across the whole surface and back, a few pixels a move.
        const int along = step % 400 < 200 ? step % 200 : 200 - step % 200;
        ++step;
        const QPoint at(100 + along * 4, 100 + along * 3);
        const auto begin = std::chrono::steady_clock::now();
        page.send(QEvent::MouseMove, at, Qt::LeftButton, Qt::NoButton);
        zk::bench::settleEvents();  // the band drawn and the surface repainted
        moves.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    page.send(QEvent::MouseButtonRelease, QPoint(160, 180), Qt::NoButton, Qt::LeftButton);
    std::sort(moves.begin(), moves.end());
    if (!moves.empty()) {
        state.counters["median_us"] = moves[moves.size() / 2];
        state.counters["p90_us"] = moves[moves.size() * 9 / 10];
    }
    state.counters["paints_per_move"] = static_cast<double>(counter.paints) / std::max<int64_t>(1, state.iterations());
}
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zk::bench::runOffscreenBenchmarks(argc, argv); }
