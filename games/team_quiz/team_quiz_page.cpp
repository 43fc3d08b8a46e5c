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

namespace zk {

namespace {

std::string numbered(const char* name, int number) { return name + std::to_string(number); }

// The option rows a question has, the old three at least.
int optionRows(const GameState& games) { return std::max(3, games.optionsPerQuestion); }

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

// The final label shows the result; the question and its rows go.
void endContest(Player& player, const std::string& result) {
    setShownByName(player, "aktivnipole1", false);
    setShownByName(player, "aktivnipole2", false);
    setShownByName(player, "otazka", false);
    setText(player, "konecna", QString::fromUtf8(result));
    setShownByName(player, "konecna", true);
    // Every row of the question's options goes, not only the first three
    // (the old player left a fourth row and those after it on the page).
    for (int i = 1; i <= optionRows(player.games); ++i) {
        setShownByName(player, numbered("volba", i), false);
        setShownByName(player, numbered("volbaa", i), false);
        setShownByName(player, numbered("tecka", i), false);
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
    setShownByName(player, "konecna", false);
    // What the end of an earlier contest hid comes back (the old player left
    // a new contest on the same page without its question and rows).
    setShownByName(player, "otazka", true);
    for (int i = 1; i <= games.optionsPerQuestion; ++i) {
        setShownByName(player, numbered("volba", i), true);
        setShownByName(player, numbered("tecka", i), true);
    }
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
    for (const std::string& fault : file.faults) player.services.showMessage(fault);
}

void showQuestion(Player& player, bool first) {
    GameState& games = player.games;
    if (first) startContest(player);
    const std::optional<int> drawn = drawQuestion(games.questionAsked, games.questionCount, player.services.random());
    if (!drawn) {
        // The old player drew for ever once every question was asked.
        endContest(player, kQuestionsUsedUp);
        return;
    }
    const int turn = ++games.turnNumber;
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
        const int line = firstLineNamed(player, numbered("volba", i));
        if (LabelControl* label = labelOfLine(player, line)) {
            // From the look the registry gives a new label, as when the page was built.
            label->setFont(lessonFont("Tahoma"));
            label->fontColour = Qt::black;
            textSetup(player, WorkingLine(*player.document, line), *label);
            label->setCaption(win1250::toQString(row.text));
        }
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
    // Before the first question there is nothing to answer.
    if (turn < 1 || static_cast<size_t>(turn) >= games.turnRightOption.size()) return;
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
