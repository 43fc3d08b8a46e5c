// The relation grid's arrangement search: arrangements per second, alone
// (draw and score by the table) and as the player runs it, one tick of the
// search timer on a grid page with its log, drawing the last arrangement.

#include "bench/offscreen_benchmarks.h"
#include "bench/bench_pictures.h"

#include "actions/action_interpreter.h"
#include "exercises/relation_grid.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// Pairs among the relation numbers 1 to 25 for list kind 0, 1 or 2 (a
// sixth of them each): with half of all pairs related, an arrangement
// scores about 20 and now and then one reaches the log.
std::string relatedPairs(int kind) {
    std::string list;
    for (int a = 1; a <= 25; ++a)
        for (int b = a; b <= 25; ++b)
            if ((a * 7 + b * 3) % 6 == kind) list += zk::relationItem(a, b) + " ";
    return list;
}

void BM_SearchSlice(benchmark::State& state) {
    const zk::RelationLists lists{zk::RelationList::parse(relatedPairs(0)), zk::RelationList::parse(relatedPairs(1)),
                                  zk::RelationList::parse(relatedPairs(2))};
    std::array<int, zk::kGridSlots + 1> numbers{};
    for (int n = 1; n <= zk::kGridSlots; ++n) numbers[size_t(n)] = n;
    std::array<bool, zk::kGridSlots> present;
    present.fill(true);
    const zk::RelationSearchTable table = zk::prepareRelationSearch(lists, numbers, present);
    zk::RandomSource random(1);
    const int perSlice = static_cast<int>(state.range(0));
    int best = 0;
    long long logged = 0;
    for (auto _ : state) {
        const zk::Arrangement last =
            zk::searchSlice(table, random, best, {perSlice, {}}, [&](const zk::Arrangement&, int) { ++logged; });
        benchmark::DoNotOptimize(last);
    }
    state.counters["arrangements_per_s"] =
        benchmark::Counter(double(state.iterations()) * perSlice, benchmark::Counter::kIsRate);
    state.counters["logged"] = double(logged);
    state.counters["best"] = best;
}
BENCHMARK(BM_SearchSlice)->Arg(10000)->Unit(benchmark::kMillisecond);

// A grid page: the grid picture, 25 slots and 25 pictures with the relation
// lists above, and the log file.
struct GridPage {
    GridPage() : services(scheduler) {
        const std::filesystem::path root = zk::bench::makeLessonFolder(dir);
        QImage grid(400, 395, QImage::Format_RGB32);
        grid.fill(QColor(230, 230, 210));
        zk::bench::writeFile(root / "obr/sraf.bmp", zk::bench::encoded(grid, "bmp", -1));
        zk::bench::writeFile(root / "obr/kus.bmp", zk::bench::encoded(zk::bench::detailedPicture({70, 70}, 3), "bmp", -1));
        zk::bench::writeFile(root / "maxbodu.txt", QByteArray());
        std::string lines = "<page pagename=\"mrizka\">\r\n"
                            "<img src=\"obr/sraf.bmp\" pozice=\"50,100\" name=\"sraf\">\r\n";
        for (int k = 1; k <= 25; ++k)
            lines += "<text pozice=\"" + std::to_string(50 + 80 * ((k - 1) % 5)) + "," + std::to_string(100 + 79 * ((k - 1) / 5)) +
                     "\" velikost=\"80,79\" obsah=\"\" visible=\"no\" name=\"odp" + std::to_string(k) + "\">\r\n";
        for (int n = 1; n <= 25; ++n)
            lines += "<img src=\"obr/kus.bmp\" pozice=\"" + std::to_string(560 + 75 * ((n - 1) % 5)) + "," +
                     std::to_string(100 + 75 * ((n - 1) / 5)) + "\" velikost=\"70,70\" presouvani=\"on\" onup=\"vyhodnotstredni\" stredni=\"" +
                     std::to_string(n) + "\" name=\"zd" + std::to_string(n) + "\">\r\n";
        lines += "<text pozice=\"500,20\" velikost=\"60,20\" obsah=\"0\" name=\"skore\">\r\n";
        const char* names[] = {"vztahyzelene", "vztahyzlute", "vztahyhnede"};
        for (int kind = 0; kind < 3; ++kind)
            lines += "<text pozice=\"0,0\" velikost=\"1,1\" obsah=\"\" visible=\"no\" vztahy=\"" + relatedPairs(kind) +
                     "\" name=\"" + names[kind] + "\">\r\n";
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

    QTemporaryDir dir;
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services;
    std::unique_ptr<zk::Player> player;
};

void BM_SearchTick(benchmark::State& state) {
    GridPage page;
    const int perTick = static_cast<int>(state.range(0));
    page.player->games.searchSliceArrangements = perTick;
    zk::actionInterpreter(*page.player, "resenistredni2", -1);
    for (auto _ : state) {
        page.scheduler.advanceBy(1);  // one tick
        page.settle();                // the grid picture's repaint
    }
    if (!page.player->window->searchTimer->enabled() || !page.services.messages.empty())
        state.SkipWithError("the search stopped");
    state.counters["arrangements_per_s"] =
        benchmark::Counter(double(state.iterations()) * perTick, benchmark::Counter::kIsRate);
    state.counters["best"] = page.player->games.bestRelationScore;
}
// One arrangement a tick (what drawing every arrangement would cost), and
// slices of about 1 and 4 ms of searching.
BENCHMARK(BM_SearchTick)->Arg(1)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zk::bench::runOffscreenBenchmarks(argc, argv); }
