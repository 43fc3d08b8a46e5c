/*
 * Works out the quiz's row texts, draws and results from plain values; nothing is kept here
 * between calls, so the caller holds the asked flags, the scores and the turn number.
 */
#include "games/team_quiz/team_quiz.h"

#include "document/text_helpers.h"

namespace zk {

OptionRow optionRow(int number, std::string_view option) {
    OptionRow row;
    row.right = option.starts_with('*');
    if (row.right) option.remove_prefix(1);
    // number must be 1 to 8, as it picks the letter: 2 with "*Dub" gives "B) Dub" and right set.
    row.text.assign(1, "ABCDEFGH"[number - 1]);
    row.text += ") ";
    row.text += option;
    return row;
}

std::optional<int> drawQuestion(std::vector<std::uint8_t>& asked, int count, RandomSource& random) {
    if (count < 1 || asked.size() < static_cast<size_t>(count) + 1) return std::nullopt;
    bool anyLeft = false;
    // The draw below ends only if some flag is still 0, so this scan must come first.
    for (int r = 1; r <= count; ++r) anyLeft = anyLeft || asked[static_cast<size_t>(r)] == 0;
    if (!anyLeft) return std::nullopt;
    int r = 0;
    do r = 1 + random.below(count);
    while (asked[static_cast<size_t>(r)] != 0);
    asked[static_cast<size_t>(r)] = 1;
    return r;
}

int chosenOption(std::string_view argument) { return parseInteger(argument).value_or(1); }

std::optional<std::string> contestResult(int scoreA, int scoreB, int turn, int questionCount) {
    std::optional<std::string> result;
    // The scores are tested for exactly five, so the test must run before either can pass it.
    if (scoreA == kWinningScore) result = kTeamAWins;
    if (scoreB == kWinningScore) result = kTeamBWins;
    if (scoreA == kWinningScore && scoreB == kWinningScore) result = kContestDrawn;
    if (!result && turn >= questionCount) result = kQuestionsUsedUp;
    return result;
}

std::string treePicture(int treeSet, int score) {
    return std::string(treeSet == 1 ? "otazkovnik\\lipa" : "otazkovnik\\dub") + std::to_string(score) + ".bmp";
}

}  // namespace zk
