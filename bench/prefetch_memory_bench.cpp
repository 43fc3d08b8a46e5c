// The memory the prefetch takes on a long lesson: 200 picture-heavy pages
// (a 1024x768 JPEG background and 12 pictures, JPEG and PNG, 80x60 to
// 300x200, each page's files its own), each leading to the next and back.
// The walk shows every page in turn, the prefetch done before each switch,
// as a pupil who reads each page before clicking on.
//
// Reported: the most the prefetch's cache held (limit PicturePrefetch::
// kCacheBytes), the process's peak resident memory (VmHWM) after the walk,
// and the pictures taken from the prefetch. Run each walk in a process of
// its own (--benchmark_filter) for a peak of its own; the peak of the walk
// without the prefetch is the baseline.

#include "bench/bench_pictures.h"
#include "bench/offscreen_benchmarks.h"
#include "document/picture_prefetch.h"
#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/page_prefetch.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using zk::bench::detailedPicture;
using zk::bench::encoded;

constexpr int kPages = 200;
constexpr int kPicturesPerPage = 12;

struct Lesson {
    QTemporaryDir dir;
    std::filesystem::path root = zk::bench::makeLessonFolder(dir);
    qint64 fileBytes = 0;

    Lesson() {
        // A few distinct encodings, written under a name of each page's own:
        // every file is decoded on its own, as in a real lesson.
        std::vector<QByteArray> backgrounds, pictures;
        for (std::uint32_t k = 0; k < 4; ++k) backgrounds.push_back(encoded(detailedPicture({1024, 768}, 100 + k), "JPEG", 85));
        std::mt19937 random(7);
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        for (std::uint32_t k = 0; k < 24; ++k) {
            const QImage picture = detailedPicture({pick(80, 300), pick(60, 200)}, 200 + k);
            pictures.push_back(k % 3 == 0 ? encoded(picture, "PNG", -1) : encoded(picture, "JPEG", 85));
        }
        std::string definition;
        for (int page = 1; page <= kPages; ++page) {
            const std::string name = "s" + std::to_string(page);
            const std::string background = "pozadi/" + name + ".jpg";
            write(background, backgrounds[size_t(page) % backgrounds.size()]);
            definition += "<page pagename=\"" + name + "\" src=\"" + background + "\">\r\n";
            for (int k = 0; k < kPicturesPerPage; ++k) {
                const size_t which = size_t(page * kPicturesPerPage + k) % pictures.size();
                const std::string file = "obr/" + name + "_" + std::to_string(k) + (which % 3 == 0 ? ".png" : ".jpg");
                write(file, pictures[which]);
                definition += "<img src=\"" + file + "\" pozice=\"" + std::to_string(60 * k) + ",300\"";
                if (k == 0) definition += " onclick=\"ns-s" + std::to_string(page % kPages + 1) + "\"";
                if (k == 1) definition += " onclick=\"ns-s" + std::to_string(page == 1 ? kPages : page - 1) + "\"";
                definition += ">\r\n";
            }
            definition += "</page>\r\n";
        }
        std::ofstream(root / "media" / "defin1.htm", std::ios::binary)
            .write(definition.data(), static_cast<std::streamsize>(definition.size()));
    }
    void write(const std::string& name, const QByteArray& bytes) {
        std::filesystem::create_directories((root / name).parent_path());
        zk::bench::writeFile(root / name, bytes);
        fileBytes += bytes.size();
    }
};

Lesson& lesson() {
    static Lesson made;
    return made;
}

// The process's peak resident memory so far, in bytes.
double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024;
    return 0;
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void walk(benchmark::State& state, bool prefetch) {
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services{scheduler, {1280, 1024}};
    auto player = std::make_unique<zk::Player>(services, scheduler, lesson().root,
                                               [prefetch](zk::Player& p) { p.prefetchPictures = prefetch; });
    player->window->show();
    settle();
    for (auto _ : state) {
        for (int page = 2; page <= kPages; ++page) {
            settle();
            if (player->prefetchStart) player->prefetchStart->windowIdle();
            if (player->prefetch) player->prefetch->waitForDone();
            zk::showPage(*player, "s" + std::to_string(page), 0);
            if (!services.messages.empty()) state.SkipWithError("a page reported a message");
        }
        settle();
        zk::showPage(*player, "s1", 0);
    }
    state.counters["pages"] = kPages;
    state.counters["lesson_MB"] = double(lesson().fileBytes) / 1e6;
    state.counters["peak_resident_MB"] = peakResidentBytes() / 1e6;
    if (player->prefetch) {
        state.counters["cache_peak_MB"] = double(player->prefetch->peakBytes()) / 1e6;
        state.counters["cache_limit_MB"] = double(zk::PicturePrefetch::kCacheBytes) / 1e6;
    }
    state.counters["prefetched_per_page"] =
        double(player->store->prefetchedUses()) / double(state.iterations()) / (kPages - 1);
    player.reset();
    settle();
}

void BM_WalkWithPrefetch(benchmark::State& state) { walk(state, true); }
void BM_WalkWithoutPrefetch(benchmark::State& state) { walk(state, false); }
BENCHMARK(BM_WalkWithPrefetch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WalkWithoutPrefetch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zk::bench::runOffscreenBenchmarks(argc, argv, [] {
        const Lesson& made = lesson();
        std::fprintf(stderr, "lesson: %d pages of a background and %d pictures, %.0f MB of files\n", kPages,
                     kPicturesPerPage, double(made.fileBytes) / 1e6);
    });
}
