// What a page switch costs: a lesson of two pages, each a 1024x768 JPEG
// background and 50 pictures (BMP and JPEG, 40x40 to 200x150), shown in turn;
// each page's first picture switches to the other page, so that each is one
// click away from the other.
//
// The switches without "Prefetched" in their names run with the prefetch
// off, as the player switched before it had one. With it, a switch to a page
// whose pictures were decoded ahead should take under 2 ms (the build), and
// a switch with nothing decoded ahead no longer than one without the prefetch.
//
// A switch should cost at most 1.5 times the decoding of its pictures (the
// rest of the build is small next to reading the files), and less than one
// frame, 16 ms. The JPEG decoders are compared side by side: Qt's reader,
// the way the player decodes, and libjpeg-turbo's own API on the same bytes.

#include "bench/offscreen_benchmarks.h"
#include "bench/bench_pictures.h"
#include "document/lesson_paths.h"
#include "document/media_store.h"
#include "document/message_sink.h"
#include "document/picture_prefetch.h"
#include "document/pictures.h"
#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/page_prefetch.h"
#include "pages/page_registry.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <cstdlib>
#include <csetjmp>
#include <jpeglib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

class CountedMessages : public zk::MessageSink {
public:
    void showMessage(const std::string&) override { ++count; }
    int count = 0;
};

using zk::bench::detailedPicture;
using zk::bench::encoded;

constexpr int kPicturesPerPage = 50;
const char* const kPageNames[2] = {"a", "b"};

// The lesson, written once and kept for the whole run.
struct Lesson {
    QTemporaryDir dir;
    std::filesystem::path root;
    std::vector<std::string> pictures[2];  // the lesson names of each page, the background first
    qint64 pictureBytes[2] = {0, 0};
    int bmpCount = 0, jpegCount = 0;

    Lesson() {
        root = zk::bench::makeLessonFolder(dir);
        std::mt19937 random(2024);
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        std::string definition = "// Two pages of pictures for the page switch benchmark\r\n";
        std::uint32_t seed = 1;
        for (int page = 0; page < 2; ++page) {
            const std::string background = std::string("pozadi_") + kPageNames[page] + ".jpg";
            write(background, encoded(detailedPicture({1024, 768}, seed++), "JPEG", 85), page);
            definition += std::string("<page pagename=\"") + kPageNames[page] + "\" src=\"" + background + "\">\r\n";
            for (int k = 0; k < kPicturesPerPage; ++k) {
                const QSize size(pick(40, 200), pick(40, 150));
                const bool bmp = k % 2 == 0;
                const std::string name = std::string(kPageNames[page]) + "p" + std::to_string(k + 1);
                const std::string file = "obr/" + name + (bmp ? ".bmp" : ".jpg");
                const QImage picture = detailedPicture(size, seed++);
                write(file, bmp ? encoded(picture, "BMP", -1) : encoded(picture, "JPEG", 85), page);
                (bmp ? bmpCount : jpegCount) += 1;
                const std::string link =
                    k == 0 ? std::string(" onclick=\"ns-") + kPageNames[1 - page] + "\"" : std::string();
                definition += "<img src=\"" + file + "\" pozice=\"" + std::to_string(pick(0, 1024 - size.width())) +
                              "," + std::to_string(pick(0, 768 - size.height())) + "\" name=\"" + name + "\"" + link +
                              ">\r\n";
            }
            definition += "</page>\r\n";
        }
        std::ofstream(root / "media" / "defin1.htm", std::ios::binary)
            .write(definition.data(), static_cast<std::streamsize>(definition.size()));
    }

    void write(const std::string& name, const QByteArray& bytes, int page) {
        std::ofstream(root / name, std::ios::binary).write(bytes.constData(), bytes.size());
        pictures[page].push_back(name);
        pictureBytes[page] += bytes.size();
    }

    QByteArray background(int page) const {
        QFile file(QString::fromStdString((root / pictures[page].front()).string()));
        if (!file.open(QIODevice::ReadOnly)) std::abort();
        return file.readAll();
    }
};

Lesson& lesson() {
    static Lesson generated;
    return generated;
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A player on the lesson, its window shown as the program shows it.
struct PlayerOnLesson {
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services{scheduler, {1280, 1024}};
    std::unique_ptr<zk::Player> player;
    int shown = 0;  // index into kPageNames

    // cacheBytes: what the prefetch may keep; with 0 it decodes and keeps nothing.
    explicit PlayerOnLesson(bool prefetch = false, qint64 cacheBytes = zk::PicturePrefetch::kCacheBytes) {
        player = std::make_unique<zk::Player>(services, scheduler, lesson().root, [=](zk::Player& p) {
            p.prefetchPictures = prefetch;
            p.prefetchCacheBytes = cacheBytes;
        });
        player->window->show();
        settle();
    }
    ~PlayerOnLesson() {
        player.reset();
        settle();
    }
    // The page built as generated, nothing refused.
    bool pageIsComplete() const {
        int live = 0;
        for (const auto& picture : player->registry->pictures) live += picture ? 1 : 0;
        return live == kPicturesPerPage && services.messages.empty() &&
               player->document->currentPage == shown + 1;
    }
    // What the shown page leads to decoded ahead: the window idle, the
    // prefetch's threads done.
    void decodeAhead() {
        settle();
        player->prefetchStart->windowIdle();
        player->prefetch->waitForDone();
    }
    // Not inlined, so that a profiler can be told to count this alone.
    [[gnu::noinline]] void switchPage() {
        shown = 1 - shown;
        zk::showPage(*player, kPageNames[shown], 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void setPageCounters(benchmark::State& state) {
    state.counters["pictures"] = kPicturesPerPage + 1;
    state.counters["file_kB"] = double(lesson().pictureBytes[0] + lesson().pictureBytes[1]) / 2 / 1024;
}

// One switch to the other page: the old page's controls freed (the deferred
// deletes included), the new page's lines built. No painting. Events the
// switch posted are handled between iterations, outside the time.
void BM_PageSwitch(benchmark::State& state) {
    PlayerOnLesson f;
    for (auto _ : state) {
        f.switchPage();
        state.PauseTiming();
        if (!f.pageIsComplete()) state.SkipWithError("the page was not built as generated");
        settle();
        state.ResumeTiming();
    }
    setPageCounters(state);
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same switch followed by one rendering of the whole window, what a
// screen update after the switch costs.
void BM_PageSwitchAndPaint(benchmark::State& state) {
    PlayerOnLesson f;
    for (auto _ : state) {
        f.switchPage();
        QPixmap frame = f.player->window->grab();
        benchmark::DoNotOptimize(frame.cacheKey());
        state.PauseTiming();
        if (!f.pageIsComplete() || frame.size() != QSize(1024, 768))
            state.SkipWithError("the page was not built as generated");
        settle();
        state.ResumeTiming();
    }
    setPageCounters(state);
}
BENCHMARK(BM_PageSwitchAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// Switches with the prefetch on, its work done before each (outside the
// time). Ahead::Decoded: to the page one click away, its pictures decoded
// ahead; Ahead::Nothing: the prefetch works but may keep nothing, as if the
// pupil always clicked before it had its turn, so that the switch's cost
// over BM_PageSwitch is the look-up of every picture.
enum class Ahead { Decoded, Nothing };

void switchWithPrefetch(benchmark::State& state, Ahead ahead, bool paint) {
    PlayerOnLesson f(true, ahead == Ahead::Nothing ? 0 : zk::PicturePrefetch::kCacheBytes);
    for (auto _ : state) {
        state.PauseTiming();
        f.decodeAhead();
        state.ResumeTiming();
        f.switchPage();
        QPixmap frame;
        if (paint) frame = f.player->window->grab();
        benchmark::DoNotOptimize(frame.cacheKey());
        state.PauseTiming();
        if (!f.pageIsComplete()) state.SkipWithError("the page was not built as generated");
        settle();
        state.ResumeTiming();
    }
    setPageCounters(state);
    state.counters["prefetched_per_switch"] = double(f.player->store->prefetchedUses()) / double(state.iterations());
}

// With argument 1 followed by a rendering of the window.
void BM_PageSwitchPrefetched(benchmark::State& state) { switchWithPrefetch(state, Ahead::Decoded, state.range(0) == 1); }
BENCHMARK(BM_PageSwitchPrefetched)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PageSwitchNothingPrefetched(benchmark::State& state) { switchWithPrefetch(state, Ahead::Nothing, false); }
BENCHMARK(BM_PageSwitchNothingPrefetched)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the rendering of the window, the page standing.
void BM_PaintOnly(benchmark::State& state) {
    PlayerOnLesson f;
    for (auto _ : state) {
        QPixmap frame = f.player->window->grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 51 pictures of page a (background included) read and decoded through
// the store, as the page build reads them; with argument 0 only the 50
// pictures without the background.
void BM_DecodeSamePictures(benchmark::State& state) {
    const zk::LessonFolder folder(lesson().root);
    CountedMessages messages;
    zk::MediaStore store(folder, messages);
    std::vector<std::string> names = lesson().pictures[0];
    if (state.range(0) == 0) names.erase(names.begin());
    qint64 pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& name : names) {
            store.loadPicture(name);
            pixels += qint64(store.workingBitmap.width()) * store.workingBitmap.height();
        }
        benchmark::DoNotOptimize(pixels);
    }
    if (messages.count != 0) state.SkipWithError("the store reported a message");
    state.counters["pictures"] = double(names.size());
    state.counters["Mpixels"] = double(pixels) / 1e6;
    qint64 bytes = 0;
    for (const std::string& name : names) bytes += qint64(std::filesystem::file_size(lesson().root / name));
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_DecodeSamePictures)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 51 pictures loaded through a store whose prefetch has decoded
// them: what is left of the store's work for a page decoded ahead (reading
// the files, the look-ups).
void BM_LoadPrefetchedPictures(benchmark::State& state) {
    const zk::LessonFolder folder(lesson().root);
    CountedMessages messages;
    zk::PicturePrefetch prefetch;
    zk::MediaStore store(folder, messages);
    store.usePrefetch(&prefetch);
    prefetch.decodeAhead(lesson().root, lesson().pictures[0]);
    prefetch.waitForDone();
    for (auto _ : state) {
        for (const std::string& name : lesson().pictures[0]) store.loadPicture(name);
        benchmark::DoNotOptimize(store.workingBitmap.constBits());
    }
    if (messages.count != 0) state.SkipWithError("the store reported a message");
    state.counters["prefetched_per_round"] = double(store.prefetchedUses()) / double(state.iterations());
}
BENCHMARK(BM_LoadPrefetchedPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 1024x768 background from memory through a plain QImageReader.
void BM_JpegQt(benchmark::State& state) {
    QByteArray bytes = lesson().background(0);
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        QImage image = reader.read();
        if (image.size() != QSize(1024, 768)) state.SkipWithError("Qt did not decode the picture");
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_JpegQt)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same through the player's decoder (the reader's checks first).
void BM_JpegPlayerDecoder(benchmark::State& state) {
    const QByteArray bytes = lesson().background(0);
    for (auto _ : state) {
        QImage image = zk::decodePicture(bytes, "jpeg", "pozadi_a.jpg");
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_JpegPlayerDecoder)->Unit(benchmark::kMillisecond)->UseRealTime();

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// libjpeg-turbo's API straight into a QImage of the format Qt gives
// (RGB32: B, G, R, X bytes), with the library's default decoding settings.
QImage decodeWithTurbo(const QByteArray& bytes) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    QImage image;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    JSAMPROW rows[16];
    while (info.output_scanline < info.output_height) {
        const int first = int(info.output_scanline);
        const int count = std::min<int>(16, int(info.output_height) - first);
        for (int k = 0; k < count; ++k) rows[k] = image.scanLine(first + k);
        jpeg_read_scanlines(&info, rows, JDIMENSION(count));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

void BM_JpegTurbo(benchmark::State& state) {
    const QByteArray bytes = lesson().background(0);
    // Both decoders must give the same picture.
    {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        const QImage qt = QImageReader(&buffer, "jpeg").read().convertToFormat(QImage::Format_RGB32);
        if (decodeWithTurbo(bytes) != qt) state.SkipWithError("libjpeg-turbo and Qt decode differently");
    }
    for (auto _ : state) {
        QImage image = decodeWithTurbo(bytes);
        if (image.size() != QSize(1024, 768)) state.SkipWithError("libjpeg-turbo did not decode the picture");
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_JpegTurbo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zk::bench::runOffscreenBenchmarks(argc, argv, [] {
        const Lesson& generated = lesson();
        std::fprintf(stderr, "lesson: 2 pages, %d BMP and %d JPEG pictures, %.0f kB of pictures per page\n",
                     generated.bmpCount, generated.jpegCount,
                     double(generated.pictureBytes[0] + generated.pictureBytes[1]) / 2 / 1024);
    });
}
