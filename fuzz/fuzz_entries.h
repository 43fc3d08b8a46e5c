#pragma once

// What each fuzz target does with one input. The libFuzzer targets and the
// regression test (tests/document/regression_test.cpp) share these functions,
// so that a finding replays through exactly the code that found it.
//
// A feed may throw LessonError: refusing content is a right answer. Anything
// else (another exception, a crash, a sanitizer report, a broken promise of
// a reader, which aborts through check()) is a fault of the player.

#include "document/colours.h"
#include "document/lesson_document.h"
#include "document/lesson_error.h"
#include "document/jpeg_part.h"
#include "document/lesson_paths.h"
#include "document/media_store.h"
#include "document/message_sink.h"
#include "document/movie_header.h"
#include "movie/movie_renderer.h"
#include "document/pictures.h"
#include "document/scrambling.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"
#include "actions/action_interpreter.h"
#include "exercises/relation_grid.h"
#include "games/pairs/coordinate_file.h"
#include "games/pairs/pairs_page.h"
#include "games/photo/grid_size.h"
#include "games/photo/picture_list.h"
#include "games/puzzle/puzzle_rules.h"
#include "pages/exercise_table.h"
#include "games/team_quiz/question_file.h"
#include "games/team_quiz/team_quiz.h"
#include "games/tree_quiz/tree_file.h"
#include "games/tree_quiz/tree_quiz.h"
#include "pages/player.h"
#include "platform/canvas.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QByteArray>
#include <QColorSpace>
#include <QImage>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zk::fuzz {

// A promise a reader broke: reported as a crash.
inline void check(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline QByteArray asBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

class QuietMessages : public MessageSink {
public:
    void showMessage(const std::string&) override {}
};

// A lesson folder of its own in the temporary directory, made once per
// process, with its media folder; removed when the process ends normally.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zk-fuzz-XXXXXX").string();
        check(mkdtemp(pattern.data()) != nullptr, "cannot make the scratch folder");
        root_ = pattern;
        std::filesystem::create_directories(root_ / "media");
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Replaces the file at the path relative to the folder.
    void write(const std::filesystem::path& relative, const QByteArray& bytes) const {
        std::ofstream out(root_ / relative, std::ios::binary | std::ios::trunc);
        out.write(bytes.constData(), bytes.size());
        check(static_cast<bool>(out), "cannot write into the scratch folder");
    }
    void remove(const std::filesystem::path& relative) const {
        std::error_code error;
        std::filesystem::remove(root_ / relative, error);
    }

private:
    std::filesystem::path root_;
};

// ---------------------------------------------------------------------------
// fuzz_definition: the bytes as media/defin1.htm, read into a LessonDocument. The
// first byte picks the form on disk: as they are, line-scrambled,
// trailer-scrambled, or all three one after the other, which must read
// alike (the line-scrambled one with its mark line first); then the
// look-ups the pages make on the document and the files its lines name.

// Bytes that would scramble to a line end cannot be line-scrambled.
inline QByteArray lineScrambled(QByteArray text) {
    for (char& c : text)
        if (c == char('\r' - kScrambleOffset) || c == char('\n' - kScrambleOffset)) c = ' ';
    return scrambleLines(text);
}

inline void checkDocument(const ScratchFolder& scratch, const LessonFolder& folder, MediaStore& store,
                          const LessonDocument& document) {
    const int lines = document.lineCount();
    for (int i = 0; i < lines; ++i) document.record(i);  // every line has its record (throws otherwise)
    check(document.pageCount() >= 0 && document.pageCount() <= LessonDocument::kMaxPages, "page count in range");
    check(document.pageNames.size() == size_t(document.pageCount()) + 1, "a name for every page");
    for (int p = 1; p <= document.pageCount(); ++p) {
        const PageRange* range = document.page(p);
        check(range != nullptr && range->first <= range->last && range->first >= 0 && range->last < lines,
              "page range inside the document");
        check(document.pageNames[size_t(p)].empty() || document.pageNumberOf(document.pageNames[size_t(p)]) >= 1,
              "a named page is found by its name");
        if (p <= 8) {
            const int found = document.findLine("<img", "", p);
            check(found == -1 || (found >= range->first && found <= range->last), "a line found on its page");
            if (found >= 0) document.findLineFrom("=\"", "", p, found + 1);
        }
    }
    check(document.page(0) == nullptr && document.page(document.pageCount() + 1) == nullptr,
          "no page outside the table");
    const auto insideLesson = [&](const std::filesystem::path& path) {
        auto part = path.begin();
        for (const auto& rootPart : scratch.root())
            if (part == path.end() || *part++ != rootPart) return false;
        for (; part != path.end(); ++part)
            if (*part == ".." || *part == "." || part->empty()) return false;
        return true;
    };
    for (int i = 0; i < lines && i < 64; ++i) {
        const LineAttributes& list = document.attributesOf(i);
        check(!list.empty(), "a parse has its tag entry");
        // File names from the lesson may only ever reach the lesson's folder.
        if (const std::string source = document.attributeValue(i, "src"); !source.empty()) {
            try {
                check(insideLesson(folder.resolve(source)), "a lesson name resolves inside the lesson");
                store.loadMedia(source);
            } catch (const LessonError&) {
            }
        }
        document.parseNumberList(document.attributeValue(i, "pozice"));
        check(document.lowerLine(i).size() == document.lines[size_t(i)].size(), "lower-casing keeps the length");
    }
}

// The document the bytes make as media/defin1.htm.
inline std::unique_ptr<LessonDocument> readDefinition(const ScratchFolder& scratch, const QByteArray& bytes) {
    scratch.write("media/defin1.htm", bytes);
    const LessonFolder folder(scratch.root());
    QuietMessages messages;
    MediaStore store(folder, messages);
    auto document = std::make_unique<LessonDocument>(store, messages);
    checkDocument(scratch, folder, store, *document);
    return document;
}

inline void feedDefinition(const ScratchFolder& scratch, const uint8_t* data, size_t size) {
    if (size == 0) return;
    const int form = data[0] % 4;
    QByteArray text = asBytes(data + 1, size - 1);
    if (form == 1) text = lineScrambled(text);
    if (form == 2) text = scrambleText(text);
    // A handful of inclusions already grows a few kilobytes to the million
    // lines the reader allows, seconds of work under the sanitizers; such
    // inputs would take all the fuzzer's time, so more than four are skipped.
    const std::string plain = win1250::lower(descrambleFile(text, "media/defin1.htm").toStdString());
    size_t inclusions = 0;
    for (size_t at = plain.find("vlozstranu"); at != std::string::npos; at = plain.find("vlozstranu", at + 1))
        if (++inclusions > 4) return;
    if (form != 3) {
        readDefinition(scratch, text);
        return;
    }
    // Plain bytes that look scrambled themselves are read as scrambled.
    for (char& c : text)
        if (c == char('\r' - kScrambleOffset) || c == char('\n' - kScrambleOffset)) c = ' ';
    if (text.startsWith(kLineScrambleMark) || hasScrambleTrailer(text)) return;
    std::unique_ptr<LessonDocument> asIs, byLines, byTrailer;
    try {
        asIs = readDefinition(scratch, text);
    } catch (const LessonError&) {
        return;  // then the scrambled forms must be refused too, but may say it differently
    }
    try {
        byLines = readDefinition(scratch, lineScrambled(text));
        byTrailer = readDefinition(scratch, scrambleText(text));
    } catch (const LessonError&) {
        check(false, "a scrambled definition is refused where the plain one reads");
    }
    const auto sameAttributes = [&](const LessonDocument& other, int offset) {
        for (int i = 0; i < asIs->lineCount(); ++i)
            if (other.attributesOf(i + offset) != asIs->attributesOf(i)) return false;
        return true;
    };
    check(byTrailer->lines == asIs->lines && sameAttributes(*byTrailer, 0),
          "a trailer-scrambled definition reads as the plain one");
    check(byLines->lineCount() == asIs->lineCount() + 1 &&
              byLines->lines.front() == std::string(1, char(kLineScrambleMark - kScrambleOffset)) &&
              std::equal(asIs->lines.begin(), asIs->lines.end(), byLines->lines.begin() + 1) &&
              sameAttributes(*byLines, 1),
          "a line-scrambled definition reads as the plain one after its mark line");
    check(byLines->pageCount() == asIs->pageCount() && byTrailer->pageCount() == asIs->pageCount(),
          "the same pages in every form");
    for (int p = 1; p <= asIs->pageCount(); ++p)
        check(byLines->page(p)->first == asIs->page(p)->first + 1 && byLines->page(p)->last == asIs->page(p)->last + 1,
              "the same page ranges in every form");
}

// ---------------------------------------------------------------------------
// fuzz_picture: the bytes as a lesson picture, read through the media store.
// The first byte picks the extension (low three bits), whether the picture
// is scrambled first (bit 3), whether the name on disk is in capitals
// (bit 4), which the store must find by ignoring letter case, and whether
// the name asks the store to keep the file (bit 5).

inline void feedPicture(const ScratchFolder& scratch, const uint8_t* data, size_t size) {
    if (size == 0) return;
    static constexpr const char* kExtensions[] = {".bmp", ".jpg", ".jpeg", ".gif", ".png"};
    const std::string extension = kExtensions[(data[0] & 7) % 5];
    QByteArray bytes = asBytes(data + 1, size - 1);
    if ((data[0] & 8) && bytes.size() >= kScrambleBlockLength) bytes = scramblePicture(bytes);
    std::string capitals = "OBR" + extension;
    for (char& c : capitals) c = char(std::toupper(uchar(c)));
    scratch.remove("media/obr" + extension);
    scratch.remove("media/" + capitals);
    scratch.write("media/" + ((data[0] & 16) ? capitals : "obr" + extension), bytes);

    const LessonFolder folder(scratch.root());
    QuietMessages messages;
    MediaStore store(folder, messages);
    // Bit 5: a name the store keeps; the second load comes from its cache.
    const bool kept = (data[0] & 32) != 0;
    const std::string name = (kept ? "buffer:media\\obr" : "media\\obr") + extension;
    store.loadPicture(name);
    if (kept) {
        const QImage first = store.workingBitmap;
        store.loadPicture(name);
        check(store.diskReads() == 1 && store.workingBitmap == first, "a kept picture is the same from the cache");
    }
    const QImage& picture = store.workingBitmap;
    check(!picture.isNull(), "a picture read is not empty");
    check(qint64(picture.width()) * picture.height() * 4 <= qint64(kPictureAllocationLimitMB) * 1024 * 1024,
          "a picture within the allocation limit");
    if (extension == ".gif") {
        const GifImage& gif = store.workingGif;
        check(!gif.frames.empty() && gif.frames.size() == gif.delaysMs.size(), "a delay for every frame");
        for (const QImage& frame : gif.frames)
            check(frame.size() == gif.size && frame.format() == QImage::Format_ARGB32, "frames of the screen's size");
        check(picture.size() == gif.size, "the bitmap of a GIF has its size");
    }
    if (extension == ".png") check(picture.size() == store.workingPng.size(), "the bitmap of a PNG has its size");
    if (extension == ".jpg" || extension == ".jpeg") {
        // The part a photo frame shows has the whole picture's pixels there,
        // decoded in part or not; bits 6 and 7 pick how much is left out.
        QImage whole = picture;
        whole.setColorSpace({});
        const int spare = 1 + 3 * (data[0] >> 6);
        const QSize most(std::max(1, whole.width() - spare), std::max(1, whole.height() - spare / 2));
        check(store.loadPictureCentre(name, most) == whole.size(), "the centre knows the whole picture's size");
        QImage part = store.workingBitmap;
        part.setColorSpace({});
        check(part == whole.copy(centrePart(whole.size(), most)), "the centre has the whole picture's pixels");
    }
}

// ---------------------------------------------------------------------------
// fuzz_numbers: number lists for both sides, text splitting and integers.
// The first byte picks the separator; the rest is the text.

inline void feedNumbers(const ScratchFolder&, const uint8_t* data, size_t size) {
    if (size == 0) return;
    const std::string_view text = asText(data + 1, size - 1);
    for (std::string_view side : {"vlevo", "vpravo", ""}) {
        const NumberList list = parseNumberList(text, side);
        check(list.count >= 0 && list.count <= NumberList::kCapacity, "a list within its capacity");
        check(list[-1] == 0 && list[list.count] == 0 && list[NumberList::kCapacity] == 0, "zero past the count");
    }
    // The last choice is a separator taken from the text itself.
    static constexpr std::string_view kSeparators[] = {"-", ",", "p:", "l:", ""};
    const size_t choice = data[0] % 6;
    const std::string_view separator = choice < 5 ? kSeparators[choice] : text.substr(0, 2);
    const std::vector<std::string> pieces = splitText(separator, text);
    std::string joined;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0) joined.append(separator);
        joined.append(pieces[k]);
        if (const std::optional<int> value = parseInteger(pieces[k]))
            check(parseInteger(std::to_string(*value)) == value, "an integer reads back as itself");
    }
    check(joined == text, "pieces joined by the separator give the text");
    check(!separator.empty() || pieces.size() == 1, "no separator, one piece");
    const std::optional<int> whole = parseInteger(text);
    try {
        check(requireInteger(text) == whole, "requireInteger agrees with parseInteger");
    } catch (const LessonError&) {
        check(!whole, "requireInteger refuses only what is not a number");
    }
    for (const std::string& line : splitLines(text))
        check(line.find_first_of("\r\n") == std::string::npos, "no line end inside a line");
}

// ---------------------------------------------------------------------------
// fuzz_colour_frame: a colour text, and a frame text ("ramecek": colour "-"
// width) drawn the way a picture control draws it, flush with the edges of a
// canvas whose size the first two bytes give.

inline void feedColourFrame(const ScratchFolder&, const uint8_t* data, size_t size) {
    if (size < 2) return;
    const int width = 1 + data[0] % 64, height = 1 + data[1] % 64;
    const std::string_view text = asText(data + 2, size - 2);
    if (const std::optional<int> colour = parseLessonColour(text); colour && text.starts_with('#'))
        check(*colour >= 0 && *colour <= 0xFFFFFF, "a #RRGGBB colour has three bytes");

    const std::vector<std::string> parts = splitText("-", text);
    const int colour = parseLessonColour(parts[0]).value_or(0);
    const int pen = parts.size() > 1 ? parseInteger(parts[1]).value_or(2) : 2;
    const int half = pen / 2;
    const int even = pen % 2 == 0 ? 1 : 0;
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    drawRectangleOutline(canvas, half, half, width + even - half, height + even - half,
                         qRgb(redOf(colour), greenOf(colour), blueOf(colour)), pen);
    check(canvas.size() == QSize(width, height) && canvas.format() == QImage::Format_RGB32,
          "drawing keeps the canvas");
}

// ---------------------------------------------------------------------------
// fuzz_movie: the bytes as a movie file.

inline void feedMovie(const ScratchFolder&, const uint8_t* data, size_t size) {
    const MovieInfo info = readMovieHeader(asBytes(data, size), "media/film.swf");
    check(info.width >= 0 && info.width <= kMovieStageLimit && info.height >= 0 && info.height <= kMovieStageLimit,
          "a stage within the limit");
    check(info.still.isNull() || info.still.format() == QImage::Format_ARGB32 ||
              info.still.format() == QImage::Format_RGB32,
          "a still in one of the two formats");
    // Its first frames played and drawn, small, as a page would scale them.
    MoviePlayer player(readMovie(asBytes(data, size), "media/film.swf"));
    QImage frame(48, 32, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 3; ++i) {
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.scale(48.0 / std::max(1, info.width), 32.0 / std::max(1, info.height));
        drawMovie(painter, player);
        painter.end();
        player.advance();
    }
}

// ---------------------------------------------------------------------------
// fuzz_parse_line: one definition line with its lower-cased form.

inline void feedParseLine(const ScratchFolder&, const uint8_t* data, size_t size) {
    const std::string_view line = asText(data, size);
    const std::string lower = win1250::lower(line);
    check(lower.size() == line.size(), "lower-casing keeps the length");
    const LineAttributes list = parseLine(line, lower);
    check(!list.empty() && (list[0].empty() || list[0].starts_with('<')), "the tag entry comes first");
    for (size_t k = 1; k < list.size(); ++k) check(list[k].find('=') != std::string::npos, "name=value entries");
}

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// fuzz_relations: the bytes as the relation lists and as the stored
// solutions of a relation grid. Every pair a list finds is written in the
// text, a list holds exactly the items the text writes for the numbers it
// names, the search's table scores as the grid evaluation does, and every
// solution item is a picture from 0 to 25 or refused for not being a number.

// The numbers the text writes (a digit, after a "-" or not), at most limit.
inline std::vector<int> numbersWritten(std::string_view text, size_t limit) {
    std::vector<int> numbers = {0, 1, -1};
    for (size_t at = 0; at < text.size() && numbers.size() < limit; ++at) {
        if (text[at] < '0' || text[at] > '9') continue;
        const size_t from = at > 0 && text[at - 1] == '-' ? at - 1 : at;
        size_t end = at;
        while (end < text.size() && end - from < 12 && text[end] >= '0' && text[end] <= '9') ++end;
        if (const std::optional<int> value = parseInteger(text.substr(from, end - from))) numbers.push_back(*value);
        at = end;
    }
    return numbers;
}

inline void feedRelations(const ScratchFolder&, const uint8_t* data, size_t size) {
    const std::string_view text = asText(data, size);
    const auto written = [&](int a, int b) {
        return text.find(relationItem(a, b)) != std::string_view::npos || text.find(relationItem(b, a)) != std::string_view::npos;
    };
    const RelationList list = RelationList::parse(text);
    const auto& pairs = list.pairs();
    check(std::is_sorted(pairs.begin(), pairs.end()) && std::adjacent_find(pairs.begin(), pairs.end()) == pairs.end(),
          "the pairs sorted, each once");
    for (const auto& [a, b] : pairs) check(a <= b && written(a, b) && list.holds(b, a), "a pair found is written in the text");
    const std::vector<int> numbers = numbersWritten(text, 16);
    for (int a : numbers)
        for (int b : numbers) check(list.holds(a, b) == written(a, b), "a list holds what the text writes");

    // Three lists from the text and its last two thirds, the relation
    // numbers of the pictures from what it writes.
    const RelationLists lists{list, RelationList::parse(text.substr(size / 3)), RelationList::parse(text.substr(2 * size / 3))};
    std::array<int, kGridSlots + 1> pictures{};
    for (size_t n = 1; n < pictures.size(); ++n) pictures[n] = numbers[n % numbers.size()];
    std::array<bool, kGridSlots> present{};
    for (size_t k = 0; k < present.size(); ++k) present[k] = size == 0 || data[k % size] % 7 != 0;
    const RelationSearchTable table = prepareRelationSearch(lists, pictures, present);
    RandomSource random(static_cast<std::uint32_t>(size));
    for (int draw = 0; draw < 4; ++draw) {
        const Arrangement arrangement = drawArrangement(random);
        GridValues values{};
        for (size_t k = 0; k < values.size(); ++k) values[k] = present[k] ? pictures[arrangement[k]] : 0;
        const int score = relationScore(classifyBorders(lists, values));
        check(score >= 0 && score <= kGridBorders, "a score within the borders");
        check(arrangementScore(table, arrangement) == score, "the table scores as the evaluation does");
    }

    const std::vector<std::string> solutions = storedSolutions(text);
    for (size_t s = 0; s < solutions.size() && s < 8; ++s) {
        check(solutions[s].find_first_not_of(" \t") != std::string::npos, "no blank solution");
        const std::vector<std::string> items = splitText("-", solutions[s]);
        for (int slot = 0; slot <= kGridSlots + 1; ++slot) {
            try {
                const int picture = solutionPicture(items, slot);
                check(picture >= 0 && picture <= kGridSlots, "a solution names a picture or none");
            } catch (const LessonError&) {
                check(slot >= 1 && size_t(slot) < items.size() && !parseInteger(items[size_t(slot)]),
                      "only an item that is not a number is refused");
            }
        }
    }
}

// ---------------------------------------------------------------------------
// fuzz_question_file, fuzz_tree_file: the bytes as a quiz's side file. The
// first byte picks how the store reads it: as it is, trailer-scrambled, or
// as it is under a "buffer:" name (then read twice, the second time from
// the cache); the lines must be those of the plain bytes. Then the reader's
// promises, and a whole run of draws over what it read, which must end.

inline std::vector<std::string> sideFileLinesOf(const ScratchFolder& scratch, const uint8_t* data, size_t size,
                                                const std::string& name) {
    const QByteArray plain = asBytes(data + 1, size - 1);
    const int form = data[0] % 3;
    scratch.write(name, form == 1 ? scrambleText(plain) : plain);
    const LessonFolder folder(scratch.root());
    QuietMessages messages;
    MediaStore store(folder, messages);
    const std::string lessonName = form == 2 ? "buffer:" + name : name;
    store.loadMedia(lessonName);
    if (form == 2) store.loadMedia(lessonName);
    const auto linesOf = [](const QByteArray& bytes) {
        return splitLines(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    };
    const std::vector<std::string> lines = linesOf(store.mediaStream);
    // A plain file that happens to end in the trailer is read as scrambled.
    if (form != 1 && !hasScrambleTrailer(plain)) check(lines == linesOf(plain), "the store reads the file's own lines");
    return lines;
}

// The quiz page over the question file: a page with every option row a
// question may have, the contest started and played, each turn answered
// twice, until no question is left. Every command must end at once (a
// refused header once left 2147483647 rows to walk), a turn takes one
// answer, and the contest ends.
inline void playQuestionFile(const ScratchFolder& scratch, const std::string& source) {
    std::string page = "<page pagename=\"a\">\r\n<otazky src=\"" + source + "\">\r\n"
                       "<text pozice=\"0,0\" velikost=\"600,20\" name=\"otazka\">\r\n";
    for (int i = 1; i <= kMostOptionsPerQuestion; ++i) {
        const std::string n = std::to_string(i), at = "pozice=\"0," + std::to_string(30 * i) + "\" velikost=\"20,20\"";
        for (const char* row : {"volba", "volbaa", "tecka"}) page += "<text " + at + " name=\"" + row + n + "\">\r\n";
    }
    page += "<text pozice=\"0,300\" velikost=\"600,20\" name=\"konecna\">\r\n</page>\r\n";
    scratch.write("media/defin1.htm", QByteArray::fromStdString(page));
    VirtualScheduler scheduler;
    RecordingServices services(scheduler);
    Player player(services, scheduler, scratch.root(), [](Player& p) {
        installActions(p);
        p.prefetchPictures = false;
    });
    check(player.started(), "the quiz page starts");
    const GameState& games = player.games;
    check(games.optionsPerQuestion >= 1 && games.optionsPerQuestion <= kMostOptionsPerQuestion,
          "the rows the quiz walks are rows a question may have");
    actionInterpreter(player, "zacatekotazek", -1);
    for (int turn = 1; turn <= games.questionCount && !games.contestEnded; ++turn) {
        const int scores = games.scoreA + games.scoreB;
        actionInterpreter(player, "volbaotazkovnik-" + std::to_string(1 + turn % games.optionsPerQuestion), -1);
        actionInterpreter(player, "volbaotazkovnik-" + std::to_string(1 + turn % games.optionsPerQuestion), -1);
        check(games.scoreA + games.scoreB <= scores + 1, "a turn takes one answer");
        check(games.scoreA <= kWinningScore && games.scoreB <= kWinningScore, "no team passes five");
        actionInterpreter(player, "novaotazka", -1);
    }
    check(games.contestEnded, "the contest ends once the questions are used up");
}

inline void feedQuestionFile(const ScratchFolder& scratch, const uint8_t* data, size_t size) {
    if (size == 0) return;
    const std::vector<std::string> lines = sideFileLinesOf(scratch, data, size, "otazky.txt");
    const QuestionFile file = readQuestionFile(lines, "otazky.txt");
    check(file.questionCount >= 0 && file.questionCount <= kMostQuestions, "questions within the records");
    check(file.optionsPerQuestion >= 1 && file.optionsPerQuestion <= kMostOptionsPerQuestion,
          "an option count that can be shown, whatever the header asks for");
    check(file.items.size() == size_t(file.questionCount) * size_t(file.optionsPerQuestion + 1),
          "a text and every option for each question");
    for (const std::string& item : file.items)
        check(item.find_first_of("\r\n") == std::string::npos, "no line end inside a text");
    check(!lines.empty() || !file.faults.empty(), "an empty file is said");
    RandomSource random(static_cast<std::uint32_t>(size));
    std::vector<std::uint8_t> asked(size_t(file.questionCount) + 1, 0);
    for (int turn = 1; turn <= file.questionCount; ++turn) {
        const std::optional<int> r = drawQuestion(asked, file.questionCount, random);
        check(r && *r >= 1 && *r <= file.questionCount, "a question left is drawn");
        questionText(file.items, file.optionsPerQuestion, *r);
        for (int i = 1; i <= file.optionsPerQuestion; ++i) {
            const OptionRow row = optionRow(i, optionText(file.items, file.optionsPerQuestion, *r, i));
            check(row.text.size() >= 3 && row.text[0] == "ABCDEFGH"[i - 1], "a row behind its letter");
        }
    }
    check(!drawQuestion(asked, file.questionCount, random), "no question once every one is asked");
    playQuestionFile(scratch, data[0] % 3 == 2 ? "buffer:otazky.txt" : "otazky.txt");
}

inline void feedTreeFile(const ScratchFolder& scratch, const uint8_t* data, size_t size) {
    if (size == 0) return;
    const std::vector<std::string> lines = sideFileLinesOf(scratch, data, size, "stromy.txt");
    const TreeFile file = readTreeFile(lines, "stromy.txt");
    const size_t trees = file.trees.size();
    check(trees <= size_t(kMostTrees), "trees within the records");
    check(trees + file.linesWithoutField.size() <= lines.size(), "no tree beyond the lines");
    check(file.usable() == (trees >= size_t(kFewestTrees)), "usable with three trees");
    check(file.usable() || !file.faults.empty(), "too few trees are said");
    for (const Tree& tree : file.trees) check(tree.name.find(':') == std::string::npos, "a name ends at its \":\"");
    if (!file.usable()) return;
    GameState games;
    RandomSource random(static_cast<std::uint32_t>(size));
    for (int build = 1; build <= 6; ++build) {
        setUpTreeDraw(games, int(trees), random);
        check(games.treeVariant == (build - 1) % kTreeVariants + 1, "the variants in turn");
        std::vector<int> slots(games.slotTree.begin() + 1, games.slotTree.end());
        std::vector<int> labels(games.labelTree.begin() + 1, games.labelTree.end());
        std::sort(slots.begin(), slots.end());
        std::sort(labels.begin(), labels.end());
        check(slots == labels && std::adjacent_find(slots.begin(), slots.end()) == slots.end() && slots[0] >= 1 &&
                  slots[2] <= int(trees),
              "three different trees, each named once");
    }
}

// ---------------------------------------------------------------------------
// fuzz_coordinates: the bytes as a connecting-pairs coordinate file. The
// points kept fit the table, every partner kept names another point kept,
// every point is near itself, and the arrows between partners and the
// rubber band to each point are drawn quickly onto a small picture, however
// far off their points lie.

inline void feedCoordinates(const ScratchFolder&, const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = splitLines(asText(data, size));
    const CoordinateFile file = readCoordinateFile(lines);
    const int count = static_cast<int>(file.points.size());
    check(count == std::min<int>(static_cast<int>(lines.size()), CoordinateFile::kMostPoints), "the first 20 points kept");
    check(file.cut == (lines.size() > size_t(CoordinateFile::kMostPoints)) || !file.faults.empty(), "a cut file is said so");
    ExerciseTable table;
    const std::vector<std::string> names = storeCoordinates(file, table);
    check(names.size() == size_t(count) + 1 && names[0] == " ", "a name for every point, after the blank");
    QImage canvas(48, 32, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    for (int k = 1; k <= count; ++k) {
        const PairPoint& point = file.points[size_t(k - 1)];
        check(point.partners.size() <= size_t(CoordinateFile::kMostPartners), "at most 17 partners");
        check(pointNear(table, point.x, point.y) >= k, "a point is near itself, or a higher one is");
        for (const int partner : point.partners) {
            check(partner >= 1 && partner <= count && partner != k, "a partner is another point of the file");
            check(listsPartner(table, k, partner), "the table lists what the file lists");
            const PairPoint& from = file.points[size_t(partner - 1)];
            if (const std::optional<PairArrow> arrow = pairArrow({from.x, from.y}, {point.x, point.y}, 91))
                drawPairArrow(canvas, *arrow, 0xFF008000u);
            else
                check(from.x == point.x && from.y == point.y, "only two points at one place have no arrow");
        }
        drawRubberBand(canvas, {point.x, point.y}, {size > 0 ? data[0] % 64 : 0, 7});
    }
    check(canvas.size() == QSize(48, 32), "drawing keeps the picture");
}

// ---------------------------------------------------------------------------
// fuzz_picture_list: the bytes as the photo list of a photo game, drawn from
// by the newer and the older game, and its first line as the size argument
// of a puzzle laid out in the exercise table.

inline void feedPictureList(const ScratchFolder&, const uint8_t* data, size_t size) {
    const std::vector<std::string> list = readPictureList(asText(data, size));
    const bool onlyNe = std::all_of(list.begin(), list.end(), [](const std::string& line) { return line == "ne"; });
    for (const bool skipNe : {false, true}) {
        RandomSource random(static_cast<std::uint32_t>(size));
        const std::optional<int> chosen = drawPicture(list, random, skipNe);
        check(chosen.has_value() == !(list.empty() || (skipNe && onlyNe)), "a photo is drawn when there is one");
        if (!chosen) continue;
        check(*chosen >= 0 && static_cast<size_t>(*chosen) < list.size(), "the photo drawn is on the list");
        check(!skipNe || list[static_cast<size_t>(*chosen)] != "ne", "the older game passes over \"ne\"");
    }

    const GridSize grid = parseGridSize(list.empty() ? std::string_view() : std::string_view(list[0]));
    check(grid.columns >= 1 && grid.rows >= 1, "a grid has columns and rows");
    if (!puzzleFits(grid)) return;
    ExerciseTable table;
    const QSize piece(size % 97, size % 89);
    layOutPuzzle(table, grid, {static_cast<int>(size % 1000), 7}, piece, {600, 100});
    check(table.at(0, 1) == grid.cells() && table.at(0, 2) == grid.rows, "the header counts the cells and rows");
    const int place = nearestFreePlace(table, {static_cast<int>(size), static_cast<int>(size / 3)});
    check(place >= 1 && place <= table.at(0, 1) + table.at(0, 2), "an empty puzzle has a place for every piece");
}

struct Feed {
    const char* target;
    void (*feed)(const ScratchFolder&, const uint8_t*, size_t);
};

inline constexpr Feed kFeeds[] = {
    {"fuzz_definition", feedDefinition}, {"fuzz_picture", feedPicture}, {"fuzz_numbers", feedNumbers},
    {"fuzz_colour_frame", feedColourFrame}, {"fuzz_movie", feedMovie}, {"fuzz_parse_line", feedParseLine},
    {"fuzz_relations", feedRelations}, {"fuzz_picture_list", feedPictureList},
    {"fuzz_coordinates", feedCoordinates},
    {"fuzz_question_file", feedQuestionFile}, {"fuzz_tree_file", feedTreeFile},
};

}  // namespace zk::fuzz
