#include "tools/lesson/lesson_check.h"

#include "actions/action_interpreter.h"
#include "exercises/dragging.h"
#include "movie/movie.h"
#include "exercises/placement.h"
#include "exercises/relation_grid_page.h"
#include "games/pairs/coordinate_file.h"
#include "games/photo/grid_size.h"
#include "games/photo/photo_branches.h"
#include "games/puzzle/puzzle_rules.h"
#include "games/uncover/uncover_page.h"
#include "games/side_file.h"
#include "games/team_quiz/question_file.h"
#include "games/team_quiz/team_quiz.h"
#include "games/tree_quiz/tree_file.h"
#include "games/tree_quiz/tree_quiz.h"
#include "pages/page_events.h"
#include "pages/player.h"
#include "pages/tag_table.h"
#include "document/lesson_document.h"
#include "document/lesson_error.h"
#include "document/media_store.h"
#include "document/movie_header.h"
#include "document/scrambling.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"

#include <QStringDecoder>
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace zk::tool {

namespace {

constexpr const char* kEventAttributes[] = {"onclick", "ondown", "onmove", "onup", "onover", "onout"};

const char* thingNamed(CommandArguments names) {
    switch (names) {
    case CommandArguments::Page: return "page";
    case CommandArguments::Object:
    case CommandArguments::Name1Value:
    case CommandArguments::Objects: return "object";
    case CommandArguments::PictureFile:
    case CommandArguments::LessonFile: return "file";
    case CommandArguments::Address: return "address";
    case CommandArguments::None: break;
    }
    return "";
}

std::string inQuotes(std::string_view lessonText) {
    std::string quoted(1, '"');
    quoted += win1250::toUtf8(lessonText);
    quoted += '"';
    return quoted;
}

// Items first to last of a command string, joined again as they were written.
std::string joinItems(const std::vector<std::string>& items, size_t first, size_t last) {
    std::string text = items[first];
    for (size_t k = first + 1; k <= last; ++k) text += "-" + items[k];
    return text;
}

// The name the media store looks a lesson name up by.
std::string storeName(std::string_view name) { return mediaKey(name).name; }

// Where a value that is still open at the end of a markup line begins (just
// after its opening quote), found the way the line parser walks the
// attributes; npos when every value is closed.
size_t openValueStart(std::string_view line) {
    size_t at = line.find_first_not_of(' ');
    if (at == std::string_view::npos || line[at] != '<') return std::string_view::npos;
    const size_t space = line.find(' ', at);
    if (space == std::string_view::npos) return std::string_view::npos;
    at = space + 1;
    for (size_t equals = line.find("=\"", at); equals != std::string_view::npos; equals = line.find("=\"", at)) {
        const size_t start = equals + 2;
        const size_t close = line.find('"', start);
        if (close == std::string_view::npos) return start;
        at = close + 1;
    }
    return std::string_view::npos;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The file's lines read as UTF-8 without a fault, and they are not all ASCII:
// the file was saved as UTF-8, not as Windows-1250.
bool savedAsUtf8(const std::vector<std::string>& fileLines) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    bool nonAscii = false;
    for (const std::string& line : fileLines) {
        if (isAscii(line)) continue;
        nonAscii = true;
        // The decoder decodes, and finds faults, when its text is taken.
        const QString decoded = utf8.decode(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
        if (utf8.hasError()) return false;
    }
    return nonAscii;
}

// The word of line around byte at: up to the blanks, quotes and markup
// around it, at most 20 bytes either way, whole UTF-8 letters.
std::string wordAround(std::string_view line, size_t at) {
    constexpr std::string_view kEnds = " \t\"<>=";
    constexpr size_t kMostEitherWay = 20;
    size_t start = at, end = at + 1;
    while (start > 0 && at - start < kMostEitherWay && kEnds.find(line[start - 1]) == std::string_view::npos) --start;
    while (end < line.size() && end - at < kMostEitherWay && kEnds.find(line[end]) == std::string_view::npos) ++end;
    const auto continues = [&](size_t k) { return (static_cast<unsigned char>(line[k]) & 0xC0) == 0x80; };
    while (start < at && continues(start)) ++start;
    while (end < line.size() && continues(end)) ++end;
    return std::string(line.substr(start, end - start));
}

class Checker {
public:
    Checker(const LessonDocument& document, MediaStore& store, const std::vector<std::string>& fileLines)
        : document_(document), store_(store), fileLines_(fileLines),
          pageOf_(static_cast<size_t>(document.lineCount()), 0),
          hosts_(static_cast<size_t>(document.pageCount()) + 1),
          words_(static_cast<size_t>(document.pageCount()) + 1) {
        for (int k = 1; k <= document_.pageCount(); ++k) {
            const PageRange& range = *document_.page(k);
            for (int i = range.first; i <= std::min(range.last, document_.lineCount() - 1); ++i)
                if (pageOf_[static_cast<size_t>(i)] == 0) pageOf_[static_cast<size_t>(i)] = k;
        }
        // Copies of an included page carry the text of their original, so a
        // cut line is known by the text it was cut to.
        for (size_t k = 0; k < fileLines.size(); ++k) {
            const std::string& raw = fileLines[k];
            const size_t comment = raw.find("//");
            if (comment == std::string::npos) continue;
            const std::string cut = raw.substr(0, comment);
            if (openValueStart(cut) != std::string::npos) cutLines_.try_emplace(cut, k);
        }
        installTagBranches(tags_);
        for (int i = 0; i < document_.lineCount(); ++i)
            for (const std::string& command : commandStrings(i)) {
                noteOverlay(i, command);
                words_[static_cast<size_t>(pageOf_[static_cast<size_t>(i)])].insert(splitText("-", command)[0]);
            }
        if (savedAsUtf8(fileLines)) findUtf8Text();
    }

    std::vector<Finding> run() {
        if (const std::optional<std::string> fault = definitionFileFault(document_)) {
            line_ = -1;
            add(FindingKind::UnstartableLesson, "definition file \"media/defin1.htm\" " + *fault +
                                                    ": the player does not start the lesson");
        }
        for (line_ = 0; line_ < document_.lineCount(); ++line_) {
            page_ = pageOf_[static_cast<size_t>(line_)];
            if (line_ == utf8Line_) add(FindingKind::WrongEncoding, utf8Warning_);
            const std::string& tag = attributes().front();
            checkTag(tag);
            if (page_ >= 1 || tag == "<vlozstranu") checkCutValue();
            checkInclusion();
            if (page_ < 1) continue;
            // The files a tag names are checked even where this player does not
            // build it yet: the lesson needs them all the same.
            if (const TagRow* row = tags_.find(tag)) checkSources(*row);
            checkExerciseLine(tag);
            for (const std::string& command : commandStrings(line_)) checkCommand(command);
        }
        // A few findings belong to a line other than the one that found them.
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        return std::move(findings_);
    }

private:
    const LineAttributes& attributes() const { return document_.attributesOf(line_); }
    std::string value(std::string_view name) const { return document_.attributeValue(line_, name); }

    void add(FindingKind kind, std::string what) { addAt(line_, kind, std::move(what)); }
    void addAt(int line, FindingKind kind, std::string what) {
        findings_.push_back({line, page_ >= 1 ? document_.pageNames[static_cast<size_t>(page_)] : std::string(),
                             kind, std::move(what)});
    }

    // The command strings that run for line i: its event attributes when its
    // object takes them, the prikaz of a <spusti line. Lines outside pages are
    // never built and run nothing, nor do tags this player does not build.
    std::vector<std::string> commandStrings(int i) const {
        std::vector<std::string> commands;
        if (pageOf_[static_cast<size_t>(i)] < 1) return commands;
        const std::string& tag = document_.tagOf(i);
        const TagRow* row = tags_.find(tag);
        if (row == nullptr || row->build == nullptr) return commands;
        // A dragged object's press, move and release are the dragging's own.
        const DragHandlers drag = dragHandlersOf(document_, i, false);
        if (row->takesEvents)
            for (const char* event : kEventAttributes) {
                std::string command = document_.attributeValue(i, event);
                if (command.empty()) continue;
                const std::string_view name = event;
                if (drag != DragHandlers::None && (name == "ondown" || name == "onmove")) continue;
                if (drag == DragHandlers::Strip && name == "onup") continue;
                if (drag == DragHandlers::Plain && name == "onup" && onUpRunsAtRelease(command) == 0) continue;
                commands.push_back(std::move(command));
            }
        if (tag == "<spusti")
            if (std::string command = document_.attributeValue(i, "prikaz"); !command.empty())
                commands.push_back(std::move(command));
        return commands;
    }

    // A command string of page P that lays page Q over P: Q's commands then
    // run with P shown, and find their objects on P.
    void noteOverlay(int i, const std::string& command) {
        const std::vector<std::string> items = splitText("-", command);
        if (items[0] != "panelon" || items.size() < 2) return;
        const int overlay = document_.pageNumberOf(items[1]);
        if (overlay >= 1) hosts_[static_cast<size_t>(overlay)].insert(pageOf_[static_cast<size_t>(i)]);
    }

    // --- the definition file ------------------------------------------------

    // The first line of the document whose text is not ASCII, and how the
    // player shows that text; the comments, which the player drops, aside.
    void findUtf8Text() {
        for (int i = 0; i < document_.lineCount(); ++i) {
            std::string_view text = document_.lines[static_cast<size_t>(i)];
            const bool marked = i == 0 && text.starts_with(kUtf8Mark);
            if (marked) text.remove_prefix(kUtf8Mark.size());
            const auto foreign =
                std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
            if (foreign != text.end()) {
                const std::string word = wordAround(text, static_cast<size_t>(foreign - text.begin()));
                utf8Line_ = i;
                utf8Warning_ = "definition file saved as UTF-8: the player reads Windows-1250, so every accented "
                               "letter shows garbled (\"" + word + "\" shows as " + inQuotes(word) +
                               "); save it in Windows-1250";
                return;
            }
            if (marked) {
                utf8Line_ = 0;
                utf8Warning_ = "definition file saved as UTF-8: the player reads its UTF-8 mark as " +
                               inQuotes(kUtf8Mark) +
                               " in front of the first line, which then holds no tag; save it in Windows-1250";
                return;
            }
        }
    }

    // --- tags ---------------------------------------------------------------

    void checkTag(const std::string& tag) {
        if (tag.empty()) return;
        const TagRow* row = tags_.find(tag);
        if (page_ < 1) {
            // Outside the pages only a builder tag is a fault: the document's
            // own wrapping (<html> and the like) is there for other readers.
            if (row != nullptr)
                add(FindingKind::UnbuiltTag, "tag " + inQuotes(tag) + " stands outside any page and builds nothing");
            return;
        }
        // The page's end and inclusion act while the file is read; the
        // puzzle's input column is a line the puzzle reads.
        if (row == nullptr && tag != "</page" && tag != "<vlozstranu" && tag != "<puzzlevstup")
            add(FindingKind::UnbuiltTag, "tag " + inQuotes(tag) + " builds nothing");
        if (row != nullptr && row->build == nullptr)
            add(FindingKind::UnbuiltTag, "tag " + inQuotes(tag) + " builds nothing in this version of the player");
    }

    void checkCutValue() {
        const auto found = cutLines_.find(document_.lines[static_cast<size_t>(line_)]);
        if (found == cutLines_.end() || attributes().size() < 2) return;
        const std::string& raw = fileLines_[found->second];
        const size_t start = openValueStart(found->first);
        const size_t close = raw.find('"', start);
        const std::string written = raw.substr(start, close == std::string::npos ? std::string::npos : close - start);
        // The open value is the line's last attribute.
        const std::string& entry = attributes().back();
        const size_t equals = entry.find('=');
        add(FindingKind::CutValue, "value cut by \"//\": " + win1250::toUtf8(entry.substr(0, equals)) + "=" +
                                       inQuotes(written) + " is read as " + inQuotes(entry.substr(equals + 1)));
    }

    void checkInclusion() {
        if (document_.lowerLine(line_).find("<vlozstranu") == std::string_view::npos) return;
        const std::string name = value("pagename");
        const int included = document_.pageNumberOf(name);
        if (included < 1) {
            add(FindingKind::MissingPage, "no page " + inQuotes(name));
            return;
        }
        // Only a page read completely before the include line can be copied.
        const PageRange& range = *document_.page(included);
        if (range.first > line_)
            add(FindingKind::MissingPage, "page " + inQuotes(name) + " stands later in the file and is not included");
        else if (range.last >= line_)
            add(FindingKind::MissingPage, "page " + inQuotes(name) + " includes itself and is not included");
    }

    // --- files --------------------------------------------------------------

    // Why the file that path stands for cannot be read, or nothing.
    std::optional<std::string> fileProblem(std::string_view lookup, std::string_view written) const {
        try {
            const std::filesystem::path path = store_.folder().resolve(lookup);
            std::error_code error;
            if (std::filesystem::is_directory(path, error)) return "file " + inQuotes(written) + " is a folder";
            if (!std::filesystem::exists(path, error)) return "missing file " + inQuotes(written);
            return std::nullopt;
        } catch (const LessonError& error) {
            return "file " + inQuotes(written) + " cannot be read: " + error.what();
        }
    }

    // A name read through the media store (pictures, texts, side files).
    bool checkStoreFile(std::string_view name, const std::string& context = {}) {
        if (const auto problem = fileProblem(storeName(name), name)) {
            add(FindingKind::MissingFile, *problem + context);
            return false;
        }
        return true;
    }

    // A name joined to the lesson folder as it is written (movies, files
    // handed to the shell or copied).
    void checkFolderFile(std::string_view name) {
        if (const auto problem = fileProblem(name, name)) add(FindingKind::MissingFile, *problem);
    }

    void checkSources(const TagRow& row) {
        const std::string source = value("src");
        switch (row.source) {
        case SourceKind::None: break;
        case SourceKind::Picture: checkPicture(source); break;
        case SourceKind::SideFile: checkStoreFile(source); break;
        case SourceKind::PictureIfGiven:
            if (!source.empty()) checkPicture(source);
            break;
        case SourceKind::TextIfGiven:
            if (!source.empty()) checkStoreFile(source);
            break;
        case SourceKind::Movie:
            checkFolderFile(source);
            if (!fileProblem(source, source)) checkMovie(source);
            break;
        case SourceKind::PhotoList: checkPhotoList(source, "hry/foto/", false); break;
        case SourceKind::OldPhotoList: checkPhotoList(source, "odkr/", true); break;
        }
        if (row.tag == "<puzzle") checkPuzzleColumn();
        if (row.tag == "<spojovani") checkCoordinateFile(source);
        if (row.tag == "<otazky") checkQuestionFile(source);
        if (row.tag == "<kvizstromy") checkTreeFile(source);
        if (row.tag == "<zastupcepatra")
            if (const std::string arrow = value("sipka"); !arrow.empty())
                checkPicture("buffer:dolnitok/sip" + arrow + ".gif");
    }

    // The coordinate file of the connecting pairs, read as the page reads it.
    void checkCoordinateFile(const std::string& source) {
        const auto lines = sideFileLines(source);
        if (!lines) return;
        const CoordinateFile file = readCoordinateFile(*lines);
        for (const std::string& fault : file.faults)
            add(FindingKind::BadSideFile, "coordinate file " + inQuotes(source) + ": " + win1250::toUtf8(fault));
        checkPairPictureNames(file);
    }

    // A picture is decoded as the player decodes it: one that the decoder
    // refuses (a cut or damaged file) stops the page where it stands.
    void checkPicture(const std::string& name) {
        if (!checkStoreFile(name)) return;
        const auto [refusal, fresh] = pictureRefusals_.try_emplace(name);
        if (fresh) {
            try {
                store_.loadPicture(name);
            } catch (const LessonError& error) {
                refusal->second = error.what();
            }
        }
        if (!refusal->second.empty())
            add(FindingKind::UndecodablePicture, "picture " + inQuotes(name) + " cannot be shown: " + refusal->second);
    }

    // A movie is read as the page builder reads it: one that cannot be read
    // stops the page; one whose still cannot be read plays without a still.
    // A movie whose tags the player cannot play shows its still instead; one
    // whose actions it skips plays without them.
    void checkMovie(const std::string& source) {
        QByteArray file;
        try {
            file = store_.folder().readFile(source, kMovieFileLimit);
            const MovieInfo movie = readMovieHeader(file, win1250::toUtf8(source));
            if (!movie.stillProblem.empty())
                add(FindingKind::MissingFile, "movie " + inQuotes(source) + " shows no still: " + movie.stillProblem);
        } catch (const LessonError& error) {
            add(FindingKind::MissingFile, error.what());
            return;
        }
        try {
            const std::shared_ptr<const Movie> movie = readMovie(file, win1250::toUtf8(source));
            if (movie->skippedActions.empty()) return;
            std::string kinds;
            for (const std::string& kind : movie->skippedActions) kinds += (kinds.empty() ? "" : ", ") + kind;
            add(FindingKind::SkippedMovieContent,
                "movie " + inQuotes(source) + " runs actions the player skips, so it plays without them: " + kinds);
        } catch (const LessonError& error) {
            add(FindingKind::SkippedMovieContent,
                "movie " + inQuotes(source) + " cannot be played and shows its still: " + error.what());
        }
    }

    void checkPhotoList(const std::string& list, const std::string& folder, bool skipsNe) {
        if (!checkStoreFile(list)) return;
        const std::optional<std::vector<std::string>> lines = sideFileLines(list, MediaStore::kTextFileBytes);
        if (!lines) return;
        const std::vector<std::string>& photos = *lines;
        const std::string context = " (listed in " + inQuotes(list) + ")";
        bool anyPhoto = false;
        for (size_t k = 0; k < photos.size(); ++k) {
            const std::string& photo = photos[k];
            if (skipsNe && photo == "ne") continue;
            anyPhoto = true;
            if (reportBlankListLine(list, k + 1, photo)) continue;
            if (checkStoreFile(folder + photo, context)) checkPhotoBudget(folder + photo, skipsNe, context);
        }
        if (!anyPhoto)
            add(FindingKind::MissingFile, "picture list " + inQuotes(list) +
                                              (photos.empty() ? " names no picture" : " names only \"ne\""));
    }

    // --- the photo games ------------------------------------------------------

    // A blank line of a picture list names no photo: a page that draws it
    // has no photo to show. True when the line is blank.
    bool reportBlankListLine(const std::string& list, size_t number, const std::string& photo) {
        if (photo.find_first_not_of(" \t") != std::string::npos) return false;
        add(FindingKind::BadSideFile, "line " + std::to_string(number) + " of the picture list " + inQuotes(list) +
                                          " is blank: a page that draws it shows no photo");
        return true;
    }

    // A photo the page's decoding budget refuses even with only the part its
    // frame shows decoded: the page stops at the game's line.
    void checkPhotoBudget(const std::string& photo, bool olderGame, const std::string& context) {
        const std::optional<PictureKind> kind = onlyPictureKind(storeName(photo));
        if (!kind) return;
        try {
            store_.loadMedia(photo);
        } catch (const LessonError&) {
            return;  // a file that cannot be read is said where it is named
        }
        const NumberList size = document_.attributeNumbers(line_, "velikost");
        const QSize shown = shownOfPhoto(QSize(std::max(size[0], 0), std::max(size[1], 0)), olderGame);
        const QSize decoded = centreDecodedSize(*kind, store_.mediaStream, shown);
        const qint64 bytes = decoded.isValid() ? 4LL * decoded.width() * decoded.height() : 0;
        if (bytes <= MediaStore::kPageDecodeBytes) return;
        add(FindingKind::UndecodablePicture, "photo " + inQuotes(photo) + context + " needs " + megabytes(bytes) +
                                                 " decoded, more than one page may decode (" +
                                                 megabytes(MediaStore::kPageDecodeBytes) + "): the page stops there");
    }

    // The puzzle lays its pieces out in the column its page's <puzzlevstup
    // line gives; without one it does not start.
    void checkPuzzleColumn() {
        if (document_.findLine("<puzzlevstup ", "", page_) >= 0) return;
        add(FindingKind::UnplayableGame, "puzzle without a <puzzlevstup line on its page: the puzzle has no column for "
                                         "its pieces and does not start");
    }

    // A grid that the exercise table's 600 places cannot hold: the game
    // does not start.
    void checkGameSize(const std::string& word, const std::vector<std::string>& items) {
        const bool puzzle = word == "startpuzzle";
        if ((!puzzle && word != "startodkr") || items.size() < 2) return;
        const GridSize grid = parseGridSize(items[1]);
        if (puzzle ? puzzleFits(grid) : uncoverFits(grid)) return;
        const std::string size = std::to_string(grid.columns) + " x " + std::to_string(grid.rows);
        add(FindingKind::UnplayableGame,
            puzzle ? "puzzle of " + size + " pieces: its pieces and rows take more than the 600 places a puzzle has, "
                                           "so it does not start"
                   : "uncover game of " + size + " cells: more than the 600 cells it can have, so it does not start");
    }

    // The lines of a side file that is there, read as its game reads it
    // (within sizeLimit bytes); nothing when it is missing (already said) or
    // cannot be read (said here).
    std::optional<std::vector<std::string>> sideFileLines(const std::string& name, qint64 sizeLimit = kSideFileBytes) {
        if (fileProblem(storeName(name), name)) return std::nullopt;
        try {
            return readSideFile(store_, name, sizeLimit);
        } catch (const LessonError& error) {
            add(FindingKind::MissingFile, "file " + inQuotes(name) + " cannot be read: " + error.what());
            return std::nullopt;
        }
    }

    // The question file as the team quiz reads it, and the pictures of both
    // series of its growing trees.
    void checkQuestionFile(const std::string& name) {
        if (const auto lines = sideFileLines(name))
            for (const std::string& fault : readQuestionFile(*lines, name).faults) add(FindingKind::BadSideFile, fault);
        for (int series = 0; series <= 1; ++series)
            for (int score = 0; score <= kWinningScore; ++score)
                checkStoreFile(treePicture(series, score), " (a growing tree of the team quiz)");
    }

    // The tree file as the tree quiz reads it, and every variant's picture of each tree.
    void checkTreeFile(const std::string& name) {
        const auto lines = sideFileLines(name);
        if (!lines) return;
        const TreeFile file = readTreeFile(*lines, name);
        for (const std::string& fault : file.faults) add(FindingKind::BadSideFile, fault);
        for (const int number : file.linesWithoutField) {
            const std::string& text = (*lines)[static_cast<size_t>(number - 1)];
            if (text.find_first_not_of(" \t") == std::string::npos) continue;  // a blank line names nothing anyway
            add(FindingKind::BadSideFile, "line " + std::to_string(number) + " of the tree file " + inQuotes(name) +
                                                    " has no \":\" before a picture name and is no tree: " + inQuotes(text));
        }
        for (const Tree& tree : file.trees)
            for (int variant = 1; variant <= kTreeVariants; ++variant)
                checkStoreFile(treeVariantPicture(tree, variant),
                               " (tree " + inQuotes(tree.name) + " of " + inQuotes(name) + ")");
    }

    // --- command strings ----------------------------------------------------

    bool pageExists(const std::string& name) const { return document_.pageNumberOf(name) >= 1; }

    // A text the object lookup searches for, on the line's page or on a page
    // that lays this one over itself.
    bool onPage(const std::string& searchText) const {
        if (document_.findLine(searchText, "", page_) >= 0) return true;
        for (int host : hosts_[static_cast<size_t>(page_)])
            if (document_.findLine(searchText, "", host) >= 0) return true;
        return false;
    }

    bool resolves(CommandArguments names, const std::string& name) const {
        switch (names) {
        case CommandArguments::Page: return pageExists(name);
        case CommandArguments::Object:
        case CommandArguments::Objects: return onPage("name=\"" + name + "\"");
        case CommandArguments::Name1Value: return onPage("name1=\"" + name + "\"");
        case CommandArguments::PictureFile: return !fileProblem(storeName(name), name);
        case CommandArguments::LessonFile: return !fileProblem(name, name);
        case CommandArguments::Address:
        case CommandArguments::None: return true;
        }
        return false;
    }

    void reportUnresolved(CommandArguments names, const std::string& name) {
        switch (names) {
        case CommandArguments::Page: add(FindingKind::MissingPage, "no page " + inQuotes(name)); break;
        case CommandArguments::Object:
        case CommandArguments::Objects: add(FindingKind::MissingObject, "no object " + inQuotes(name) + " on this page"); break;
        case CommandArguments::Name1Value:
            add(FindingKind::MissingObject, "no object with name1 " + inQuotes(name) + " on this page");
            break;
        case CommandArguments::PictureFile: checkStoreFile(name); break;
        case CommandArguments::LessonFile: checkFolderFile(name); break;
        case CommandArguments::Address:
        case CommandArguments::None: break;
        }
    }

    // The item at first names something only when joined with the items
    // after it: the last of them, or nothing.
    std::optional<size_t> cutEnd(CommandArguments names, const std::vector<std::string>& items, size_t first) const {
        for (size_t last = first + 1; last < items.size(); ++last)
            if (resolves(names, joinItems(items, first, last))) return last;
        return std::nullopt;
    }

    void reportCut(CommandArguments names, const std::vector<std::string>& items, size_t first, size_t last) {
        std::string readAs = inQuotes(items[first]);
        // A list reads every piece as a name of its own; the others ignore what follows.
        if (names == CommandArguments::Objects)
            for (size_t k = first + 1; k <= last; ++k) readAs += ", " + inQuotes(items[k]);
        add(FindingKind::CutArgument, std::string("argument cut by \"-\": ") + thingNamed(names) + " " +
                                          inQuotes(joinItems(items, first, last)) + " is read as " + readAs);
    }

    void checkCommand(const std::string& command) {
        const std::vector<std::string> items = splitText("-", command);
        const std::string& word = items[0];
        if (word.empty()) return;
        const CommandWord* entry = findCommand(word);
        if (entry == nullptr) {
            std::string what = "unknown command " + inQuotes(word);
            const std::string lowered = win1250::lower(word);
            for (const CommandWord& known : commandTable())
                if (win1250::lower(known.word) == lowered) {
                    what += " (the command is \"" + std::string(known.word) + "\")";
                    break;
                }
            add(FindingKind::UnknownCommand, std::move(what));
            return;
        }
        if (entry->run == nullptr) {
            add(FindingKind::UnbuiltCommand, "command " + inQuotes(word) + " does nothing in this version of the player");
            return;
        }
        checkCommandNeeds(word);
        checkGameSize(word, items);
        const CommandArguments names = entry->arguments;
        if (names == CommandArguments::None) return;
        if (items.size() < 2) {
            if (entry->needsArgument)
                add(FindingKind::MissingArgument, "command " + inQuotes(word) + " names no " + thingNamed(names));
            return;
        }
        if (names == CommandArguments::Address) {
            // The address ends at the first hyphen; the rest is ignored.
            if (items.size() > 2) reportCut(names, items, 1, items.size() - 1);
            return;
        }
        const size_t lastName = names == CommandArguments::Objects ? items.size() - 1 : 1;
        for (size_t k = 1; k <= lastName; ++k) {
            if (resolves(names, items[k])) continue;
            if (const auto last = cutEnd(names, items, k)) {
                reportCut(names, items, k, *last);
                k = *last;
            } else {
                reportUnresolved(names, items[k]);
            }
        }
    }

    // --- what the exercises and games read ---------------------------------

    // The line's number attributes that the player converts where it plays
    // the line, and the relation lists it reads item by item.
    void checkExerciseLine(const std::string& tag) {
        const std::string stopsBuild = "the page stops building at this line";
        if (tag == "<zastupcepatra") {
            checkNumber("druh", stopsBuild);
            checkNumber("vrstva", stopsBuild);
        }
        const bool slotSolution = tag == "<zastupcepresun" && runsOnPage("spravneluz2");
        if ((slotSolution || value("name2") == "luzn2") && listsSlotOfPage())
            checkNumber("name1", "the slot exercise stops with an error when it puts this picture in a slot");
        if (value("onup") == "vyhodnothorni")
            checkNumber("name1", "the column exercise stops with an error at every drop of this picture");
        const bool snapped = value("onup") == "vyhodnotstredni" && document_.findLine("name=\"odp", "", page_) >= 0;
        const bool laidOut = isRelationPicture() && (runsOnPage("resenistredni") || runsOnPage("resenistredni2"));
        if (snapped || laidOut)
            checkNumber("stredni", "the relation grid stops with an error when it puts this picture in a slot");
        if (isRelationList()) checkRelationItems();
        if (tag == "<kvizstromy")
            for (int slot = 1; slot <= kTreeSlots; ++slot) {
                needBuiltBefore("strom" + std::to_string(slot), true, "the tree quiz shows no tree in it");
                needBuiltBefore("odpoved" + std::to_string(slot), false, "the tree quiz writes no name in it");
            }
        if (tag == "<spojovani")
            for (const char* attribute : {"namearea1", "namearea0"})
                needBuiltBefore(value(attribute), true, "the pairs game takes no input", attribute);
    }

    void checkNumber(const char* attribute, const std::string& consequence) {
        const std::string text = value(attribute);
        if (!parseInteger(text))
            add(FindingKind::UnreadableValue,
                std::string(attribute) + "=" + inQuotes(text) + " is not a number: " + consequence);
    }

    // Whether a command string of this page, or of a page laid over it,
    // runs the command word.
    bool runsOnPage(const std::string& word) const {
        if (words_[static_cast<size_t>(page_)].contains(word)) return true;
        for (size_t overlay = 1; overlay < hosts_.size(); ++overlay)
            if (hosts_[overlay].contains(page_) && words_[overlay].contains(word)) return true;
        return false;
    }

    // The line's "spravne" accepts an answer slot that the page has.
    bool listsSlotOfPage() const {
        const NumberList accepted = document_.attributeNumbers(line_, "spravne");
        for (int k = 0; k < accepted.count; ++k)
            if (document_.findLine("name=\"odp" + std::to_string(accepted[k]) + "\"", "", page_) >= 0) return true;
        return false;
    }

    // The line is the page's first named "NAME" (as the player looks it up).
    bool isFirstNamed(const std::string& name) const {
        return document_.findLine("name=\"" + name + "\"", "", page_) == line_;
    }

    // The line is one of the grid's pictures zd1 ... zd25.
    bool isRelationPicture() const {
        const std::string name = win1250::lower(value("name"));
        if (!name.starts_with("zd")) return false;
        const std::optional<int> number = parseInteger(std::string_view(name).substr(2));
        return number && *number >= 1 && *number <= kGridSlots && name == "zd" + std::to_string(*number) &&
               isFirstNamed(name);
    }

    bool isRelationList() const {
        const std::string name = win1250::lower(value("name"));
        return (name == "vztahyzelene" || name == "vztahyzlute" || name == "vztahyhnede") && isFirstNamed(name);
    }

    // Every bracketed pair of numbers that the grid does not read as a
    // relation item: another dash, blanks, leading zeros.
    void checkRelationItems() {
        const std::string list = value("vztahy");
        constexpr std::string_view kItemLetters = "0123456789+- \x96\x97";
        for (size_t open = list.find('['); open != std::string::npos; open = list.find('[', open + 1)) {
            const size_t close = list.find_first_not_of(kItemLetters, open + 1);
            if (close == std::string::npos || list[close] != ']') continue;
            const std::string item = list.substr(open, close - open + 1);
            const bool pairLike = item.find_first_of("0123456789") != std::string::npos &&
                                  item.find_first_of("-\x96\x97", 2) != std::string::npos;
            if (pairLike && RelationList::parse(item).pairs().empty())
                add(FindingKind::UnreadableValue, "relation item " + inQuotes(item) +
                                                      " lists no pair: an item is \"[\", a number, the en dash "
                                                      "\"\xE2\x80\x93\", a number and \"]\", as in \"[1\xE2\x80\x93" "2]\"");
        }
    }

    bool buildsKind(int line, bool picture) const {
        const TagRow* row = tags_.find(document_.tagOf(line));
        if (row == nullptr || row->build == nullptr) return false;
        if (!picture) return row->source == SourceKind::TextIfGiven;
        return row->source == SourceKind::Picture || row->source == SourceKind::PhotoList ||
               row->source == SourceKind::OldPhotoList;
    }

    // A game set up at this line finds the page's objects built so far:
    // the object named so must stand above the line, as a picture or text.
    void needBuiltBefore(const std::string& name, bool picture, const std::string& consequence,
                         const std::string& attribute = {}) {
        const std::string kind = picture ? "picture" : "text";
        const int line = document_.findLine("name=\"" + name + "\"", "", page_);
        std::string problem;
        if (line < 0) problem = "no " + kind + " " + inQuotes(name) + " on this page";
        else if (!buildsKind(line, picture)) problem = inQuotes(name) + " is no " + kind;
        else if (line > line_) problem = kind + " " + inQuotes(name) + " stands below this line and is not built yet";
        else return;
        if (!attribute.empty()) problem = attribute + "=" + inQuotes(name) + ": " + problem;
        add(FindingKind::MissingGameObject, problem + ": " + consequence);
    }

    // The first picture named so where the command looks for it.
    void needPicture(const std::string& name, const std::string& consequence) {
        const std::string text = "name=\"" + name + "\"";
        const std::set<int>& hosts = hosts_[static_cast<size_t>(page_)];
        int line = document_.findLine(text, "", page_);
        for (auto host = hosts.begin(); line < 0 && host != hosts.end(); ++host) line = document_.findLine(text, "", *host);
        if (line < 0) add(FindingKind::MissingGameObject, "no picture " + inQuotes(name) + " on this page: " + consequence);
        else if (!buildsKind(line, true))
            add(FindingKind::MissingGameObject, inQuotes(name) + " is no picture: " + consequence);
    }

    // What a command word reads beside its arguments.
    void checkCommandNeeds(const std::string& word) {
        if (word == "vyhodnotles2" || word == "spravneles2") {
            if (checkStoreFile(kTwoViewIcon, " (the icon of a picture placed right in the two views)"))
                checkPicture(kTwoViewIcon);
        }
        if (word == "resenistredni2")
            if (const auto problem = fileProblem(kRelationSearchLog, kRelationSearchLog))
                add(FindingKind::MissingFile, *problem + ": the search stops with an error when it first logs a score");
        const std::string command = inQuotes(word);
        if (word == "vyhodnotpangea" || word == "vyhodnotkras")
            needPicture("resenigif", command + " finds no label right");
        if (word == "vyhodnotpangea" || word == "vyhodnotpangea2")
            needPicture("nazvy", command + " paints no name of a found label");
    }

    // The picture of a right connection s to e is the page's first named
    // "prop" s e: a name that a second connection spells too is drawn for both.
    void checkPairPictureNames(const CoordinateFile& file) {
        std::map<int, std::set<std::pair<int, int>>> connections;  // picture line -> the connections it is drawn for
        for (size_t end = 1; end <= file.points.size(); ++end)
            for (const int start : file.points[end - 1].partners) {
                const int line = document_.findLine("name=\"prop" + std::to_string(start) + std::to_string(end) + "\"",
                                                    "", page_);
                if (line > 0) connections[line].insert({start, static_cast<int>(end)});
            }
        for (const auto& [line, pairs] : connections) {
            if (pairs.size() < 2) continue;
            std::string readings;
            size_t k = 0;
            for (const auto& [start, end] : pairs) {
                readings += k == 0 ? "" : k + 1 == pairs.size() ? " and " : ", ";
                readings += std::to_string(start) + " to " + std::to_string(end);
                ++k;
            }
            addAt(line, FindingKind::AmbiguousName,
                  "picture name " + inQuotes(document_.attributeValue(line, "name")) + " reads as the connections " +
                      readings + ": it is drawn for each of them");
        }
    }

    const LessonDocument& document_;
    MediaStore& store_;
    TagTable tags_;  // filled as the player's
    const std::vector<std::string>& fileLines_;
    std::vector<int> pageOf_;                             // per line its page number, 0 outside any page
    std::vector<std::set<int>> hosts_;                    // per page the pages that lay it over themselves
    std::vector<std::set<std::string>> words_;            // per page the command words its lines run
    std::unordered_map<std::string, size_t> cutLines_;    // the text a value was cut to -> its file line
    std::map<std::string, std::string> pictureRefusals_;  // picture name -> the decoder's refusal, empty when none
    int utf8Line_ = -1;                                   // where the text saved as UTF-8 shows first
    std::string utf8Warning_;
    std::vector<Finding> findings_;
    int line_ = 0;
    int page_ = 0;
};

}  // namespace

std::vector<std::string> definitionFileLines(MediaStore& store) { return readDefinitionFile(store); }

std::vector<Finding> checkLesson(const LessonDocument& document, MediaStore& store, const std::vector<std::string>& fileLines) {
    return Checker(document, store, fileLines).run();
}

}  // namespace zk::tool
