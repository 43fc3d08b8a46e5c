// The question file reader: its joining rules, the header, the end test and
// the files it cannot read whole.

#include "games/team_quiz/question_file.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using Lines = std::vector<std::string>;

// Feeds lines of text straight to readQuestionFile and compares the option count, the questions
// and the faults that come back, with no file on disk. The first two tests are tables: one input
// per row, with the row's description in the failure message. Items come back as one flat list in
// which each question is followed by its options, so the checks here and in the later tests count
// in steps of options + 1.
TEST(QuestionFile, ReadsQuestionsAsTheyAreWritten) {
    struct Case {
        const char* what;
        Lines lines;
        int options;
        // Question text first, then its options, in file order: prefixes are cut, but the star of
        // a marked option stays.
        std::vector<std::string> items;
    };
    // In the first row "o:Which tree" and "keeps its needles?" become "o:Which treekeeps its
    // needles?", and only then do the first two characters go. In the second, "v:a", "b" and "c"
    // become "abc", because a single option per question is closed by the next "o:".
    const Case cases[] = {
        {"continuations joined with nothing between, the prefix cut after joining",
         {"x:2", "o:Which tree", "keeps its needles?", "v:*Spruce", "v:Larch", "o:konec"},
         2,
         {"Which treekeeps its needles?", "*Spruce", "Larch"}},
        {"a continued option; an option ends at the next \"o:\" too",
         {"x:1", "o:Q1", "v:a", "b", "c", "o:Q2", "v:d", "o:konec"},
         1,
         {"Q1", "abc", "Q2", "d"}},
        {"capital prefixes, and the end in capitals",
         {"x:2", "O:Q", "V:one", "V:*two", "O:KONEC"},
         2,
         {"Q", "one", "*two"}},
        {"the end test only after a question's last option: an \"o:konec\" in a question's text is text",
         {"x:1", "o:Q", "o:konec?", "v:a", "o:konec"},
         1,
         {"Qo:konec?", "a"}},
        {"an option that begins \"o:\" is an option all the same",
         {"x:2", "o:Q", "v:a", "o:b?", "o:konec"},
         2,
         {"Q", "a", "b?"}},
        {"\"o:konec\" anywhere in the tested line, in any case",
         {"x:1", "o:Q", "v:a", "v:(tady O:Konec souboru)", "o:never read", "v:x"},
         1,
         {"Q", "a"}},
        {"only what stands between the first and a second \":\" counts",
         {"Otazky:2:poznamka", "o:Q", "v:a", "v:b", "o:konec"},
         2,
         {"Q", "a", "b"}},
        {"a header part that is no number gives 3",
         {"x:abc", "o:Q", "v:a", "v:b", "v:c", "o:konec"},
         3,
         {"Q", "a", "b", "c"}},
        {"x:4 gives four",
         {"x:4", "o:Q", "v:a", "v:b", "v:c", "v:d", "o:konec"},
         4,
         {"Q", "a", "b", "c", "d"}},
        {"a line shorter than its prefix, and an empty one, continue the text",
         {"x:1", "o:Q", "", "v", "v:a", "o:konec"},
         1,
         {"Qv", "a"}},
        {"a question text line without \"o:\" loses its first two characters all the same",
         {"x:1", "Question", "v:a", "o:konec"},
         1,
         {"estion", "a"}},
    };
    for (const Case& c : cases) {
        const QuestionFile file = readQuestionFile(c.lines, "hry/otazky.txt");
        EXPECT_EQ(file.optionsPerQuestion, c.options) << c.what;
        EXPECT_EQ(file.items, c.items) << c.what;
        // The second row has 4 items at 1 option per question, so 4 / (1 + 1) = 2 questions.
        EXPECT_EQ(file.questionCount, static_cast<int>(c.items.size()) / (c.options + 1)) << c.what;
        // These inputs are odd but accepted: "x:abc" falls back to 3 options silently, while a
        // header without any ":" is a fault in the next test.
        EXPECT_TRUE(file.faults.empty()) << c.what << ": " << (file.faults.empty() ? "" : file.faults[0]);
    }
}

TEST(QuestionFile, SaysWhatItCannotReadAndKeepsTheQuestionsReadWhole) {
    struct Case {
        const char* what;
        Lines lines;
        int options;
        int questions;
        std::vector<std::string> faultsHold;  // a piece of each fault, in order
    };
    // In the third row the default of 3 makes "Q" with a, b and c one whole question. "Q2" has one
    // option of three when the lines end, so it is dropped: 1 question and two faults.
    const Case cases[] = {
        {"no lines at all", {}, 3, 0, {"is empty"}},
        {"a header alone", {"x:3"}, 3, 0, {"ends before a line \"o:konec\""}},
        {"no \":\" in the header: the default count, and the end missing too",
         {"Otazky", "o:Q", "v:a", "v:b", "v:c", "o:Q2", "v:a"},
         3,
         1,
         {"has no \":\"", "ends before"}},
        {"lines that end right after a question's last option",
         {"x:1", "o:Q1", "v:a", "o:Q2", "v:b"},
         1,
         2,
         {"ends before"}},
        {"lines that end inside a question's text", {"x:1", "o:Q1", "v:a", "o:Q2", "more"}, 1, 1, {"ends before"}},
        // A refused count is said and not kept: the default stands.
        {"nine options", {"x:9", "o:Q", "v:a", "o:konec"}, 3, 0, {"asks for 9 options"}},
        {"no options: the old reader never moved on", {"x:0", "o:Q", "v:a", "o:konec"}, 3, 0, {"asks for 0 options"}},
        {"a negative count", {"x:-2", "o:Q", "v:a", "o:konec"}, 3, 0, {"asks for -2 options"}},
        {"the largest count", {"Otazky:2147483647", "o:Q", "v:a", "o:konec"}, 3, 0, {"asks for 2147483647 options"}},
    };
    for (const Case& c : cases) {
        // The name goes in with á as the single byte E1; the faults must give it back as UTF-8.
        const QuestionFile file = readQuestionFile(c.lines, "hry/ot\xE1zky.txt");
        EXPECT_EQ(file.optionsPerQuestion, c.options) << c.what;
        EXPECT_EQ(file.questionCount, c.questions) << c.what;
        // Nothing of a question cut short may stay in the list: 1 question of 3 options leaves
        // exactly 4 items.
        EXPECT_EQ(file.items.size(), static_cast<size_t>(c.questions) * static_cast<size_t>(std::max(c.options, 0) + 1))
            << c.what;
        // The loop below indexes the faults by the expected count, so a differing count has to
        // stop the test here.
        ASSERT_EQ(file.faults.size(), c.faultsHold.size()) << c.what;
        for (size_t k = 0; k < c.faultsHold.size(); ++k) {
            EXPECT_NE(file.faults[k].find(c.faultsHold[k]), std::string::npos) << c.what << ": " << file.faults[k];
            // The file is named, in UTF-8.
            EXPECT_NE(file.faults[k].find("\"hry/otázky.txt\""), std::string::npos) << file.faults[k];
        }
    }
}

TEST(QuestionFile, KeepsTheFirstThousandQuestions) {
    // The limit itself and one past it: both must give the same questions, and only the second a
    // fault.
    for (const int written : {1000, 1001}) {
        Lines lines = {"x:1"};
        for (int q = 1; q <= written; ++q) {
            lines.push_back("o:Q" + std::to_string(q));
            lines.push_back("v:a");
        }
        // Without this line the missing end would be a fault of its own and spoil the count below.
        lines.push_back("o:konec");
        const QuestionFile file = readQuestionFile(lines, "q.txt");
        EXPECT_EQ(file.questionCount, 1000);
        ASSERT_EQ(file.items.size(), 2000u);
        // With 1 option, question q stands at index 2 * (q - 1), so question 1000 is at 1998; the
        // size is asserted first because of this access.
        EXPECT_EQ(file.items[1998], "Q1000");
        EXPECT_EQ(file.faults.size(), written == 1000 ? 0u : 1u) << written;
    }
}

TEST(QuestionFile, FindsQuestionsAndOptionsByNumber) {
    const QuestionFile file =
        readQuestionFile({"x:2", "o:Q1", "v:a", "v:b", "o:Q2", "v:c", "v:*d", "o:konec"}, "q.txt");
    // Questions and options are numbered from 1. With 2 options a question takes 3 items, so
    // question 2 starts at index 3.
    EXPECT_EQ(questionText(file.items, 2, 2), "Q2");
    // The question's number comes before the option's: question 1, option 2 is index 0 + 2, "b".
    // Swapped, they would give "c".
    EXPECT_EQ(optionText(file.items, 2, 1, 2), "b");
    EXPECT_EQ(optionText(file.items, 2, 2, 2), "*d");
}

}  // namespace
}  // namespace zk
