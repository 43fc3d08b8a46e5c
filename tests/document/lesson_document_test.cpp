#include "document/lesson_document.h"

#include "document/lesson_error.h"
#include "document/media_store.h"
#include "document/scrambling.h"
#include "tests/support/temp_lesson.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace zk {
namespace {

using test::RecordedMessages;
using test::TempLesson;

// A lesson folder with one definition file, read as the player reads it.
struct Document {
    // The definition must be on disk before read(), because constructing the LessonDocument is
    // what reads it.
    explicit Document(const std::string& definition) {
        lesson.writeDefinition(definition);
        read();
    }
    // Leaves document null and no definition written, so that a test can call read() itself and
    // catch what it throws. The * and -> operators may be used only after read() has succeeded.
    Document() = default;
    void read() { document = std::make_unique<LessonDocument>(store, messages); }

    // Members are built in the order they are declared: folder needs lesson's root, and store
    // needs folder and messages. Moving one above what it depends on would hand over an object not
    // yet built.
    TempLesson lesson;
    LessonFolder folder{lesson.root()};
    RecordedMessages messages;
    MediaStore store{folder, messages};
    std::unique_ptr<LessonDocument> document;
    LessonDocument& operator*() { return *document; }
    LessonDocument* operator->() { return document.get(); }
};

// Copies the lines from first to last, both included, so the page's opening and closing lines are
// in the result. The page must exist: page() gives null for a number outside the table, and it is
// dereferenced here unchecked.
std::vector<std::string> pageLines(const LessonDocument& doc, int page) {
    std::vector<std::string> result;
    for (int i = doc.page(page)->first; i <= doc.page(page)->last; ++i) result.push_back(doc.lines[static_cast<size_t>(i)]);
    return result;
}

TEST(LessonDocument, PagesAndTheirLines) {
    Document doc(
        "<page pagename=\"Uvod\" src=\"a.bmp\">\r\n"
        "<img name=\"strom\">\r\n"
        "</page>\r\n"
        "text between pages\r\n"
        "<page pagename=\"les\">\r\n"
        "</page>\r\n");
    // A wrong count has to end the test here, since the checks below dereference page(1) and
    // page(2), which would be null for missing pages.
    ASSERT_EQ(doc->pageCount(), 2);
    EXPECT_EQ(doc->lineCount(), 6);
    EXPECT_EQ(doc->page(1)->first, 0);
    EXPECT_EQ(doc->page(1)->last, 2);
    EXPECT_EQ(doc->page(2)->first, 4);
    EXPECT_EQ(doc->page(2)->last, 5);
    // Entry 0 is an empty filler, so a page number is its own index into the names. They are held
    // in small letters.
    EXPECT_EQ(doc->pageNames, (std::vector<std::string>{"", "uvod", "les"}));
    EXPECT_EQ(doc->pageNumberOf("UVOD"), 1);  // page names ignore letter case
    EXPECT_EQ(doc->pageNumberOf("nic"), -1);
    EXPECT_EQ(doc->page(3), nullptr);
    EXPECT_EQ(doc->page(0), nullptr);
    // The definition says nothing about a side, so this is the value a document starts with.
    EXPECT_EQ(doc->sideSetting, "vpravo");
    // Pages count from 1, so 0 means that reading alone makes no page current.
    EXPECT_EQ(doc->currentPage, 0);
    EXPECT_NO_THROW(doc->record(5));  // a record for every line
    EXPECT_THROW(doc->record(6), LessonError);
    EXPECT_EQ(doc->record(1)[1], 0);
    EXPECT_EQ(doc->attributeValue(0, "SRC"), "a.bmp");
    EXPECT_EQ(doc->attributeValue(0, "nic"), "");
    // A line past the end gives an empty value here, whereas record() throws for one.
    EXPECT_EQ(doc->attributeValue(99, "src"), "");
}

// The name is matched without regard to letter case and the first match is replaced where it
// stands; with no match, a new entry goes to the end. Only the attribute list changes, so a later
// findLine() still searches the old text.
TEST(LessonDocument, SetAttributeReplacesTheFirstEntryOrAddsOne) {
    Document doc(
        "<page pagename=\"a\">\r\n"
        "<img name=\"x\" onclick=\"ns-b\" onclick=\"ns-c\" ondown=\"d\">\r\n"
        "</page>\r\n");
    doc->setAttribute(1, "ONCLICK", "panelon-Foto");
    doc->setAttribute(1, "onup", "abiotoff");
    EXPECT_EQ(doc->attributesOf(1), (LineAttributes{"<img", "name=x", "onclick=panelon-Foto", "onclick=ns-c",
                                                     "ondown=d", "onup=abiotoff"}));
    EXPECT_EQ(doc->attributeValue(1, "onclick"), "panelon-Foto");
    EXPECT_EQ(doc->findLine("panelon", "a", 0), -1) << "the line's text stays as read";
    doc->setAttribute(1, "on", "x");  // a name that is the start of another is a name of its own
    EXPECT_EQ(doc->attributeValue(1, "on"), "x");
    EXPECT_EQ(doc->attributeValue(1, "onup"), "abiotoff");
    EXPECT_THROW(doc->setAttribute(3, "onclick", "x"), LessonError);
}

// The cut ignores quotes, so the address loses everything from its two slashes on, including the
// closing quote and the name attribute after it. The unclosed value is then "spusti-http:", and
// dropping its last character leaves "spusti-http".
TEST(LessonDocument, CommentsCutLinesEvenInsideValues) {
    Document doc(
        "<page pagename=\"a\">\n"
        "<spusti prikaz=\"spusti-http://www.example.cz\" name=\"web\">\n"
        "<img src=\"a.bmp\"> // a picture\n"
        "</page>\n");
    EXPECT_EQ(doc->lines[1], "<spusti prikaz=\"spusti-http:");
    EXPECT_EQ(doc->attributeValue(1, "prikaz"), "spusti-http");  // to the end of the cut line less its last character
    EXPECT_EQ(doc->attributeValue(1, "name"), "");
    // Only the comment goes; the blank in front of it stays part of the line.
    EXPECT_EQ(doc->lines[2], "<img src=\"a.bmp\"> ");
}

// Searching for the mark from the end of the line would leave "// one" in the first case and the
// whole address in the second.
TEST(LessonDocument, ALineIsCutAtItsFirstCommentMarkOfSeveral) {
    Document doc(
        "<page pagename=\"a\">\n"
        "<img src=\"a.bmp\" name=\"x\"> // one // two\n"
        "<spusti prikaz=\"spusti-http://a.cz//b\" name=\"y\"> // web\n"
        "</page>\n");
    EXPECT_EQ(doc->lines[1], "<img src=\"a.bmp\" name=\"x\"> ");
    EXPECT_EQ(doc->attributeValue(1, "name"), "x");
    EXPECT_EQ(doc->lines[2], "<spusti prikaz=\"spusti-http:");
}

TEST(LessonDocument, OfTwoEqualAttributesTheFirstIsRead) {
    Document doc(
        "<page pagename=\"a\">\r\n"
        "<img src=\"prvni.bmp\" name=\"x\" SRC=\"druhy.bmp\" src=\"treti.bmp\">\r\n"
        "</page>\r\n");
    EXPECT_EQ(doc->attributeValue(1, "src"), "prvni.bmp");
    EXPECT_EQ(doc->attributeValue(1, "SRC"), "prvni.bmp");
    // Five entries: the tag itself, name, and three src, one of them written in capitals.
    EXPECT_EQ(doc->attributesOf(1).size(), 5u) << "both stay in the list";
}

// The result is as if each copied line were put directly below the include line, pushing the
// earlier copies down: A, then B above it, then C on top. The included page's opening and closing
// lines are not copied, and the include line itself stays.
TEST(LessonDocument, IncludedLinesStandInReverseOrderAndGetTheirOwnRecords) {
    Document doc(
        "<page pagename=\"spolecne\">\n"
        "A\nB\nC\n"
        "</page>\n"
        "<page pagename=\"jedna\">\n"
        "<vlozstranu pagename=\"Spolecne\">\n"
        "</page>\n"
        "<page pagename=\"dva\">\n"
        "<vlozstranu pagename=\"spolecne\">\n"
        "x\n"
        "</page>\n");
    ASSERT_EQ(doc->pageCount(), 3);
    EXPECT_EQ(pageLines(*doc, 2), (std::vector<std::string>{"<page pagename=\"jedna\">",
                                                           "<vlozstranu pagename=\"Spolecne\">", "C", "B", "A",
                                                           "</page>"}));
    EXPECT_EQ(pageLines(*doc, 3), (std::vector<std::string>{"<page pagename=\"dva\">",
                                                           "<vlozstranu pagename=\"spolecne\">", "C", "B", "A", "x",
                                                           "</page>"}));
    // Each copy is a line of its own, with its own record.
    const int inPageTwo = doc->findLine("b", "", 2);
    const int inPageThree = doc->findLine("b", "", 3);
    EXPECT_NE(inPageTwo, inPageThree);
    (*doc).record(inPageTwo)[14] = 5;
    EXPECT_EQ((*doc).record(inPageThree)[14], 0);
}

// Only a page that stands earlier can be copied. Page b comes after the include that names it and
// "nikde" is no page at all, so the seven written lines remain seven and page a still ends at 3.
TEST(LessonDocument, IncludesOfLaterOrUnknownPagesCopyNothing) {
    Document doc(
        "<page pagename=\"a\">\n"
        "<vlozstranu pagename=\"b\">\n"
        "<vlozstranu pagename=\"nikde\">\n"
        "</page>\n"
        "<page pagename=\"b\">\nB\n</page>\n");
    EXPECT_EQ(doc->lineCount(), 7);
    EXPECT_EQ(doc->page(1)->last, 3);
}

// Copied lines are themselves looked at for includes, so the three lines written for page c end up
// as seven.
TEST(LessonDocument, IncludesInsideIncludedLinesAreHonoured) {
    Document doc(
        "<page pagename=\"a\">\nA\n</page>\n"
        "<page pagename=\"b\">\n<vlozstranu pagename=\"a\">\nB\n</page>\n"
        "<page pagename=\"c\">\n<vlozstranu pagename=\"b\">\n</page>\n");
    // Page b holds its include line, a's copy and B; c gets them reversed, and
    // the copied include line then brings a's line once more.
    EXPECT_EQ(pageLines(*doc, 3), (std::vector<std::string>{"<page pagename=\"c\">", "<vlozstranu pagename=\"b\">",
                                                           "B", "A", "<vlozstranu pagename=\"a\">", "A", "</page>"}));
}

// Page b receives just two lines, which shows that page a was not lengthened by its own include.
// The message count covers the whole reading: one message, although the include of a ends up in
// both pages.
TEST(LessonDocument, APageThatIncludesItselfEndsWithAMessage) {
    Document doc(
        "<page pagename=\"a\">\n<vlozstranu pagename=\"a\">\nA\n</page>\n"
        "<page pagename=\"b\">\n<vlozstranu pagename=\"a\">\n</page>\n");
    // Page b gets a's inner lines once; the copy's own include of a is skipped.
    EXPECT_EQ(pageLines(*doc, 2), (std::vector<std::string>{"<page pagename=\"b\">", "<vlozstranu pagename=\"a\">",
                                                           "A", "<vlozstranu pagename=\"a\">", "</page>"}));
    ASSERT_EQ(doc.messages.shown.size(), 1u);
    EXPECT_NE(doc.messages.shown[0].find("includes itself"), std::string::npos);
}

// Doubling two lines thirty times would pass two billion, from a definition of only 124 lines.
// Without a bound, reading it would exhaust memory.
TEST(LessonDocument, InclusionThatGrowsWithoutBoundStopsAtItsBound) {
    // Each page includes the one before it twice: the document doubles per page.
    std::string definition = "<page pagename=\"p0\">\nx\nx\n</page>\n";
    for (int k = 1; k <= 30; ++k)
        definition += "<page pagename=\"p" + std::to_string(k) + "\">\n<vlozstranu pagename=\"p" + std::to_string(k - 1) +
                      "\">\n<vlozstranu pagename=\"p" + std::to_string(k - 1) + "\">\n</page>\n";
    // The inclusions past the bound are skipped, said once; the lesson is read.
    Document doc(definition);
    EXPECT_LE(static_cast<size_t>(doc->lineCount()), LessonDocument::kMaxLines);
    // The lower limit matters as much as the upper one: giving up all inclusion once the bound is
    // met would also pass the check above.
    EXPECT_GT(doc->lineCount(), 500'000) << "the inclusions within the bound are made";
    // Pages p0 to p30 are all there, so reading went on after inclusions began to be skipped.
    EXPECT_EQ(doc->pageCount(), 31);
    ASSERT_EQ(doc.messages.shown.size(), 1u);
    EXPECT_NE(doc.messages.shown[0].find("inclusions past them are skipped"), std::string::npos);
}

// A bound on the number of lines alone would not help here, as a few dozen lines already hold tens
// of megabytes.
TEST(LessonDocument, InclusionIsBoundedInBytesToo) {
    // A few lines, each a megabyte, included again and again.
    const std::string longLine(1024 * 1024, 'x');
    const auto lesson = [&](int copies) {
        std::string definition = "<page pagename=\"p0\">\n" + longLine + "\n</page>\n<page pagename=\"p1\">\n";
        for (int k = 0; k < copies; ++k) definition += "<vlozstranu pagename=\"p0\">\n";
        return definition + "</page>\n";
    };
    Document within(lesson(20));
    // Three lines for p0, two for p1's own tags, and for each of the 20 includes the include line
    // plus one copy: 45 in all.
    EXPECT_EQ(within->lineCount(), 3 + 2 + 20 * 2);
    EXPECT_TRUE(within.messages.shown.empty());
    Document beyond(lesson(40));
    // 31 copies of the megabyte fit in 32 MB beside the page's own.
    EXPECT_EQ(beyond->lineCount(), 3 + 2 + 40 + 30);
    ASSERT_EQ(beyond.messages.shown.size(), 1u);
    EXPECT_NE(beyond.messages.shown[0].find("bytes through page inclusion"), std::string::npos);
}

// Each page has two lines, so page k begins at 2 * (k - 1), which puts page 1000 at 1998. Pages
// past the thousandth get neither a number nor a name; the 1001 names are the filler at 0 plus one
// per page.
TEST(LessonDocument, PageTableEndsAtTheThousandthPage) {
    std::string definition;
    for (int k = 1; k <= 1002; ++k) definition += "<page pagename=\"p" + std::to_string(k) + "\">\n</page>\n";
    Document doc(definition);
    EXPECT_EQ(doc->pageCount(), 1000);
    EXPECT_EQ(doc->page(1000)->first, 1998);
    EXPECT_EQ(doc->page(1000)->last, 1999);
    EXPECT_EQ(doc->pageNumberOf("p1000"), 1000);
    EXPECT_EQ(doc->pageNumberOf("p1001"), -1);
    EXPECT_EQ(doc->pageNames.size(), 1001u);
    // The message comes once, with the number of page lines, from the 1000th on.
    EXPECT_EQ(doc.messages.shown, std::vector<std::string>{"Překročen max. počet stran !! (1002)"});
}

// An empty file is valid and gives an empty document, unlike a missing one, which throws.
// Searching page 1 must then cope with a page that does not exist.
TEST(LessonDocument, EmptyDefinitionGivesNoPages) {
    Document doc("");
    EXPECT_EQ(doc->lineCount(), 0);
    EXPECT_EQ(doc->pageCount(), 0);
    EXPECT_EQ(doc->findLine("x", "", 1), -1);
}

// Uses the default constructor so that the exception comes out of read(), inside the try, and not
// out of the construction of doc.
TEST(LessonDocument, MissingDefinitionIsAnErrorNamingTheFile) {
    Document doc;
    try {
        doc.read();
        FAIL() << "no error";
    } catch (const LessonError& error) {
        EXPECT_NE(std::string(error.what()).find("defin1.htm"), std::string::npos) << error.what();
    }
}

// The definition file is weighed before it is read, and its lines counted
// while they are split, with the bound's own message: the old reader took
// any file whole and ran out of memory.
TEST(LessonDocument, ADefinitionFilePastItsBoundsIsRefusedUnread) {
    const std::string page = "<page pagename=\"a\">\n";
    const struct {
        const char* what;
        std::function<void(const TempLesson&)> write;
        std::string message;
    } cases[] = {
        {"bytes",
         [](const TempLesson& lesson) {
             lesson.writeDefinition("<page pagename=\"a\">\n");
             // Past the bound by more than a scrambled file's trailer.
             std::filesystem::resize_file(lesson.root() / "media/defin1.htm", LessonDocument::kMaxTextBytes + 1024);
         },
         "The file \"media\\defin1.htm\" is longer than 33554432 bytes."},
        {"lines",
         [&](const TempLesson& lesson) {
             std::string lines = page;
             for (size_t k = 1; k <= LessonDocument::kMaxLines; ++k) lines += "x\n";
             lesson.writeDefinition(lines);
         },
         "The file \"media\\defin1.htm\" has more than 1000000 lines."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        c.write(doc.lesson);
        try {
            doc.read();
            ADD_FAILURE() << "read";
        } catch (const LessonError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_EQ(doc.messages.shown, std::vector<std::string>{});
    }
    // Exactly as many lines as the bound: read.
    TempLesson lesson;
    std::string lines = page;
    for (size_t k = 2; k <= LessonDocument::kMaxLines; ++k) lines += "x\r\n";
    lesson.writeDefinition(lines);
    const LessonFolder folder(lesson.root());
    RecordedMessages messages;
    MediaStore store(folder, messages);
    EXPECT_EQ(readDefinitionFile(store).size(), LessonDocument::kMaxLines);
}

TEST(LessonDocument, LineScrambledFileReadsAsThePlainOne) {
    const std::string plain = "<page pagename=\"a\">\r\n<img name=\"b\"> // c\r\n</page>\r\n";
    Document plainDoc(plain);
    Document scrambledDoc(scrambleLines(QByteArray::fromStdString(plain)).toStdString());
    // The mark line stays a line of its own that builds nothing.
    ASSERT_EQ(scrambledDoc->lineCount(), plainDoc->lineCount() + 1);
    EXPECT_EQ(scrambledDoc->lines[0], std::string(1, static_cast<char>('$' - kScrambleOffset)));
    EXPECT_EQ(scrambledDoc->attributesOf(0), LineAttributes{""});
    for (int i = 0; i < plainDoc->lineCount(); ++i)
        EXPECT_EQ(scrambledDoc->lines[static_cast<size_t>(i) + 1], plainDoc->lines[static_cast<size_t>(i)]);
    EXPECT_EQ(scrambledDoc->page(1)->first, 1);
}

// The mark counts only at the start of the file. Here the line keeps its "$" and its text is not
// shifted.
TEST(LessonDocument, ADollarOnALaterLineMeansNothing) {
    Document doc("<page pagename=\"a\">\n$<img>\n</page>\n");
    EXPECT_EQ(doc->lines[1], "$<img>");
}

// This form scrambles the file as a whole and adds no mark line, so the closing tag is at 1, just
// as in the plain text.
TEST(LessonDocument, ByteScrambledDefinitionFile) {
    const std::string plain = "<page pagename=\"a\">\n</page>\n";
    Document doc(scrambleText(QByteArray::fromStdString(plain)).toStdString());
    EXPECT_EQ(doc->pageCount(), 1);
    EXPECT_EQ(doc->lines[1], "</page>");
}

// The text is matched as a plain part of a line, so the closing quote in the search is what keeps
// "stit1" from matching "stit12". Results are line numbers in the whole document, and -1 stands
// for every kind of miss.
TEST(FindLine, SearchesThePageIgnoringLetterCase) {
    Document doc(
        "<page pagename=\"a\">\n"
        "<img NAME=\"Stit1\">\n"
        "<img name=\"stit12\">\n"
        "<img name = \"stit2\">\n"
        "<img name=\"stit1\">\n"
        "</page>\n"
        "<page pagename=\"B\">\n"
        "<img name=\"stit1\">\n"
        "</page>\n");
    EXPECT_EQ(doc->findLine("name=\"stit1\"", "", 1), 1);
    // The start line is also a number in the whole document and is itself searched. From 5 the
    // search stops at the end of page a and does not run on to the match at 7 in page B.
    EXPECT_EQ(doc->findLineFrom("name=\"stit1\"", "", 1, 2), 4);
    EXPECT_EQ(doc->findLineFrom("name=\"stit1\"", "", 1, 5), -1);
    EXPECT_EQ(doc->findLine("name=\"stit2\"", "", 1), -1);  // blanks around "=" do not match
    EXPECT_EQ(doc->findLine("NAME=\"STIT1\"", "b", 0), 7);   // by page name when the number is below 1
    EXPECT_EQ(doc->findLine("name=\"stit1\"", "nic", 0), -1);
    EXPECT_EQ(doc->findLine("name=\"stit1\"", "", 3), -1);
    EXPECT_EQ(doc->findLine("", "", 1), -1);
    EXPECT_EQ(doc->findLine("\">\n<img", "", 1), -1);  // never across lines
    EXPECT_EQ(doc->findLine("</page>", "", 1), 5);     // the page's own lines count
    EXPECT_EQ(doc->findLineFrom("</page>", "", 1, 5), 5);  // a walk that starts on the page's last line
}

// With first equal to last, a search that left out the last line would look at nothing.
TEST(FindLine, APageOfOneLine) {
    // The last page has no closing line: it is its own page line only.
    Document doc(
        "<page pagename=\"a\">\n"
        "</page>\n"
        "<page pagename=\"b\" name=\"posledni\">\n");
    ASSERT_EQ(doc->page(2)->first, 2);
    ASSERT_EQ(doc->page(2)->last, 2);
    EXPECT_EQ(doc->findLine("name=\"posledni\"", "b", 0), 2);
}

}  // namespace
}  // namespace zk
