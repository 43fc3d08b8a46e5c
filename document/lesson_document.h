#pragma once

#include "document/line_record.h"
#include "document/message_sink.h"
#include "document/text_helpers.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk {

class MediaStore;

// Entry 0 the lower-case tag word with its "<" (empty for a line that is not
// markup), then "name=value" per attribute, the name lower-cased.
using LineAttributes = std::vector<std::string>;

struct PageRange {
    int first = 0;
    int last = 0;
};

// The lesson document: the definition file's lines after descrambling,
// comment removal and page inclusion, their parsed attributes and records,
// and the page table. All text is Windows-1250 bytes.
class LessonDocument {
public:
    static constexpr const char* kDefinitionFile = "media\\defin1.htm";
    static constexpr int kMaxPages = 1000;
    // Inclusion that would grow the document past this many lines is refused
    // (a page that includes pages that include it again without end).
    static constexpr size_t kMaxLines = 1'000'000;
    // Nor past this many bytes of text (a long line included many times):
    // the document keeps each byte about three times.
    static constexpr size_t kMaxTextBytes = 32 * 1024 * 1024;

    // Create: reads fileName through the store. Throws LessonError when the
    // file cannot be read.
    LessonDocument(MediaStore& store, MessageSink& messages, std::string_view fileName = kDefinitionFile);

    std::vector<std::string> lines;
    std::string sideSetting = "vpravo";
    std::vector<std::string> pageNames;  // entry k names page k; entry 0 is empty
    int currentPage = 0;

    int lineCount() const { return static_cast<int>(lines.size()); }
    // Pages in the table, numbered 1 to pageCount().
    int pageCount() const { return pageCount_; }
    // The page's lines, or nullptr for a page number with no entry.
    const PageRange* page(int pageNumber) const;
    // Number of the first page of that name (letter case ignored), or -1.
    int pageNumberOf(std::string_view pageName) const;

    // A line's attributes and its tag (entry 0). Throws LessonError for a
    // line the document does not have.
    const LineAttributes& attributesOf(int lineIndex) const;
    const std::string& tagOf(int lineIndex) const { return attributesOf(lineIndex).front(); }
    std::string attributeValue(int lineIndex, std::string_view name) const;
    // The one way a line's attribute changes while the lesson runs (an
    // exercise rewriting what a click does): the value replaces the
    // attribute's first entry, or is added as a new last entry. The line's
    // text, and so what findLine finds, stays as read.
    void setAttribute(int lineIndex, std::string_view name, std::string_view value);

    // The line's record, kept across page visits. Throws LessonError for a
    // line the document does not have.
    LineObjectRecord& record(int lineIndex);
    const LineObjectRecord& record(int lineIndex) const;
    // The exercises' state of the line (a slot's occupant, a picture's slot or "solved").
    int& stateValue(int lineIndex) { return record(lineIndex)[slot::kStateValue]; }

    int findLine(std::string_view text, std::string_view pageName, int pageNumber) const;
    int findLineFrom(std::string_view text, std::string_view pageName, int pageNumber, int startLine) const;
    NumberList parseNumberList(std::string_view text) const { return zk::parseNumberList(text, sideSetting); }
    // The line's attribute read as a number list.
    NumberList attributeNumbers(int lineIndex, std::string_view name) const {
        return parseNumberList(attributeValue(lineIndex, name));
    }

    // The lower-cased text of a line, as the searches see it.
    std::string_view lowerLine(int lineIndex) const;

private:
    void requireLine(int lineIndex) const;
    void readPages(std::vector<std::string> fileLines, MessageSink& messages);

    std::vector<LineAttributes> attributes_;
    struct FreeMemory {
        void operator()(void* memory) const { std::free(memory); }
    };
    std::unique_ptr<LineObjectRecord[], FreeMemory> records_;  // one per line, zeroed
    std::array<PageRange, kMaxPages + 1> pageTable_{};  // entry 0 unused
    int pageCount_ = 0;
    std::unordered_map<std::string, int> pageNumbers_;  // lower-case name -> first page
    // Every line lower-cased once, one after the other, each ended by LF, so
    // that a search scans one block of memory.
    std::string lowerText_;
    std::vector<size_t> lineStarts_;  // one per line, and one past the end
};

// The definition file's lines, read through the store, their line
// scrambling undone (comments stay). Throws LessonError when the file cannot
// be read or holds more than LessonDocument::kMaxTextBytes bytes or
// kMaxLines lines, which is found before it is read or split whole.
std::vector<std::string> readDefinitionFile(MediaStore& store,
                                            std::string_view fileName = LessonDocument::kDefinitionFile);

// The parse of one line (ParseLine), from the line and its lower-cased form.
LineAttributes parseLine(std::string_view line, std::string_view lowerLine);

}  // namespace zk
