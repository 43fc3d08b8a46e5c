// One tick of a solution's motion, 25 pictures sliding on a page of 100
// objects, with the repaint it causes, on the offscreen platform.

#include "bench/offscreen_benchmarks.h"
#include "bench/bench_pictures.h"

#include "actions/action_interpreter.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {
// Counts the paints of every control and the pixels they paint: the
// pictures' own pixels move along with them, only what they uncover is
// painted again.
struct PaintCounter : QObject {
    int paints = 0;
    long long pixels = 0;
    // Returns false so that the event still reaches the widget: it is counted and then painted as
    // usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // The region's rectangles don't overlap, so the sum of their areas counts each exposed
            // pixel once. The cast holds because the type was checked first.
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += r.width() * r.height();
        }
        return false;
    }
};

// A page of a 1024 x 768 background, 75 pictures and 25 pictures of the
// region exercise, all in the left half of the map and all belonging in its
// right half, so that the solution slides each about 500 pixels.
struct MotionPage {
    // services is built from scheduler, so scheduler must stay declared before it; player comes
    // after both and is destroyed before them.
    MotionPage() : services(scheduler) {
        const std::filesystem::path root = zk::bench::makeLessonFolder(dir);
        zk::bench::writeFile(root / "obr/pozadi.jpg", zk::bench::encoded(zk::bench::detailedPicture({1024, 768}, 1), "jpeg", 85));
        // Two flat colours split at x = 512, saved as BMP because JPEG would blur the exact values
        // at the border.
        QImage map(1024, 768, QImage::Format_RGB32);
        map.fill(QColor(40, 160, 40));
        for (int y = 0; y < 768; ++y)
            for (int x = 512; x < 1024; ++x) map.setPixel(x, y, qRgb(40, 40, 160));
        zk::bench::writeFile(root / "obr/mapa.bmp", zk::bench::encoded(map, "bmp", -1));
        std::string lines = "<page pagename=\"a\" src=\"obr/pozadi.jpg\">\r\n"
                            "<img src=\"obr/mapa.bmp\" pozice=\"0,0\" name1=\"spravnevrstva1\" visible=\"no\">\r\n";
        for (int k = 0; k < 75; ++k) {
            const std::string name = "obr/p" + std::to_string(k) + ".bmp";
            zk::bench::writeFile(root / name,
                                 zk::bench::encoded(zk::bench::detailedPicture({60 + k % 5 * 20, 50 + k % 3 * 20}, k + 2), "bmp", -1));
            // Ten to a row: k = 74 lands at 400,635. The widest picture, 140 at x = 875, ends at
            // 1015, so all of them stay inside the 1024 x 768 page.
            lines += "<img src=\"" + name + "\" pozice=\"" + std::to_string(20 + k % 10 * 95) + "," +
                     std::to_string(40 + k / 10 * 85) + "\">\r\n";
        }
        for (int k = 0; k < 25; ++k) {
            const std::string name = "obr/z" + std::to_string(k) + ".bmp";
            zk::bench::writeFile(root / name, zk::bench::encoded(zk::bench::detailedPicture({50, 40}, k + 100), "bmp", -1));
            // Starts run from 20,60 to 380,540 and are 50 wide, so they end by x = 430, left of
            // the split. The spravne values run from 560,80 to 920,560, right of it.
            const int x = 20 + k % 5 * 90, y = 60 + k / 5 * 120;
            lines += "<zastupcepatra src=\"" + name + "\" pozice=\"" + std::to_string(x) + "," + std::to_string(y) +
                     "\" druh=\"1\" vrstva=\"1\" spravne=\"" + std::to_string(x + 540) + "," + std::to_string(y + 20) +
                     "\" presouvani=\"on\">\r\n";
        }
        lines += "<text pozice=\"10,740\" velikost=\"100,20\" obsah=\"Vyřešit\" name=\"vyresit\">\r\n</page>\r\n";
        zk::bench::writeFile(root / "media/defin1.htm", QByteArray::fromStdString(lines));
        player = std::make_unique<zk::Player>(services, scheduler, root, zk::installActions);
        player->window->show();
        settle();
        // starts[k] belongs to pictures[k]; solve() pairs them by index, so the registry must keep
        // its order and not shrink.
        for (const auto& picture : player->registry->pictures) starts.push_back(picture->pos());
    }
    void settle() {
        // processEvents alone may leave deleteLater objects waiting, so they are sent their
        // deletion explicitly and don't pile up over the run.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every picture back where the page put it, and the solution run.
    void solve() {
        // Without the move back, a second run would find the pictures already at their goals and
        // have nothing to slide.
        for (size_t k = 0; k < starts.size(); ++k) player->registry->pictures[k]->move(starts[k]);
        zk::actionInterpreter(*player, "spravneluz", -1);
        settle();
    }

    QTemporaryDir dir;
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services;
    std::unique_ptr<zk::Player> player;
    std::vector<QPoint> starts;
};

void BM_MotionTick(benchmark::State& state) {
    MotionPage page;
    page.solve();
    // Bound once and read for the whole run, so every solve() has to use this same timer object.
    const zk::Timer& timer = *page.player->window->motionTimer;
    std::vector<double> ticks;
    PaintCounter counter;
    // findChildren leaves out the window itself, which gets the filter separately. Installed after
    // the first solve(), so the paints of building the page are not counted.
    for (QWidget* w : page.player->window->findChildren<QWidget*>()) w->installEventFilter(&counter);
    page.player->window->installEventFilter(&counter);
    int elapsedMs = 0;
    for (auto _ : state) {
        // A disabled timer means that the slide has ended. It is started again with the timing
        // paused, and elapsedMs goes back to 0 so that the next step is a first one.
        if (!timer.enabled()) {
            state.PauseTiming();
            page.solve();
            elapsedMs = 0;
            state.ResumeTiming();
        }
        // Taken after any restart, so ticks holds only the tick and its repaint. Each tick is kept
        // because the library's own time is a mean, not a median.
        const auto start = std::chrono::steady_clock::now();
        // The virtual clock stands at 20, 45, 70 ms after the first three ticks of a run.
        const int step = elapsedMs == 0 ? 20 : 25;
        page.scheduler.advanceBy(step);  // one tick
        page.settle();                   // the moved pictures' repaint
        elapsedMs += step;
        ticks.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // A page whose exercise pictures were not taken up would give cheap ticks and a flattering
    // result; this turns it into an error.
    if (page.player->exercises.count() != 25) state.SkipWithError("the solution did not move 25 pictures");
    std::sort(ticks.begin(), ticks.end());
    // For an even count this is the upper of the two middle values: of 4 ticks, the third
    // smallest.
    state.counters["median_tick_us"] = ticks.empty() ? 0 : ticks[ticks.size() / 2];
    state.counters["paints_per_tick"] = double(counter.paints) / double(std::max<size_t>(1, ticks.size()));
    state.counters["pixels_per_tick"] = double(counter.pixels) / double(std::max<size_t>(1, ticks.size()));
    state.counters["objects"] = static_cast<double>(page.player->registry->pictures.size() +
                                                    page.player->registry->labels.size());
}
// UseRealTime is not set, so the number of iterations is chosen by CPU time, while median_tick_us
// is wall time.
BENCHMARK(BM_MotionTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zk::bench::runOffscreenBenchmarks(argc, argv); }
