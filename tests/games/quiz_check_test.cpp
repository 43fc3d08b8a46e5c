// The lesson check on the quizzes' side files: a question file the quiz
// cannot read whole, a tree file of too few trees or lines that name none,
// and the tree pictures of both games that are missing.

#include "tools/lesson/lesson_check.h"

#include "document/lesson_document.h"
#include "document/media_store.h"
#include "games/side_file.h"
#include "tests/support/temp_lesson.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zk::tool {
namespace {

std::vector<std::string> findingsOf(const test::TempLesson& lesson) {
    test::RecordedMessages messages;
    const LessonFolder folder(lesson.root());
    MediaStore store(folder, messages);
    const LessonDocument document(store, messages);
    std::vector<std::string> lines;
    for (const Finding& finding : checkLesson(document, store, definitionFileLines(store)))
        lines.push_back(std::to_string(finding.line) + " " + finding.page + " " + std::to_string(static_cast<int>(finding.kind)) +
                        " " + finding.what);
    return lines;
}

// The kinds are taken from the enumeration as numbers, in the form findingsOf writes them, so the
// expected texts follow if its values change.
const std::string kMalformed = std::to_string(static_cast<int>(FindingKind::BadSideFile));
const std::string kMissing = std::to_string(static_cast<int>(FindingKind::MissingFile));

TEST(QuizCheck, ReportsQuestionFilesItCannotReadWholeAndMissingGrowingTrees) {
    test::TempLesson lesson;
    lesson.writeDefinition("<page pagename=\"a\">\r\n<otazky src=\"buffer:hry/otazky.txt\">\r\n</page>\r\n"
                           "<page pagename=\"b\">\r\n<otazky src=\"hry/dobre.txt\">\r\n</page>\r\n");
    // Two faults in one file: no ":" in the header and no end line. The default of 3 options still
    // makes one whole question of it, hence the "(1)" expected below.
    lesson.write("hry/otazky.txt", "Otazky\r\no:Q\r\nv:a\r\nv:b\r\nv:c\r\n");
    // A file without faults, so page b reports nothing but the missing trees.
    lesson.write("hry/dobre.txt", "x:2\r\no:Q\r\nv:*a\r\nv:b\r\no:konec\r\n");
    // Writes scores 0 to 5 of both series except dub4 and lipa3: score 3 is written only for dub,
    // score 4 only for lipa.
    for (const char* series : {"dub", "lipa"})
        for (int score = 0; score <= 5; ++score)
            if ((score != 3 || std::string(series) == "dub") && (score != 4 || std::string(series) == "lipa"))
                lesson.write("otazkovnik/" + std::string(series) + std::to_string(score) + ".bmp", "BM");
    // For each quiz tag the faults of its file come first, then the missing trees, dub before
    // lipa. The trees are reported again for page b, since each page with the quiz needs them.
    const std::vector<std::string> expected = {
        "1 a " + kMalformed + " The question file \"buffer:hry/otazky.txt\" has no \":\" in its header line; 3 options per question are read.",
        "1 a " + kMalformed + " The question file \"buffer:hry/otazky.txt\" ends before a line \"o:konec\"; the questions read whole are used (1).",
        "1 a " + kMissing + " missing file \"otazkovnik\\dub4.bmp\" (a growing tree of the team quiz)",
        "1 a " + kMissing + " missing file \"otazkovnik\\lipa3.bmp\" (a growing tree of the team quiz)",
        "4 b " + kMissing + " missing file \"otazkovnik\\dub4.bmp\" (a growing tree of the team quiz)",
        "4 b " + kMissing + " missing file \"otazkovnik\\lipa3.bmp\" (a growing tree of the team quiz)",
    };
    EXPECT_EQ(findingsOf(lesson), expected);
}

TEST(QuizCheck, ReportsTreeFilesOfTooFewTreesLinesWithoutPicturesAndMissingPictures) {
    test::TempLesson lesson;
    // The quiz's pictures and names, lines 1 to 6, above the line that fills them.
    lesson.writeDefinition("<page pagename=\"a\">\r\n"
                           "<img src=\"a.gif\" name=\"strom1\">\r\n<img src=\"a.gif\" name=\"strom2\">\r\n"
                           "<img src=\"a.gif\" name=\"strom3\">\r\n<text obsah=\"?\" name=\"odpoved1\">\r\n"
                           "<text obsah=\"?\" name=\"odpoved2\">\r\n<text obsah=\"?\" name=\"odpoved3\">\r\n"
                           "<kvizstromy src=\"hry/stromy.txt\">\r\n</page>\r\n");
    // The three picture tags need a file that exists, or they would add findings of their own.
    lesson.write("a.gif", test::readBinary(test::sourcePath("examples/demo/bitm/ikonkaurc.gif")));
    lesson.write("hry/stromy.txt", "Dub:dub\r\njen jm\xE9no\r\n\r\nBuk:buk:listnaty\r\n");
    // A tree needs four variant pictures; only buk2 is left out. The content "x" is no picture,
    // and the check does not complain of it.
    for (int variant = 1; variant <= 4; ++variant) {
        lesson.write("dreviny/mk/dub" + std::to_string(variant) + ".jpg", "x");
        if (variant != 2) lesson.write("dreviny/mk/buk" + std::to_string(variant) + ".jpg", "x");
    }
    const std::vector<std::string> expected = {
        "7 a " + kMalformed + " The tree file \"hry/stromy.txt\" names 2 trees; the quiz needs 3 at least and shows none.",
        "7 a " + kMalformed + " line 2 of the tree file \"hry/stromy.txt\" has no \":\" before a picture name and is no tree: \"jen jméno\"",
        "7 a " + kMissing + " missing file \"dreviny/mk/buk2.jpg\" (tree \"Buk\" of \"hry/stromy.txt\")",
    };
    EXPECT_EQ(findingsOf(lesson), expected);
}

// The games' side files are read within their limit, as the games read them:
// one past it is named and not read; one at it is read.
TEST(QuizCheck, ASideFilePastItsLimitIsNamedUnread) {
    test::TempLesson lesson;
    lesson.writeDefinition("<page pagename=\"a\">\r\n<otazky src=\"hry/otazky.txt\">\r\n"
                           "<kvizstromy src=\"hry/stromy.txt\">\r\n<spojovani src=\"hry/body.txt\">\r\n"
                           "<spojovani src=\"hry/presne.txt\">\r\n</page>\r\n");
    for (const char* name : {"hry/otazky.txt", "hry/stromy.txt", "hry/body.txt", "hry/presne.txt"}) {
        // The file has to exist before resize_file can stretch it; the added bytes are zeros.
        lesson.write(name, "");
        // The comparison adds 1 for every name but presne.txt, so three files are one byte too
        // long and that one is exactly at the limit.
        std::filesystem::resize_file(lesson.root() / name, kSideFileBytes + (name != std::string("hry/presne.txt")));
    }
    // Other findings, such as those for missing tree pictures, do not matter here, so only the
    // refusals to read are kept.
    std::vector<std::string> unread;
    for (const std::string& finding : findingsOf(lesson))
        if (finding.find("cannot be read") != std::string::npos) unread.push_back(finding);
    const std::vector<std::string> expected = {
        "1 a " + kMissing + " file \"hry/otazky.txt\" cannot be read: The file \"hry/otazky.txt\" is longer than 1048576 bytes.",
        "2 a " + kMissing + " file \"hry/stromy.txt\" cannot be read: The file \"hry/stromy.txt\" is longer than 1048576 bytes.",
        "3 a " + kMissing + " file \"hry/body.txt\" cannot be read: The file \"hry/body.txt\" is longer than 1048576 bytes.",
    };
    EXPECT_EQ(unread, expected);
}

}  // namespace
}  // namespace zk::tool
