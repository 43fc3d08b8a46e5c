#include "document/lesson_document.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/media_store.h"
#include "document/scrambling.h"
#include "document/windows1250.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>

namespace zk {

LineAttributes parseLine(std::string_view original, std::string_view lowered) {
    // O is the line, D its lower-cased form followed by one "*" that keeps it
    // from running empty (read through charAt, the "*" is never copied); both
    // lose their first characters together, so one offset serves both.
    // Positions below are counted from 1, as in the file format's description;
    // len is the length of what is left of O.
    const std::string_view d = lowered;
    const std::string_view o = original;
    size_t at = 0;
    const auto len = [&] { return o.size() - at; };
    const auto charAt = [&](size_t k) { return k < d.size() ? d[k] : '*'; };

    LineAttributes list{std::string()};
    while (charAt(at) == ' ') ++at;
    if (charAt(at) != '<') return list;

    const size_t space = d.find(' ', at);
    size_t a = space == std::string::npos ? len() : space - at + 1;
    if (a >= 2 && charAt(at + a - 2) == '>') --a;
    list[0] = d.substr(at, a > 0 ? a - 1 : 0);
    at += a;

    // Room for every attribute the line can have, so the list grows once.
    size_t most = 0;
    for (size_t k = d.find("=\"", at); k != std::string::npos; k = d.find("=\"", k + 2)) ++most;
    list.reserve(1 + most);

    for (size_t equals = d.find("=\"", at); equals != std::string::npos; equals = d.find("=\"", at)) {
        while (charAt(at) == ' ') ++at;
        const size_t p = equals - at + 1;
        const std::string_view name = d.substr(at, p);  // the name and its "="
        at += p + 1;
        const size_t quote = d.find('"', at);
        const size_t q = quote == std::string::npos ? len() : quote - at + 1;
        const std::string_view value = q > 0 ? o.substr(at, q - 1) : std::string_view();
        std::string entry;
        entry.reserve(name.size() + value.size());
        entry.append(name).append(value);
        at += q;
        list.push_back(std::move(entry));
    }
    return list;
}

std::vector<std::string> readDefinitionFile(MediaStore& store, std::string_view fileName) {
    // The old reader took a file of any size and any number of lines, and
    // ran out of memory on a large one; the bounds of the lesson's text
    // hold for the file itself.
    store.loadMedia(fileName, LessonDocument::kMaxTextBytes);
    std::optional<std::vector<std::string>> lines = splitLinesUpTo(
        std::string_view(store.mediaStream.constData(), static_cast<size_t>(store.mediaStream.size())),
        LessonDocument::kMaxLines);
    if (!lines)
        throw LessonError(Message::text("The file \"%1\" has more than %2 lines.",
                                        {win1250::toUtf8(fileName), std::to_string(LessonDocument::kMaxLines)}));
    if (!lines->empty() && lines->front().starts_with(kLineScrambleMark))
        for (std::string& line : *lines) line = descrambleLine(line);
    return std::move(*lines);
}

LessonDocument::LessonDocument(MediaStore& store, MessageSink& messages, std::string_view fileName) {
    pageNames.emplace_back();
    std::vector<std::string> fileLines = readDefinitionFile(store, fileName);
    sideSetting = "vpravo";
    for (std::string& line : fileLines)
        if (const size_t comment = line.find("//"); comment != std::string::npos) line.resize(comment);
    readPages(std::move(fileLines), messages);
}

void LessonDocument::readPages(std::vector<std::string> fileLines, MessageSink& messages) {
    // The lines still to be read: the file's lines from nextFileLine on, and
    // before them the lines of included pages, the next one last. An included
    // page's lines are pushed so that they come next in reverse order, the
    // page's last inner line first, as inserting each of them right after the
    // include line does; no line already read ever moves.
    struct Pending {
        std::string text;
        int inclusion;  // the inclusion that copied the line
    };
    // Which page an inclusion copied and which inclusion the include line came
    // from: a page that would be copied into its own copy is skipped, where
    // the old reader looped without end.
    struct Inclusion {
        int page;
        int parent;
    };
    std::vector<Pending> included;
    size_t nextFileLine = 0;
    std::vector<Inclusion> inclusions;
    std::set<int> reportedSelfInclusions;
    int pagesSeen = 0;

    size_t fileBytes = 0;
    for (const std::string& line : fileLines) fileBytes += line.size() + 1;
    lines.reserve(fileLines.size());
    attributes_.reserve(fileLines.size());
    lineStarts_.reserve(fileLines.size() + 1);
    lowerText_.reserve(fileBytes);
    size_t plannedBytes = fileBytes;  // the text once every inclusion so far is done
    bool reportedOverflow = false;
    while (!included.empty() || nextFileLine < fileLines.size()) {
        std::string text;
        int inclusion = -1;
        if (!included.empty()) {
            text = std::move(included.back().text);
            inclusion = included.back().inclusion;
            included.pop_back();
        } else {
            text = std::move(fileLines[nextFileLine++]);
        }
        const int i = lineCount();
        // Lower-cased where it is kept, with no copy of its own.
        const size_t start = lowerText_.size();
        lowerText_.append(text).push_back('\n');
        win1250::lowerInPlace(lowerText_.data() + start, text.size());
        const std::string_view lower = std::string_view(lowerText_).substr(start, text.size());
        attributes_.push_back(parseLine(text, lower));
        lines.push_back(std::move(text));
        lineStarts_.push_back(start);
        // The tags below all start with "<".
        if (lower.find('<') == std::string::npos) continue;

        if (lower.find("<vlozstranu") != std::string::npos) {
            const int h = pageNumberOf(attributeValue(i, "pagename"));
            if (h >= 1) {
                bool circular = false;
                for (int at = inclusion; at >= 0 && !circular; at = inclusions[static_cast<size_t>(at)].parent)
                    circular = inclusions[static_cast<size_t>(at)].page == h;
                const PageRange range = pageTable_[static_cast<size_t>(h)];
                if (circular) {
                    if (reportedSelfInclusions.insert(h).second)
                        messages.showMessage(Message::text("The page \"%1\" includes itself; that inclusion is skipped.",
                                                           {win1250::toUtf8(pageNames[static_cast<size_t>(h)])}));
                } else if (range.last - range.first > 1) {
                    const size_t count = static_cast<size_t>(range.last - range.first - 1);
                    const size_t pending = included.size() + (fileLines.size() - nextFileLine);
                    // The copied lines' bytes with their line ends, as the page's first pass stored them.
                    const size_t bytes = lineStarts_[static_cast<size_t>(range.last)] -
                                         lineStarts_[static_cast<size_t>(range.first) + 1];
                    // An inclusion past the bounds is skipped, said once, and
                    // the rest of the lesson is read (the old reader gave up
                    // the whole lesson, or ran out of memory).
                    if (lines.size() + pending + count > kMaxLines || plannedBytes + bytes > kMaxTextBytes) {
                        if (!reportedOverflow)
                            messages.showMessage(
                                Message::text("The definition file would grow past %1 lines or %2 bytes through page "
                                              "inclusion; the inclusions past them are skipped.",
                                              {std::to_string(kMaxLines), std::to_string(kMaxTextBytes)}));
                        reportedOverflow = true;
                    } else {
                        plannedBytes += bytes;
                        inclusions.push_back({h, inclusion});
                        const int copy = static_cast<int>(inclusions.size()) - 1;
                        for (int k = range.first + 1; k < range.last; ++k)
                            included.push_back({lines[static_cast<size_t>(k)], copy});
                    }
                }
            }
        }
        if (lower.find("<page") != std::string::npos) {
            ++pagesSeen;
            // Pages past the table's end are not entered: the old reader wrote past it.
            if (pagesSeen <= kMaxPages) {
                pageTable_[static_cast<size_t>(pagesSeen)] = {i, i};
                std::string name = win1250::lower(attributeValue(i, "pagename"));
                pageNumbers_.try_emplace(name, pagesSeen);
                pageNames.push_back(std::move(name));
                pageCount_ = pagesSeen;
            }
        }
        if (lower.find("</page") != std::string::npos && pagesSeen >= 1 && pagesSeen <= kMaxPages)
            pageTable_[static_cast<size_t>(pagesSeen)].last = i;
    }
    lineStarts_.push_back(lowerText_.size());
    // Zeroed by the system as the records are first written: the records of a
    // large lesson's lines that no page ever builds cost no memory.
    records_.reset(static_cast<LineObjectRecord*>(std::calloc(lines.size() + 1, sizeof(LineObjectRecord))));
    if (!records_) throw std::bad_alloc();
    // Once, with the count: the old reader showed it for every page line
    // from the thousandth on, thousands of boxes before the lesson starts.
    if (pagesSeen >= kMaxPages)
        messages.showMessage("Překročen max. počet stran !! (" + std::to_string(pagesSeen) + ")");
}

const PageRange* LessonDocument::page(int pageNumber) const {
    if (pageNumber < 1 || pageNumber > pageCount_) return nullptr;
    return &pageTable_[static_cast<size_t>(pageNumber)];
}

int LessonDocument::pageNumberOf(std::string_view pageName) const {
    // An empty name names no page, not the first page without a name.
    if (pageName.empty()) return -1;
    const auto found = pageNumbers_.find(win1250::lower(pageName));
    return found == pageNumbers_.end() ? -1 : found->second;
}

std::string LessonDocument::attributeValue(int lineIndex, std::string_view name) const {
    if (lineIndex < 0 || lineIndex >= lineCount()) return {};
    const std::string wanted = win1250::lower(name);
    const LineAttributes& list = attributes_[static_cast<size_t>(lineIndex)];
    for (size_t k = 1; k < list.size(); ++k) {
        const std::string& entry = list[k];
        const size_t equals = entry.find('=');
        if (equals != std::string::npos && std::string_view(entry).substr(0, equals) == wanted)
            return entry.substr(equals + 1);
    }
    return {};
}

void LessonDocument::requireLine(int lineIndex) const {
    if (lineIndex < 0 || lineIndex >= lineCount())
        throw LessonError(Message::text("The lesson has no line %1.", {std::to_string(lineIndex)}));
}

const LineAttributes& LessonDocument::attributesOf(int lineIndex) const {
    requireLine(lineIndex);
    return attributes_[static_cast<size_t>(lineIndex)];
}

void LessonDocument::setAttribute(int lineIndex, std::string_view name, std::string_view value) {
    requireLine(lineIndex);
    LineAttributes& list = attributes_[static_cast<size_t>(lineIndex)];
    std::string entry = win1250::lower(name);
    const size_t nameLength = entry.size();
    entry += '=';
    entry += value;
    for (size_t k = 1; k < list.size(); ++k)
        if (list[k].size() > nameLength && list[k][nameLength] == '=' && list[k].compare(0, nameLength, entry, 0, nameLength) == 0) {
            list[k] = std::move(entry);
            return;
        }
    list.push_back(std::move(entry));
}

LineObjectRecord& LessonDocument::record(int lineIndex) {
    requireLine(lineIndex);
    return records_[static_cast<size_t>(lineIndex)];
}

const LineObjectRecord& LessonDocument::record(int lineIndex) const {
    requireLine(lineIndex);
    return records_[static_cast<size_t>(lineIndex)];
}

std::string_view LessonDocument::lowerLine(int lineIndex) const {
    if (lineIndex < 0 || lineIndex >= lineCount()) return {};
    const size_t start = lineStarts_[static_cast<size_t>(lineIndex)];
    return std::string_view(lowerText_).substr(start, lineStarts_[static_cast<size_t>(lineIndex) + 1] - 1 - start);
}

int LessonDocument::findLine(std::string_view text, std::string_view pageName, int pageNumber) const {
    return findLineFrom(text, pageName, pageNumber, 0);
}

int LessonDocument::findLineFrom(std::string_view text, std::string_view pageName, int pageNumber, int startLine) const {
    if (pageNumber < 1) pageNumber = pageNumberOf(pageName);
    const PageRange* range = page(pageNumber);
    // No line holds a line end, so a text with one is never found; without
    // one, no match can run from one line into the next.
    if (range == nullptr || text.empty() || text.find('\n') != std::string_view::npos) return -1;
    const int first = std::min(startLine > 0 ? startLine : range->first, lineCount());
    const int last = std::min(range->last, lineCount() - 1);
    if (first > last) return -1;
    const std::string wanted = win1250::lower(text);
    const char* begin = lowerText_.data() + lineStarts_[static_cast<size_t>(first)];
    const char* end = lowerText_.data() + lineStarts_[static_cast<size_t>(last) + 1];
    const void* hit = memmem(begin, static_cast<size_t>(end - begin), wanted.data(), wanted.size());
    if (hit == nullptr) return -1;
    const size_t offset = static_cast<size_t>(static_cast<const char*>(hit) - lowerText_.data());
    return static_cast<int>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - lineStarts_.begin()) - 1;
}

}  // namespace zk
