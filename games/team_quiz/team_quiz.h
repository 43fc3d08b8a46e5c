#pragma once

// The rules of the team quiz, on plain data: two teams answer in turns, A in
// the odd turns and B in the even ones; after every pair of turns the
// contest ends when a team has five right answers or the questions run out.

#include "platform/random_source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

inline constexpr int kWinningScore = 5;
inline constexpr const char* kTeamAWins = "VYHRÁL TÝM A!";
inline constexpr const char* kTeamBWins = "VYHRÁL TÝM B!";
inline constexpr const char* kContestDrawn = "SOUTĚŽ SKONČILA NEROZHODNĚ!";
inline constexpr const char* kQuestionsUsedUp = "DATABÁZE OTÁZEK VYČERPÁNA!";

// An option as its row shows it: its letter, ") " and its text without the
// "*" that marks the right option.
struct OptionRow {
    std::string text;  // Windows-1250
    bool right = false;
};
OptionRow optionRow(int number, std::string_view option);

// The question drawn for a turn: uniformly among those not yet asked, drawn
// again and again as the old player drew, and marked asked. asked holds a
// flag for questions 1 ... count (entry 0 unused). Nothing when every
// question has been asked (the old player's draw never ended then).
std::optional<int> drawQuestion(std::vector<std::uint8_t>& asked, int count, RandomSource& random);

// The option a "volbaotazkovnik" argument chooses: a number, 1 when it is not one.
int chosenOption(std::string_view argument);

// The end test after team B's turn: each later result replaces an earlier
// one, and the questions count as used up only when no team has won.
// Nothing while the contest goes on; the result is UTF-8.
std::optional<std::string> contestResult(int scoreA, int scoreB, int turn, int questionCount);

// The picture of a team's tree at a score, in series 0 (oak) or 1 (lime).
std::string treePicture(int treeSet, int score);

}  // namespace zk
