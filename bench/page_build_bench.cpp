// What building a rich page costs: 100 pictures (BMP, JPEG, GIF and PNG with
// alpha, 40x40 to 200x150, half of them named "buffer:" so that their bytes
// come from the media store's cache after the first build) and 50 texts in
// Tahoma with Czech diacritics (single lines, wrapped ones with velikost,
// and justified <textjst> ones), no background picture.
//
// The page should be built in less than one frame, 16 ms. Next to the build:
// decoding the same 100 pictures through the store as the page does, the
// same decoding per format, and the build of pages that hold only the texts
// or only the pictures, which together say where the time goes.

#include "bench/offscreen_benchmarks.h"
#include "bench/bench_pictures.h"
#include "document/lesson_paths.h"
#include "document/media_store.h"
#include "document/message_sink.h"
#include "document/pictures.h"
#include "document/windows1250.h"
#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/page_registry.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using zk::bench::detailedPicture;
using zk::bench::detailedPictureWithAlpha;
using zk::bench::encoded;
using zk::bench::encodedGif;

class CountedMessages : public zk::MessageSink {
public:
    void showMessage(const std::string&) override { ++count; }
    int count = 0;
};

constexpr int kPictures = 100;
constexpr int kTexts = 50;

enum Format { Bmp, Jpeg, Gif, Png, kFormats };
const char* const kFormatNames[kFormats] = {"BMP", "JPEG", "GIF", "PNG"};
const char* const kExtensions[kFormats] = {".bmp", ".jpg", ".gif", ".png"};

// The kinds of text line, in the order k % 4 picks them: two single-line
// labels, one wrapped label, one justified label.
enum TextKind { Single, Wrapped, Justified };
TextKind textKind(int k) { return k % 4 == 3 ? Justified : k % 4 == 2 ? Wrapped : Single; }

const char* const kSentences[] = {
    "Příliš žluťoučký kůň úpěl ďábelské ódy.",
    "Smrk ztepilý roste v horách i v nížinách.",
    "Jedle bělokorá má ploché jehlice se dvěma bílými proužky.",
    "Buk lesní shazuje na podzim listí, které pod ním tlí.",
    "Veverka obecná si na zimu schovává oříšky a žaludy.",
    "Datel tesá do kůry stromů a hledá pod ní hmyz.",
    "Mechy a kapradiny rostou ve vlhkém stínu pod korunami.",
    "Přiřaď každému stromu jeho plod, list a kůru.",
    "Ježek se ukládá k zimnímu spánku pod hromadu listí.",
    "Které zvíře žije v lesním patře keřů? Označ je.",
    "Dub letní může žít i několik set let; jeho dřevo je tvrdé.",
    "Šiška borovice dozrává až ve druhém roce.",
};
constexpr int kSentenceCount = int(std::size(kSentences));

// Pages by number: 1 and 2 rich, 3 and 4 their texts only, 5 and 6 their
// pictures only.
struct PagePair {
    const char* names[2];
    int firstNumber;
    bool pictures, texts;
};
const PagePair kRich{{"a", "b"}, 1, true, true};
const PagePair kTextsOnly{{"ta", "tb"}, 3, false, true};
const PagePair kPicturesOnly{{"pa", "pb"}, 5, true, false};

struct PictureLine {
    std::string name;  // as the line names it, "buffer:" included where given
    Format format;
};

// The lesson, written once and kept for the whole run.
struct RichLesson {
    QTemporaryDir dir;
    std::filesystem::path root;
    std::vector<PictureLine> pictures[2];
    qint64 pictureBytes[2] = {0, 0};
    std::array<int, kFormats> formatCount{};
    int buffered = 0;
    std::array<int, 3> textCount{};

    RichLesson() {
        root = zk::bench::makeLessonFolder(dir);
        std::mt19937 random(1250);
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        std::string pictureLines[2], textLines[2];
        std::uint32_t seed = 100;
        for (int page = 0; page < 2; ++page) {
            const std::string prefix = kRich.names[page];
            for (int k = 0; k < kPictures; ++k) {
                const QSize size(pick(40, 200), pick(40, 150));
                const Format format = Format(k % kFormats);
                // Two of every four lines buffered, the formats taking turns.
                const bool buffer = (k % kFormats + k / kFormats) % 2 == 1;
                const std::string base = prefix + "p" + std::to_string(k + 1);
                const std::string file = "obr/" + base + kExtensions[format];
                QByteArray bytes;
                switch (format) {
                case Bmp: bytes = encoded(detailedPicture(size, seed++), "BMP", -1); break;
                case Jpeg: bytes = encoded(detailedPicture(size, seed++), "JPEG", 85); break;
                case Gif: bytes = encodedGif(detailedPicture(size, seed++)); break;
                case Png: bytes = encoded(detailedPictureWithAlpha(size, seed++), "PNG", -1); break;
                default: std::abort();
                }
                std::ofstream(root / file, std::ios::binary).write(bytes.constData(), bytes.size());
                pictureBytes[page] += bytes.size();
                const std::string name = (buffer ? "buffer:" : "") + file;
                pictures[page].push_back({name, format});
                if (page == 0) {
                    ++formatCount[format];
                    buffered += buffer ? 1 : 0;
                }
                pictureLines[page] += "<img src=\"" + name + "\" pozice=\"" +
                                      std::to_string(pick(0, 1024 - size.width())) + "," +
                                      std::to_string(pick(0, 768 - size.height())) + "\" name=\"" + base + "\">\r\n";
            }
            for (int k = 0; k < kTexts; ++k) {
                const TextKind kind = textKind(k);
                if (page == 0) ++textCount[kind];
                const int sentences = kind == Single ? 1 : kind == Wrapped ? 2 : 3;
                std::string text;
                for (int s = 0; s < sentences; ++s)
                    text += std::string(s ? " " : "") + kSentences[(k * 5 + page * 7 + s) % kSentenceCount];
                std::string line = kind == Justified ? "<textjst" : "<text";
                line += " pozice=\"" + std::to_string(pick(0, 760)) + "," + std::to_string(pick(0, 720)) + "\"";
                if (kind == Wrapped) line += " velikost=\"220,56\"";
                if (kind == Justified) line += " velikost=\"300,72\"";
                line += " namefont=\"Tahoma\" size=\"-14\"";
                if (k % 5 == 0) line += " style=\"bold\"";
                line += " obsah=\"" + zk::win1250::fromQString(QString::fromUtf8(text)) + "\" name=\"" + prefix + "t" +
                        std::to_string(k + 1) + "\">\r\n";
                textLines[page] += line;
            }
        }
        std::string definition = "// Rich pages for the page build benchmark\r\n";
        for (const PagePair* pair : {&kRich, &kTextsOnly, &kPicturesOnly})
            for (int page = 0; page < 2; ++page) {
                definition += std::string("<page pagename=\"") + pair->names[page] + "\">\r\n";
                if (pair->pictures) definition += pictureLines[page];
                if (pair->texts) definition += textLines[page];
                definition += "</page>\r\n";
            }
        std::ofstream(root / "media" / "defin1.htm", std::ios::binary)
            .write(definition.data(), static_cast<std::streamsize>(definition.size()));
    }
};

RichLesson& lesson() {
    static RichLesson generated;
    return generated;
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int live(const auto& controls) {
    int count = 0;
    for (const auto& control : controls) count += control ? 1 : 0;
    return count;
}

// A player on the lesson, its window shown, alternating between the two
// pages of a pair.
struct PlayerOnPages {
    zk::VirtualScheduler scheduler;
    zk::RecordingServices services{scheduler, {1280, 1024}};
    std::unique_ptr<zk::Player> player;
    const PagePair& pair;
    int shown = 0;
    int readsBefore = 0;

    explicit PlayerOnPages(const PagePair& pages) : pair(pages) {
        player = std::make_unique<zk::Player>(services, scheduler, lesson().root);
        player->window->show();
        settle();
        // Both pages built once, so that every buffered file is in the store.
        zk::showPage(*player, pair.names[0], 0);
        settle();
        switchPage();
        settle();
        readsBefore = player->store->diskReads();
    }
    ~PlayerOnPages() {
        player.reset();
        settle();
    }
    bool pageIsComplete() const {
        const int pictures = pair.pictures ? kPictures : 0;
        const auto& texts = lesson().textCount;
        // The window's move strip is a label of every page too.
        const int labels = (pair.texts ? texts[Single] + texts[Wrapped] : 0) + 1;
        const int justified = pair.texts ? texts[Justified] : 0;
        return live(player->registry->pictures) == pictures && live(player->registry->labels) == labels &&
               live(player->registry->justifiedLabels) == justified && services.messages.empty() &&
               player->document->currentPage == pair.firstNumber + shown;
    }
    std::string whatIsMissing() const {
        std::string what = "the page was not built as generated:";
        what += " pictures " + std::to_string(live(player->registry->pictures));
        what += ", labels " + std::to_string(live(player->registry->labels));
        what += ", justified labels " + std::to_string(live(player->registry->justifiedLabels));
        what += ", page " + std::to_string(player->document->currentPage);
        for (const std::string& message : services.messages) what += "; " + message;
        return what;
    }
    // Not inlined, so that a profiler can be told to count this alone.
    [[gnu::noinline]] void switchPage() {
        shown = 1 - shown;
        zk::showPage(*player, pair.names[shown], 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// One build of the other page: the shown page's controls freed (the deferred
// deletes included), the new page's lines built. No painting: events the
// build posted are handled between iterations, outside the time.
void runBuilds(benchmark::State& state, const PagePair& pair) {
    PlayerOnPages f(pair);
    for (auto _ : state) {
        f.switchPage();
        state.PauseTiming();
        const bool complete = f.pageIsComplete();
        settle();
        if (!complete) {
            state.SkipWithError(f.whatIsMissing().c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["pictures"] = pair.pictures ? kPictures : 0;
    state.counters["texts"] = pair.texts ? kTexts : 0;
    state.counters["disk_reads"] = benchmark::Counter(f.player->store->diskReads() - f.readsBefore,
                                                      benchmark::Counter::kAvgIterations);
}

void BM_BuildRichPage(benchmark::State& state) { runBuilds(state, kRich); }
BENCHMARK(BM_BuildRichPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildRichPageTextsOnly(benchmark::State& state) { runBuilds(state, kTextsOnly); }
BENCHMARK(BM_BuildRichPageTextsOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildRichPagePicturesOnly(benchmark::State& state) { runBuilds(state, kPicturesOnly); }
BENCHMARK(BM_BuildRichPagePicturesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pictures of the two rich pages in turn, read and decoded through a
// store as the build does, with the same names: the buffered half comes from
// the store's cache (filled before the timing), the other half from disk.
// With argument -1 all 100 of a page; with 0 to 3 only those of one format.
void BM_DecodeRichPagePictures(benchmark::State& state) {
    const int only = int(state.range(0));
    const zk::LessonFolder folder(lesson().root);
    CountedMessages messages;
    zk::MediaStore store(folder, messages);
    std::vector<std::string> names[2];
    for (int page = 0; page < 2; ++page)
        for (const PictureLine& picture : lesson().pictures[page])
            if (only < 0 || picture.format == only) names[page].push_back(picture.name);
    for (const auto& list : names)
        for (const std::string& name : list) store.loadPicture(name);
    const int readsBefore = store.diskReads();
    int page = 0;
    qint64 pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& name : names[page]) {
            store.loadPicture(name);
            pixels += qint64(store.workingBitmap.width()) * store.workingBitmap.height();
        }
        benchmark::DoNotOptimize(pixels);
        page = 1 - page;
    }
    if (messages.count != 0) state.SkipWithError("the store reported a message");
    if (only >= 0) state.SetLabel(kFormatNames[only]);
    state.counters["pictures"] = double(names[0].size());
    state.counters["disk_reads"] =
        benchmark::Counter(store.diskReads() - readsBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecodeRichPagePictures)
    ->Arg(-1)
    ->Arg(Bmp)
    ->Arg(Jpeg)
    ->Arg(Gif)
    ->Arg(Png)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The GIF writer's files must decode to the picture they were written from.
void checkGifWriter() {
    const QImage picture = detailedPicture({123, 77}, 5);
    const QImage expected =
        picture.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither).convertToFormat(QImage::Format_ARGB32);
    const zk::GifImage gif = zk::decodeGif(zk::bench::encodedGif(picture), "check.gif");
    if (gif.frames.size() != 1 || gif.frames.front() != expected) {
        std::fprintf(stderr, "the benchmark's GIF writer wrote a picture the player decodes differently\n");
        std::abort();
    }
}

}  // namespace

int main(int argc, char** argv) {
    return zk::bench::runOffscreenBenchmarks(argc, argv, [] {
        checkGifWriter();
        const RichLesson& generated = lesson();
        std::fprintf(stderr,
                     "lesson: 2 rich pages, each %d pictures (%d BMP, %d JPEG, %d GIF, %d PNG; %d buffered), "
                     "%.0f kB of pictures, and %d texts (%d single-line, %d wrapped, %d justified)\n",
                     kPictures, generated.formatCount[Bmp], generated.formatCount[Jpeg], generated.formatCount[Gif],
                     generated.formatCount[Png], generated.buffered,
                     double(generated.pictureBytes[0] + generated.pictureBytes[1]) / 2 / 1024, kTexts,
                     generated.textCount[Single], generated.textCount[Wrapped], generated.textCount[Justified]);
    });
}
