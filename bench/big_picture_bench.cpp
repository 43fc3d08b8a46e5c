// A picture of 4000 x 3000 shown at its place on a page of the 1024 x 768
// window: a switch to its page with the repaint, against the decoding of
// the picture alone. The window shows a part of the picture, and only that
// part is drawn: the switch should cost under twice the decoding. One such
// picture is what a page's decoding budget (64 MB) lets a page have.

#include "bench/bench_pictures.h"
#include "bench/offscreen_benchmarks.h"
#include "document/lesson_paths.h"
#include "document/media_store.h"
#include "document/message_sink.h"
#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/page_registry.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

class CountedMessages : public zk::MessageSink {
public:
    void showMessage(const std::string&) override { ++count; }
    int count = 0;
};

const char* const kPageNames[2] = {"a", "b"};

struct Lesson {
    QTemporaryDir dir;
    std::filesystem::path root = zk::bench::makeLessonFolder(dir);

    Lesson() {
        std::string definition;
        for (int page = 0; page < 2; ++page) {
            const std::string file = std::string("obr/velky_") + kPageNames[page] + ".jpg";
            std::filesystem::create_directories(root / "obr");
            zk::bench::writeFile(root / file,
                                 zk::bench::encoded(zk::bench::detailedPicture({4000, 3000}, 40 + page), "JPEG", 85));
            definition += std::string("<page pagename=\"") + kPageNames[page] + "\">\r\n<img src=\"" + file +
                          "\" pozice=\"0,0\" name=\"velky\" onclick=\"ns-" + kPageNames[1 - page] + "\">\r\n</page>\r\n";
        }
        std::ofstream(root / "media" / "defin1.htm", std::ios::binary)
            .write(definition.data(), static_cast<std::streamsize>(definition.size()));
    }
};

Lesson& lesson() {
    static Lesson generated;
    return generated;
}

// A switch to the other page (the prefetch off: the picture is decoded in
// the build) and one rendering of the window.
void BM_BigPictureSwitchAndPaint(benchmark::State& state) {
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services{scheduler, {1280, 1024}};
    auto player = std::make_unique<zk::Player>(services, scheduler, lesson().root,
                                               [](zk::Player& p) { p.prefetchPictures = false; });
    player->window->show();
    zk::bench::settleEvents();
    int shown = 0;
    for (auto _ : state) {
        shown = 1 - shown;
        zk::showPage(*player, kPageNames[shown], 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPixmap frame = player->window->grab();
        benchmark::DoNotOptimize(frame.cacheKey());
        state.PauseTiming();
        if (!services.messages.empty() || player->document->currentPage != shown + 1)
            state.SkipWithError("the page was not built as generated");
        zk::bench::settleEvents();
        state.ResumeTiming();
    }
    player.reset();
    zk::bench::settleEvents();
}
BENCHMARK(BM_BigPictureSwitchAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same picture read and decoded through the store, as the build does.
void BM_BigPictureDecode(benchmark::State& state) {
    const zk::LessonFolder folder(lesson().root);
    CountedMessages messages;
    zk::MediaStore store(folder, messages);
    int shown = 0;
    for (auto _ : state) {
        shown = 1 - shown;
        store.beginPageBuild();
        store.loadPicture(std::string("obr/velky_") + kPageNames[shown] + ".jpg");
        benchmark::DoNotOptimize(store.workingBitmap.constBits());
        store.endPageBuild();
    }
    if (messages.count != 0) state.SkipWithError("the store reported a message");
}
BENCHMARK(BM_BigPictureDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return zk::bench::runOffscreenBenchmarks(argc, argv); }
