// One pointer move of a dragged picture on a page of 100 objects, with the
// repaint it causes, on the offscreen platform.

#include "bench/offscreen_benchmarks.h"
#include "bench/bench_pictures.h"

#include "actions/action_interpreter.h"
#include "app/stage.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <QCursor>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {

// Counts the paint events a widget gets: in the window an opaque picture's
// pixels move along with it, so the dragged picture is hardly ever painted
// again; on the stage the page draws its controls without paint events.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A page of a 1024 x 768 background, 60 pictures and 40 texts; the first
// picture can be dragged.
struct DragPage {
    DragPage() : services(scheduler) {
        const std::filesystem::path root = zk::bench::makeLessonFolder(dir);
        zk::bench::writeFile(root / "obr/pozadi.jpg", zk::bench::encoded(zk::bench::detailedPicture({1024, 768}, 1), "jpeg", 85));
        std::string lines = "<page pagename=\"a\" src=\"obr/pozadi.jpg\">\r\n";
        for (int k = 0; k < 60; ++k) {
            const std::string name = "obr/p" + std::to_string(k) + ".bmp";
            zk::bench::writeFile(root / name,
                                 zk::bench::encoded(zk::bench::detailedPicture({60 + k % 5 * 20, 50 + k % 3 * 20}, k + 2), "bmp", -1));
            lines += "<img src=\"" + name + "\" pozice=\"" + std::to_string(20 + k % 10 * 95) + "," +
                     std::to_string(40 + k / 10 * 110) + "\"" + (k == 0 ? " presouvani=\"on\"" : "") + " name=\"p" +
                     std::to_string(k) + "\">\r\n";
        }
        for (int k = 0; k < 40; ++k)
            lines += "<text pozice=\"" + std::to_string(30 + k % 8 * 120) + "," + std::to_string(700 - k / 8 * 25) +
                     "\" namefont=\"Tahoma\" size=\"-14\" obsah=\"Popisek \xE8\xED" "slo " + std::to_string(k) + "\">\r\n";
        lines += "</page>\r\n";
        zk::bench::writeFile(root / "media/defin1.htm", QByteArray::fromStdString(lines));
        player = std::make_unique<zk::Player>(services, scheduler, root, zk::installActions);
        player->window->show();
        settle();
    }
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // On the full-screen stage at factor: the page scaled, the input at the
    // stage's pixels that show the page's point.
    void putOnStage(double factor) {
        stage = std::make_unique<zk::Stage>();
        stage->embed(*player->window, QSize(qRound(1024 * factor), qRound(768 * factor)));
        stage->show();
        settle();
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::MouseButton button) {
        QWidget* target = player->window.get();
        QPointF local(at);
        if (stage) {
            target = stage.get();
            local = QPointF(stage->pageOrigin()) + QPointF(at) * stage->factor();
        }
        const QPointF global = QPointF(target->mapToGlobal(QPoint(0, 0))) + local;
        qt_handleMouseEvent(target->windowHandle(), local, global, held, button, type, Qt::NoModifier,
                            ++stamp * 1000);
    }

    QTemporaryDir dir;
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services;
    std::unique_ptr<zk::Player> player;
    std::unique_ptr<zk::Stage> stage;
    int stamp = 0;
};

void dragMoves(benchmark::State& state, DragPage& page) {
    zk::PictureControl* picture = page.player->registry->pictures.front();
    PaintCounter counter;
    picture->installEventFilter(&counter);
    page.send(QEvent::MouseButtonPress, QPoint(30, 50), Qt::LeftButton, Qt::LeftButton);
    page.settle();
    int step = 0;
    for (auto _ : state) {
        // Back and forth across the page, a few pixels a move as a hand moves it.
        const int x = 30 + (step % 400 < 200 ? step % 200 : 200 - step % 200) * 4;
        ++step;
        page.send(QEvent::MouseMove, QPoint(x, 50 + step % 7), Qt::LeftButton, Qt::NoButton);
        page.settle();  // the dragged picture's repaint and what it uncovers
    }
    page.send(QEvent::MouseButtonRelease, QPoint(30, 50), Qt::NoButton, Qt::LeftButton);
    if (picture->x() < 0) state.SkipWithError("the picture did not follow");
    state.counters["paints_per_move"] = static_cast<double>(counter.paints) / std::max<int64_t>(1, state.iterations());
    state.counters["objects"] = static_cast<double>(page.player->registry->pictures.size() +
                                                    page.player->registry->labels.size());
}

void BM_DragMove(benchmark::State& state) {
    DragPage page;
    dragMoves(state, page);
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);

// The same drag on the full-screen stage, at the factor in tenths: 1, 2.5,
// and about that of a 3840 x 2160 board (2.8125).
void BM_DragMoveOnStage(benchmark::State& state) {
    DragPage page;
    page.putOnStage(static_cast<double>(state.range(0)) / 10);
    dragMoves(state, page);
}
BENCHMARK(BM_DragMoveOnStage)->Arg(10)->Arg(25)->Arg(28)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zk::bench::runOffscreenBenchmarks(argc, argv); }
