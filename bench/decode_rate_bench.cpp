// How fast the media store decodes pictures read from disk, in bytes of
// decoded pixels (four a pixel) per second, per format: the rate that the
// page budget MediaStore::kPageDecodeBytes is set by. A page build may
// decode that many bytes, so at the slowest format's rate it should take
// about a second at most.
//
// Large pictures of photo-like content (2000 x 1500) in each format, and
// the GIF of the hostile lesson benchmark: a 7000 x 7000 screen whose image
// is coded in a handful of bytes, which the decoder still fills in whole.

#include "bench/bench_pictures.h"
#include "document/lesson_paths.h"
#include "document/media_store.h"
#include "document/message_sink.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using zk::bench::detailedPicture;
using zk::bench::detailedPictureWithAlpha;
using zk::bench::encoded;

// The large files get the large-file warning; it is not shown.
class NoMessages : public zk::MessageSink {
public:
    void showMessage(const std::string&) override {}
};

constexpr QSize kLarge(2000, 1500);
constexpr QSize kHostile(7000, 7000);

// One w x h image coded as a few bytes, as in bench/hostile_lesson.sh.
QByteArray claimingGif(QSize size) {
    QByteArray gif("GIF89a");
    const auto word = [&](int value) {
        gif += char(value & 0xFF);
        gif += char(value >> 8 & 0xFF);
    };
    word(size.width());
    word(size.height());
    gif += QByteArray("\x80\x00\x00" "\xff\x00\x00" "\x00\x00\x00" "\x2c", 10);
    word(0);
    word(0);
    word(size.width());
    word(size.height());
    gif += QByteArray("\x00" "\x02\x02\x44\x01\x00" "\x3b", 7);
    return gif;
}

struct Lesson {
    QTemporaryDir dir;
    std::filesystem::path root = zk::bench::makeLessonFolder(dir);
    Lesson() {
        const QImage picture = detailedPicture(kLarge, 7);
        zk::bench::writeFile(root / "obr/velky.bmp", encoded(picture, "BMP", -1));
        zk::bench::writeFile(root / "obr/velky.jpg", encoded(picture, "JPEG", 85));
        zk::bench::writeFile(root / "obr/velky.png", encoded(detailedPictureWithAlpha(kLarge, 7), "PNG", -1));
        zk::bench::writeFile(root / "obr/velky.gif", zk::bench::encodedGif(picture));
        zk::bench::writeFile(root / "obr/obri.gif", claimingGif(kHostile));
    }
};

const Lesson& lesson() {
    static const Lesson made;
    return made;
}

// The picture read and decoded again at every iteration, as a page build
// decodes a picture that is not kept.
void decodeRate(benchmark::State& state, const char* name, QSize size) {
    const zk::LessonFolder folder(lesson().root);
    NoMessages messages;
    zk::MediaStore store(folder, messages);
    for (auto _ : state) {
        store.loadPicture(name);
        benchmark::DoNotOptimize(store.workingBitmap.constBits());
    }
    if (store.workingBitmap.size() != size) state.SkipWithError("the picture decoded to another size");
    state.SetBytesProcessed(state.iterations() * 4 * qint64(size.width()) * size.height());
}

BENCHMARK_CAPTURE(decodeRate, bmp, "obr/velky.bmp", kLarge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(decodeRate, jpeg, "obr/velky.jpg", kLarge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(decodeRate, png, "obr/velky.png", kLarge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(decodeRate, gif, "obr/velky.gif", kLarge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(decodeRate, hostile_gif, "obr/obri.gif", kHostile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    lesson();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
