#pragma once

// What the games keep between their events and across pages, as plain data.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zk {

// The relation grid's arrangement search as it starts: the relation lists do
// not change while a page is shown, so every pair of its pictures is judged
// once and an arrangement is then scored by looking pairs up.
struct RelationSearchTable {
    static constexpr int kPictures = 25;  // zd1 ... zd25, in slots odp1 ... odp25
    static constexpr int kRows = kPictures + 1;  // entry 0 stands for an empty slot
    bool prepared = false;
    // Picture n's relation number (its "stredni"); 0 for a picture the page lacks.
    std::array<int, kRows> relationNumbers{};
    // 1 where pictures i and j are related: related[i * kRows + j].
    std::array<std::uint8_t, kRows * kRows> related{};
    // 0xFF for each slot the page has; a slot it lacks is always empty (0).
    std::array<std::uint8_t, kPictures> slotMask{};
    // The lines of the pictures (entry 0 unused) and of the slots, -1 where missing.
    std::array<int, kRows> pictureLines{};
    std::array<int, kPictures> slotLines{};
};

struct GameState {
    // The photo games: the photo each photo line drew from its list at its
    // last build, as the list names it, by line index. Each game reads its
    // own line's, whatever lists later lines of the page or an overlay read.
    std::map<int, std::string> drawnPhotos;

    // The lines of the side file read last (questions, trees, coordinates).
    std::vector<std::string> sideFileLines;

    // The relation grid's arrangement search: the best score logged in this run.
    int bestRelationScore = 0;
    RelationSearchTable relationSearch;
    // The lines the search started last has appended to its log.
    int searchLogLines = 0;
    // One tick of the search tries at most searchSliceArrangements
    // arrangements and, when searchSliceMicroseconds is above 0, stops sooner
    // once that much time has passed on a steady clock. The player sets a
    // time; tests and the headless runner only count, so that a run repeats.
    int searchSliceArrangements = 64;
    int searchSliceMicroseconds = 0;

    // The team quiz: the questions with their options, one after the other,
    // how many there are, and the turn shown.
    std::vector<std::string> quizItems;
    int questionCount = 0;
    int optionsPerQuestion = 0;
    int turnNumber = 0;
    // The asked flag of each question (entry 0 unused), the right option of
    // the question shown in each turn (0 when it has none; entry 0 unused),
    // the teams' scores, and the series of the growing trees (0 oak, 1 lime).
    std::vector<std::uint8_t> questionAsked;
    std::vector<int> turnRightOption;
    int scoreA = 0;
    int scoreB = 0;
    int treeSet = 0;
    // Whether the turn shown has had its answer (or the contest its end):
    // a turn takes one answer. Whether the contest has ended: it then takes
    // no next question until a new one starts.
    bool turnAnswered = false;
    bool contestEnded = false;
    // The option rows the end of the last contest hid, shown again by the next.
    std::vector<std::string> rowsHiddenByEnd;

    // The tree quiz: the variant of the last build (-1 before the first) and
    // the answers counted across pages, with the right ones among them.
    int treeVariant = -1;
    int totalAnswers = 0;
    int correctAnswers = 0;
    // For trees 1 ... 600 (entry 0 unused) and variants 1 ... 4 (entries 0 ...
    // 3): the tree was shown in that variant. For slots 1 ... 3 the tree whose
    // picture stands in the slot and the tree whose name label odpoved<slot>
    // shows (entry 0 unused; 0 before a build).
    std::vector<std::array<std::uint8_t, 4>> treeUsed = std::vector<std::array<std::uint8_t, 4>>(601);
    std::array<int, 4> slotTree{};
    std::array<int, 4> labelTree{};

    // The puzzle clock: the second of the day it started at.
    int clockStart = 0;

    // The uncover game: the cells uncovered by presses since it started, and
    // the number that names the right choice (its name1 is "volba" and it).
    int uncoverCount = 0;
    int uncoverAnswer = 0;

    // Connecting pairs: the points' names, entry 0 a single blank, and the
    // right connections the pupil drew, [start][end] for points 1 ... 20.
    std::vector<std::string> pointNames;
    std::array<std::array<bool, 21>, 21> connectionDone{};
};

}  // namespace zk
