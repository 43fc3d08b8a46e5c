// The lesson document's costs: reading definition files of growing size (file
// read, descrambling check, comment removal, parse and the page pass with its
// inclusions) and the line search of a large page.
//
// Reading should cost the same per line at every size, at 100 MB of
// definition text per second or more on one core; a search that finds nothing
// should scan its page at 1 GB/s or more.

#include "document/lesson_document.h"
#include "document/lesson_paths.h"
#include "document/media_store.h"
#include "document/message_sink.h"
#include "document/windows1250.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using zk::LessonDocument;

// Messages are counted, not shown (large files get the size warning).
class CountedMessages : public zk::MessageSink {
public:
    void showMessage(const std::string&) override { ++count; }
    int count = 0;
};

std::string cp1250(const char* utf8) { return zk::win1250::fromQString(QString::fromUtf8(utf8)); }

// A definition file as lessons have them: a few shared pages (a header with
// buttons, a footer) that content pages include, then content pages of
// pictures with click commands and captions in Czech, comments and empty
// lines. Deterministic for a given line count.
struct GeneratedDefinition {
    std::string bytes;
    int fileLines = 0;
    int pages = 0;
    int inclusions = 0;
};

GeneratedDefinition generateDefinition(int lineCount) {
    std::mt19937 random(12345);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    const std::vector<std::string> captions = {
        cp1250("Příliš žluťoučký kůň úpěl ďábelské ódy"),
        cp1250("ŽLUŤOUČKÝ KŮŇ SKÁČE PŘES PLOT"),
        cp1250("Přiřaď obrázky ke správným slovům a klikni na Hotovo."),
        cp1250("Která zvířata žijí v lese? Označ je."),
        cp1250("Spočítej jablíčka na stromě: kolik jich je?"),
        cp1250("Výborně! Úloha je vyřešená."),
        cp1250("Zkus to ještě jednou, Čeněk už to ví."),
    };
    const std::vector<std::string> words = {"strom", "liska", "jezek", "jablko", "hruska", "dum", "auto", "slunce"};
    const std::vector<std::string> comments = {
        cp1250("// --- obrázky a jejich příkazy ---"),
        cp1250("// Úloha: přetahování ke slovům"),
        "//",
        cp1250("// TODO: doplnit zvuky k této straně"),
    };
    const std::vector<std::string> shared = {"hlavicka", "paticka", "ovladani"};

    GeneratedDefinition out;
    std::string& text = out.bytes;
    text.reserve(static_cast<size_t>(lineCount) * 110);
    const auto line = [&](const std::string& content) {
        text += content;
        text += "\r\n";
        ++out.fileLines;
    };

    line(cp1250("// Lekce: Zvířátka v lese — definice stran"));
    line("");

    // The shared pages, included by later pages.
    for (const std::string& name : shared) {
        line("<page pagename=\"" + name + "\" src=\"pozadi\\prazdne.bmp\">");
        const int inner = pick(6, 10);
        for (int k = 0; k < inner; ++k) {
            line("<img src=\"tlacitka\\" + name + std::to_string(k) + ".gif\" pozice=\"" +
                 std::to_string(10 + 60 * k) + ",700\" name=\"" + name + std::to_string(k) +
                 "\" onclick=\"ukaz-napoveda;zvuk-klik.wav;strana-" + std::to_string(k) + "\" hint=\"" +
                 captions[static_cast<size_t>(k) % captions.size()] + "\">");
        }
        line("</page>");
        ++out.pages;
    }

    // The page table holds at most 1000 pages: large files get longer pages.
    const int averagePage = std::max(30, lineCount / 900);
    int pageNumber = 0;
    while (out.fileLines + 2 < lineCount) {
        ++pageNumber;
        const std::string page = "strana" + std::to_string(pageNumber);
        line("<page pagename=\"" + page + "\" src=\"pozadi\\les" + std::to_string(pageNumber % 7) + ".jpg\">");
        ++out.pages;
        int inner = std::min(pick(averagePage * 2 / 3, averagePage * 4 / 3), lineCount - out.fileLines - 1);
        if (pageNumber % 3 == 0 && inner > 0) {
            line("<vlozstranu pagename=\"" + shared[static_cast<size_t>(pageNumber / 3) % shared.size()] + "\">");
            ++out.inclusions;
            --inner;
        }
        for (int k = 0; k < inner; ++k) {
            const int kind = pick(0, 99);
            const std::string& word = words[static_cast<size_t>(pick(0, static_cast<int>(words.size()) - 1))];
            const std::string id = std::to_string(k);
            if (kind < 50) {
                line("<img src=\"obrazky\\" + word + id + ".jpg\" pozice=\"" + std::to_string(pick(0, 1000)) + "," +
                     std::to_string(pick(0, 700)) + "\" name=\"" + word + id + "\" onclick=\"ukaz-stit" + id +
                     ";skryj-" + word + id + ";zvuk-" + word + ".wav\" tahni=\"ano\">");
            } else if (kind < 80) {
                line("<text pozice=\"l:" + std::to_string(pick(0, 500)) + ",20 p:" + std::to_string(pick(500, 1000)) +
                     ",20\" name=\"stit" + id + "\" font=\"Tahoma\" velikost=\"" + std::to_string(pick(10, 24)) +
                     "\" barva=\"$00" + std::to_string(pick(10, 99)) + "FF00\" text=\"" +
                     captions[static_cast<size_t>(pick(0, static_cast<int>(captions.size()) - 1))] + "\">");
            } else if (kind < 88) {
                line(comments[static_cast<size_t>(pick(0, static_cast<int>(comments.size()) - 1))]);
            } else if (kind < 93) {
                line("");
            } else {
                line("<img src=\"obrazky\\tlacitko.bmp\" pozice=\"900,650\" name=\"hotovo" + id +
                     "\" onclick=\"vyhodnot;ukaz-pochvala\">  " + cp1250("// vyhodnocení strany"));
            }
        }
        line("</page>");
    }
    return out;
}

// One temporary lesson folder per definition size, written once and kept for
// the whole run.
struct Lesson {
    QTemporaryDir dir;
    GeneratedDefinition definition;
    std::filesystem::path root() const { return dir.path().toStdString(); }
};

Lesson& lessonOfSize(int lineCount) {
    static std::map<int, std::unique_ptr<Lesson>> lessons;
    std::unique_ptr<Lesson>& lesson = lessons[lineCount];
    if (!lesson) {
        lesson = std::make_unique<Lesson>();
        if (!lesson->dir.isValid()) {
            std::fprintf(stderr, "cannot make a temporary folder\n");
            std::abort();
        }
        lesson->definition = generateDefinition(lineCount);
        std::filesystem::create_directories(lesson->root() / "media");
        std::ofstream file(lesson->root() / "media" / "defin1.htm", std::ios::binary);
        file.write(lesson->definition.bytes.data(), static_cast<std::streamsize>(lesson->definition.bytes.size()));
    }
    return *lesson;
}

// Whole construction of the document from the lesson folder; the document's
// destruction is left out of the time.
void BM_ReadDefinition(benchmark::State& state) {
    Lesson& lesson = lessonOfSize(static_cast<int>(state.range(0)));
    const zk::LessonFolder folder(lesson.root());
    CountedMessages messages;
    zk::MediaStore store(folder, messages);
    std::optional<LessonDocument> document;
    int documentLines = 0;
    int pageCount = 0;
    for (auto _ : state) {
        document.emplace(store, messages);
        benchmark::DoNotOptimize(document->lines.data());
        documentLines = document->lineCount();
        pageCount = document->pageCount();
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    if (pageCount != lesson.definition.pages) state.SkipWithError("page count differs from the generated one");
    const double fileLines = lesson.definition.fileLines;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(lesson.definition.bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(lesson.definition.bytes.size());
    state.counters["file_lines"] = fileLines;
    state.counters["doc_lines"] = documentLines;
    state.counters["pages"] = pageCount;
    // Time per line of the file, shown in seconds (e.g. "250n" is 250 ns).
    state.counters["per_line"] =
        benchmark::Counter(fileLines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadDefinition)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Short lines, a page of picture lines every thousand lines, up to the most
// lines a definition file may have (a million lines of the usual mix would
// pass the bound of its text): the cost of a line at 1,000 and at 1,000,000
// lines side by side.
void BM_ReadShortLines(benchmark::State& state) {
    const int lineCount = static_cast<int>(state.range(0));
    static std::map<int, std::unique_ptr<Lesson>> lessons;
    std::unique_ptr<Lesson>& lesson = lessons[lineCount];
    if (!lesson) {
        lesson = std::make_unique<Lesson>();
        std::string& text = lesson->definition.bytes;
        for (int line = 0; line < lineCount; ++line) {
            const int inPage = line % 1000;
            if (inPage == 0) text += "<page pagename=\"s" + std::to_string(line / 1000) + "\">\r\n";
            else if (inPage == 999 || line == lineCount - 1) text += "</page>\r\n";
            else text += "<img src=\"o.gif\" name=\"n" + std::to_string(inPage) + "\">\r\n";
        }
        lesson->definition.fileLines = lineCount;
        std::filesystem::create_directories(lesson->root() / "media");
        std::ofstream(lesson->root() / "media" / "defin1.htm", std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const zk::LessonFolder folder(lesson->root());
    CountedMessages messages;
    zk::MediaStore store(folder, messages);
    std::optional<LessonDocument> document;
    for (auto _ : state) {
        document.emplace(store, messages);
        benchmark::DoNotOptimize(document->lines.data());
        if (document->lineCount() != lineCount) state.SkipWithError("the document lost lines");
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(lesson->definition.bytes.size()));
    state.counters["per_line"] =
        benchmark::Counter(lineCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadShortLines)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A document of one large page of picture lines.
struct LargePage {
    Lesson lesson;
    CountedMessages messages;
    std::optional<zk::LessonFolder> folder;
    std::optional<zk::MediaStore> store;
    std::optional<LessonDocument> document;
    size_t pageBytes = 0;  // the page's lower-cased text with one line end per line
};

LargePage& largePage(int innerLines) {
    static std::map<int, std::unique_ptr<LargePage>> pages;
    std::unique_ptr<LargePage>& page = pages[innerLines];
    if (!page) {
        page = std::make_unique<LargePage>();
        std::string text = "<page pagename=\"velka\" src=\"pozadi\\les.jpg\">\r\n";
        for (int k = 0; k < innerLines; ++k) {
            const std::string id = std::to_string(k);
            text += (k % 3 == 2) ? "<text pozice=\"l:10,20 p:500,20\" name=\"stit" + id +
                                       "\" font=\"Tahoma\" velikost=\"14\" text=\"" +
                                       cp1250("Příliš žluťoučký kůň úpěl ďábelské ódy") + "\">\r\n"
                                 : "<img src=\"obrazky\\strom" + id + ".jpg\" pozice=\"120,45\" name=\"strom" + id +
                                       "\" onclick=\"ukaz-stit" + id + ";skryj-strom" + id + "\">\r\n";
        }
        text += "</page>\r\n";
        std::filesystem::create_directories(page->lesson.root() / "media");
        std::ofstream(page->lesson.root() / "media" / "defin1.htm", std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        page->folder.emplace(page->lesson.root());
        page->store.emplace(*page->folder, page->messages);
        page->document.emplace(*page->store, page->messages);
        const zk::PageRange* range = page->document->page(1);
        for (int i = range->first; i <= range->last; ++i) page->pageBytes += page->document->lowerLine(i).size() + 1;
    }
    return *page;
}

// A search that finds nothing scans the whole page. The wanted text starts
// with a letter that is everywhere in the page, as names and commands do.
void BM_FindLineMiss(benchmark::State& state) {
    LargePage& page = largePage(static_cast<int>(state.range(0)));
    const LessonDocument& document = *page.document;
    if (document.findLine("name=\"strom16\"", "", 1) < 0) state.SkipWithError("the control search found nothing");
    for (auto _ : state) {
        int found = document.findLine("name=\"NIKDE\"", "", 1);
        benchmark::DoNotOptimize(found);
        if (found != -1) state.SkipWithError("found a line that is not there");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.pageBytes));
    state.counters["page_lines"] = document.page(1)->last - document.page(1)->first + 1;
}
BENCHMARK(BM_FindLineMiss)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// A short wanted text, a command word that the page does not use.
void BM_FindLineMissShort(benchmark::State& state) {
    LargePage& page = largePage(static_cast<int>(state.range(0)));
    const LessonDocument& document = *page.document;
    for (auto _ : state) {
        int found = document.findLine("zvuk-", "", 1);
        benchmark::DoNotOptimize(found);
        if (found != -1) state.SkipWithError("found a line that is not there");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.pageBytes));
}
BENCHMARK(BM_FindLineMissShort)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The same search by page name (the name is looked up first).
void BM_FindLineMissByName(benchmark::State& state) {
    LargePage& page = largePage(static_cast<int>(state.range(0)));
    const LessonDocument& document = *page.document;
    for (auto _ : state) {
        int found = document.findLine("onclick=\"ukaz-nikde\"", "Velka", 0);
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.pageBytes));
}
BENCHMARK(BM_FindLineMissByName)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
