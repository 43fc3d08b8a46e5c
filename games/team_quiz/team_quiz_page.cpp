#include "games/team_quiz/team_quiz_page.h"

#include "games/game_objects.h"
#include "games/side_file.h"
#include "games/team_quiz/question_file.h"
#include "games/team_quiz/team_quiz.h"

#include "document/lesson_error.h"
#include "document/windows1250.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "pages/text_branch.h"
#include "pages/working_line.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <algorithm>

namespace zk {

namespace {

std::string numbered(const char* name, int number) { return name + std::to_string(number); }

// The option rows a question has, the old three at least, and never more
// than a question file may ask for.
int optionRows(const GameState& games) {
    return std::clamp(games.optionsPerQuestion, kDefaultOptionsPerQuestion, kMostOptionsPerQuestion);
}

// A tree picture that cannot be read is said, and the contest goes on without it.
void drawTree(Player& player, const char* name, int score) {
    PictureControl* tree = pictureNamed(player, name);
    if (!tree) return;
    runGuarded(player.services, [&] {
        player.store->loadPicture(treePicture(player.games.treeSet, score));
        tree->drawOnCanvas(0, 0, player.store->workingBitmap);
    });
}

void setText(Player& player, const char* name, const QString& text) {
    if (LabelControl* label = gameTextNamed(player, name)) label->setCaption(text);
}

// The label set up again from its own line, from the look the registry gives
// a new label, as when the page was built: what the game changed goes.
LabelControl* setUpFromLine(Player& player, const std::string& name) {
    const int line = firstLineNamed(player, name);
    LabelControl* label = labelOfLine(player, line);
    if (!label) return nullptr;
    label->setFont(lessonFont("Tahoma"));
    label->fontColour = Qt::black;
    textSetup(player, WorkingLine(*player.document, line), *label);
    return label;
}

// Hides the object and notes it when it was shown.
void hideRow(Player& player, const std::string& name) {
    Control* object = gameObjectNamed(player, name);
    if (!object || object->isHidden()) return;
    object->setVisible(false);
    player.games.rowsHiddenByEnd.push_back(name);
}

// The final label shows the result; the question and its rows go.
void endContest(Player& player, const std::string& result) {
    // An ended contest takes no answer and no next question (the old player
    // went on, and a team that had won could pass five).
    player.games.turnAnswered = true;
    player.games.contestEnded = true;
    setShownByName(player, "aktivnipole1", false);
    setShownByName(player, "aktivnipole2", false);
    setShownByName(player, "otazka", false);
    setText(player, "konecna", QString::fromUtf8(result));
    setShownByName(player, "konecna", true);
    // Every row of the question's options goes, not only the first three
    // (the old player left a fourth row and those after it on the page).
    for (int i = 1; i <= optionRows(player.games); ++i) {
        hideRow(player, numbered("volba", i));
        hideRow(player, numbered("volbaa", i));
        hideRow(player, numbered("tecka", i));
    }
}

void startContest(Player& player) {
    GameState& games = player.games;
    games.treeSet = player.services.random().below(2);
    drawTree(player, "strom1", 0);
    drawTree(player, "strom2", 0);
    games.scoreA = games.scoreB = 0;
    games.questionAsked.assign(static_cast<size_t>(games.questionCount) + 1, 0);
    games.turnRightOption.assign(static_cast<size_t>(games.questionCount) + 1, 0);
    games.turnNumber = 0;
    games.contestEnded = false;
    setShownByName(player, "konecna", false);
    // The last result goes with its contest (the old player showed it again
    // with the first answer of the next one).
    setUpFromLine(player, "konecna");
    // What the end of an earlier contest hid comes back (the old player left
    // a new contest on the same page without its question and rows).
    setShownByName(player, "otazka", true);
    for (const std::string& row : games.rowsHiddenByEnd) setShownByName(player, row, true);
    games.rowsHiddenByEnd.clear();
}

}  // namespace

void buildQuestions(Player& player, WorkingLine& line, QWidget&) {
    const std::vector<std::string>& lines = loadSideFile(player, line);
    QuestionFile file = readQuestionFile(lines, line.value("src"));
    GameState& games = player.games;
    games.quizItems = std::move(file.items);
    games.questionCount = file.questionCount;
    games.optionsPerQuestion = file.optionsPerQuestion;
    games.questionAsked.assign(static_cast<size_t>(games.questionCount) + 1, 0);
    games.turnRightOption.assign(static_cast<size_t>(games.questionCount) + 1, 0);
    // The rows of another page, or of this one built anew, are as their lines put them.
    games.rowsHiddenByEnd.clear();
    for (const std::string& fault : file.faults) player.services.showMessage(fault);
}

void showQuestion(Player& player, bool first) {
    GameState& games = player.games;
    if (first) startContest(player);
    else if (games.contestEnded) return;
    const std::optional<int> drawn = drawQuestion(games.questionAsked, games.questionCount, player.services.random());
    if (!drawn) {
        // The old player drew for ever once every question was asked. A team
        // that reached five in the last turn of an odd count has won: the
        // end test that its turn skipped is made now.
        endContest(player, contestResult(games.scoreA, games.scoreB, games.turnNumber, games.questionCount)
                               .value_or(kQuestionsUsedUp));
        return;
    }
    const int turn = ++games.turnNumber;
    games.turnAnswered = false;
    // The turns go on from the last contest when a page reads another file
    // and its first question comes by "novaotazka".
    games.turnRightOption.resize(std::max(games.turnRightOption.size(), static_cast<size_t>(turn) + 1), 0);
    const int options = games.optionsPerQuestion;
    setText(player, "otazka", win1250::toQString(questionText(games.quizItems, options, *drawn)));
    for (int i = 1; i <= options; ++i) {
        const OptionRow row = optionRow(i, optionText(games.quizItems, options, *drawn, i));
        if (row.right) games.turnRightOption[static_cast<size_t>(turn)] = i;
        // The row is set up from its line again: the font, colour and style
        // of the last answer go.
        if (LabelControl* label = setUpFromLine(player, numbered("volba", i)))
            label->setCaption(win1250::toQString(row.text));
        setShownByName(player, numbered("volbaa", i), true);
    }
    setShownByName(player, "teamA", turn % 2 == 1);
    setShownByName(player, "teamB", turn % 2 == 0);
    setShownByName(player, "aktivnipole1", false);
    setShownByName(player, "aktivnipole2", false);
    setShownByName(player, "konecna", false);
}

void answerQuestion(Player& player, const std::string& argument) {
    GameState& games = player.games;
    const int turn = games.turnNumber;
    // Before the first question there is nothing to answer, and a turn takes
    // one answer: the old player counted every click on a row, so that a
    // team could score five times on one question and pass five.
    if (turn < 1 || static_cast<size_t>(turn) >= games.turnRightOption.size() || games.turnAnswered) return;
    games.turnAnswered = true;
    const int chosen = chosenOption(argument);
    int right = games.turnRightOption[static_cast<size_t>(turn)];
    for (int i = 1; i <= optionRows(games); ++i) setShownByName(player, numbered("volbaa", i), false);
    // Without a row for the right option (a question with none, or a page
    // without that row) option 1 counts as right, and it turns green too, so
    // that the page shows what counted.
    if (firstLineNamed(player, numbered("volba", right)) < 0) right = 1;
    if (LabelControl* rightRow = labelNamed(player, numbered("volba", right))) {
        rightRow->fontColour = kRightAnswerColour;
        rightRow->update();
    }
    if (chosen != right) {
        if (LabelControl* label = labelNamed(player, numbered("volba", chosen))) markAnswer(*label, false);
    } else if (turn % 2 == 1) {
        drawTree(player, "strom1", ++games.scoreA);
    } else {
        drawTree(player, "strom2", ++games.scoreB);
    }
    setShownByName(player, "aktivnipole1", true);
    setShownByName(player, "aktivnipole2", true);
    setShownByName(player, "konecna", true);
    if (turn % 2 == 1) return;  // the end is tested after team B's turn only
    if (const std::optional<std::string> result = contestResult(games.scoreA, games.scoreB, turn, games.questionCount))
        endContest(player, *result);
}

}  // namespace zk
