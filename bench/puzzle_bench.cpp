// The puzzle: one pointer move of a dragged piece on a 10 x 10 puzzle, with
// its repaint and the 100 pieces on the page, beside the same move of a
// plain picture (drag_bench's page); and the shuffle and cut of a 20 x 20
// puzzle of a 1000 x 750 photo.

#include "bench/offscreen_benchmarks.h"
#include "bench/bench_pictures.h"

#include "actions/action_interpreter.h"
#include "games/puzzle/puzzle_page.h"
#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A page of a 1024 x 768 background and a puzzle of a photo in a frame of
// frame's size, its input column at the right.
struct PuzzlePage {
    explicit PuzzlePage(QSize frame) : services(scheduler) {
        const std::filesystem::path root = zk::bench::makeLessonFolder(dir);
        zk::bench::writeFile(root / "obr/pozadi.jpg", zk::bench::encoded(zk::bench::detailedPicture({1024, 768}, 1), "jpeg", 85));
        std::filesystem::create_directories(root / "hry/foto");
        zk::bench::writeFile(root / "hry/foto/prfoto.jpg",
                             zk::bench::encoded(zk::bench::detailedPicture({1000, 750}, 2), "jpeg", 85));
        zk::bench::writeFile(root / "hry/seznam.txt", "prfoto.jpg\r\n");
        const std::string lines = "<page pagename=\"a\" src=\"obr/pozadi.jpg\">\r\n"
                                  "<puzzle src=\"hry/seznam.txt\" pozice=\"10,10\" velikost=\"" +
                                  std::to_string(frame.width()) + "," + std::to_string(frame.height()) +
                                  "\" onclick=\"-\">\r\n"
                                  "<puzzlevstup pozice=\"" + std::to_string(frame.width() + 20) +
                                  ",10\" velikost=\"100,0\">\r\n"
                                  "</page>\r\n";
        zk::bench::writeFile(root / "media/defin1.htm", QByteArray::fromStdString(lines));
        player = std::make_unique<zk::Player>(services, scheduler, root, zk::installActions);
        player->window->show();
        settle();
    }
    void settle() { zk::bench::settleEvents(); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::MouseButton button) {
        zk::bench::sendMouse(*player->window, type, at, held, button, stamp);
    }

    QTemporaryDir dir;
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services;
    std::unique_ptr<zk::Player> player;
    int stamp = 0;
};

void BM_PuzzlePieceDrag(benchmark::State& state) {
    PuzzlePage page({606, 456});  // pieces of 60 x 45
    zk::startPuzzle(*page.player, "10x10");
    page.settle();
    const zk::PictureControl* piece = page.player->registry->pictures.back().data();
    const QPoint grab = piece->pos() + QPoint(20, 20);
    page.send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    page.settle();
    int step = 0;
    for (auto _ : state) {
        const int x = grab.x() - (step % 400 < 200 ? step % 200 : 200 - step % 200) * 3;
        ++step;
        page.send(QEvent::MouseMove, QPoint(x, grab.y() + step % 7), Qt::LeftButton, Qt::NoButton);
        page.settle();
    }
    if (piece->x() == grab.x() - 20 && state.iterations() > 1) state.SkipWithError("the piece did not follow");
    state.counters["pieces"] = static_cast<double>(page.player->registry->pictures.size() - 1);
}
BENCHMARK(BM_PuzzlePieceDrag)->Unit(benchmark::kMicrosecond);

// startpuzzle-20x20 on a freshly built page: 400 pieces cut from the photo
// and stacked, the photo greyed under its grid.
void BM_PuzzleShuffleAndCut(benchmark::State& state) {
    PuzzlePage page({1006, 756});
    for (auto _ : state) {
        state.PauseTiming();
        zk::showPage(*page.player, "a", 0);
        page.settle();
        state.ResumeTiming();
        zk::startPuzzle(*page.player, "20x20");
    }
    state.counters["pieces"] = static_cast<double>(page.player->registry->pictures.size() - 1);
}
BENCHMARK(BM_PuzzleShuffleAndCut)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zk::bench::runOffscreenBenchmarks(argc, argv); }
