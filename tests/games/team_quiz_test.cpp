// The team quiz's rules: the option rows, the draw of questions, the answer's
// number and the end test with its order of results.

#include "games/team_quiz/team_quiz.h"

#include <gtest/gtest.h>

#include <set>

namespace zk {
namespace {

TEST(TeamQuiz, ShowsAnOptionBehindItsLetterWithoutItsMark) {
    EXPECT_EQ(optionRow(1, "Smrk").text, "A) Smrk");
    EXPECT_FALSE(optionRow(1, "Smrk").right);
    EXPECT_EQ(optionRow(2, "*Smrk").text, "B) Smrk");
    EXPECT_TRUE(optionRow(2, "*Smrk").right);
    // Only the leading star marks, and only one goes.
    EXPECT_EQ(optionRow(8, "**x*").text, "H) *x*");
    EXPECT_FALSE(optionRow(3, " *x").right);
}

TEST(TeamQuiz, DrawsEveryQuestionOnceAndThenNone) {
    RandomSource random(11);
    std::vector<std::uint8_t> asked(8, 0);
    std::set<int> drawn;
    for (int turn = 1; turn <= 7; ++turn) {
        const std::optional<int> r = drawQuestion(asked, 7, random);
        ASSERT_TRUE(r);
        EXPECT_TRUE(*r >= 1 && *r <= 7);
        EXPECT_TRUE(drawn.insert(*r).second) << "question " << *r << " drawn twice";
    }
    EXPECT_FALSE(drawQuestion(asked, 7, random));
    std::vector<std::uint8_t> none(1, 0);
    EXPECT_FALSE(drawQuestion(none, 0, random));
    // Flags for fewer questions than asked for: nothing is read past them.
    std::vector<std::uint8_t> fewer(3, 0);
    EXPECT_FALSE(drawQuestion(fewer, 5, random));
}

TEST(TeamQuiz, ReadsTheChosenOptionAsANumberOrOne) {
    EXPECT_EQ(chosenOption("3"), 3);
    EXPECT_EQ(chosenOption("x"), 1);
    EXPECT_EQ(chosenOption(""), 1);
}

TEST(TeamQuiz, EndsAfterAPairOfTurnsInTheOrderOfItsResults) {
    struct Case {
        int a, b, turn, questions;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        {4, 4, 8, 20, std::nullopt},
        {5, 4, 10, 20, kTeamAWins},
        {4, 5, 10, 20, kTeamBWins},
        {5, 5, 10, 20, kContestDrawn},
        {3, 2, 10, 10, kQuestionsUsedUp},
        {3, 2, 12, 11, kQuestionsUsedUp},
        {3, 2, 10, 11, std::nullopt},
        {5, 2, 10, 10, kTeamAWins},  // a win comes before the used-up questions
        {6, 2, 12, 20, std::nullopt},  // exactly 5: every score that reaches it is caught at 5
    };
    for (const Case& c : cases)
        EXPECT_EQ(contestResult(c.a, c.b, c.turn, c.questions), c.result) << c.a << ":" << c.b << " turn " << c.turn;
}

TEST(TeamQuiz, NamesTheTreePicturesOfBothSeries) {
    EXPECT_EQ(treePicture(0, 0), "otazkovnik\\dub0.bmp");
    EXPECT_EQ(treePicture(1, 5), "otazkovnik\\lipa5.bmp");
}

}  // namespace
}  // namespace zk
