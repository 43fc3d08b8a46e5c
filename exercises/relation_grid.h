#pragma once

// The relation grid: 25 pictures in a grid of 5 x 5 answer slots, every
// border between two neighbouring slots judged by how the two pictures'
// relation numbers are related. The lesson lists related pairs in three
// lists, green, yellow and brown, as items "[a–b]" (the en dash is byte 150
// of Windows-1250). Everything here works on plain data.

#include "pages/game_state.h"
#include "platform/random_source.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zk {

inline constexpr int kGridRows = 5;
inline constexpr int kGridColumns = 5;
inline constexpr int kGridSlots = kGridRows * kGridColumns;
// 20 borders between columns and 20 between rows.
inline constexpr int kGridBorders = 2 * kGridRows * (kGridColumns - 1);
// The search logs nothing below this score.
inline constexpr int kLowestLoggedScore = 26;
// The most lines one search appends to its log: a grid where every
// arrangement reaches the best would log each one, some 100,000 a second.
inline constexpr int kSearchLogLines = 10'000;
// Every log line is as long, with its CR LF: "bodu:", a score of two digits,
// ":  ", then 1 to 25 each followed by "-".
inline constexpr int kSearchLogLineBytes = 5 + 2 + 3 + 9 * 2 + 16 * 3 + 2;
inline constexpr char kRelationDash = '\x96';

// How two relation numbers are related; a later colour wins over an earlier.
enum class Relation : std::uint8_t { None = 0, Green = 1, Yellow = 2, Brown = 3 };

// The pairs a relation list names. The list is any text: a pair is listed
// when the text holds "[" a "–" b "]" with a and b in decimal as numbers
// are printed: no plus sign, no leading zeros, "-" before a negative one.
class RelationList {
public:
    static RelationList parse(std::string_view text);
    // Whether the list holds the item for a and b written in either order.
    bool holds(int a, int b) const;
    // The pairs found, each with its smaller number first, sorted.
    const std::vector<std::pair<int, int>>& pairs() const { return pairs_; }

private:
    std::vector<std::pair<int, int>> pairs_;
};

// The item that lists a and b, in that order: "[a–b]".
std::string relationItem(int a, int b);

struct RelationLists {
    RelationList green, yellow, brown;
};

Relation classifyPair(const RelationLists& lists, int a, int b);

// A border between two neighbouring slots, counted from 0 row by row; row
// and column (from 1) are those of the left or upper slot. First the
// borders between columns, row after row, then those between rows, column
// after column: the order they are drawn in.
struct GridBorder {
    int first;
    int second;
    int row;
    int column;
    bool betweenColumns;
};
const std::array<GridBorder, kGridBorders>& gridBorders();

// The relation numbers in the slots, row by row; 0 for an empty slot.
using GridValues = std::array<int, kGridSlots>;
using BorderRelations = std::array<Relation, kGridBorders>;
BorderRelations classifyBorders(const RelationLists& lists, const GridValues& values);
// The number of borders whose two pictures are related.
int relationScore(const BorderRelations& relations);

// The stored solutions of a "vztahy" text: its pieces between ":", blank
// ones left out (a text ending in ":" has no empty solution after it).
std::vector<std::string> storedSolutions(std::string_view text);
// The picture a solution puts in slot (1 to 25): item slot of the solution
// split at "-" (item 0, before the first "-", is not used). 0 for an empty
// slot: the item "0", a missing or blank item, or a number that names none
// of the pictures 1 to 25. An item that is not a number throws LessonError.
int solutionPicture(const std::vector<std::string>& items, int slot);

// The search. An arrangement puts picture arrangement[k] (1 to 25) in slot k + 1.
using Arrangement = std::array<std::uint8_t, kGridSlots>;

// The table of a page's pictures: numbers[n] is picture n's relation number
// (entry 0 unused), slotPresent[k] whether the page has slot k + 1. The
// lines are left for the page to fill in.
RelationSearchTable prepareRelationSearch(const RelationLists& lists, const std::array<int, kGridSlots + 1>& numbers,
                                          const std::array<bool, kGridSlots>& slotPresent);
// The score the grid evaluation gives the arrangement, by table look-ups.
int arrangementScore(const RelationSearchTable& table, const Arrangement& arrangement);
// A uniformly random order of the pictures 1 to 25.
Arrangement drawArrangement(RandomSource& random);
// "p1-p2-...-p25-": every number followed by "-".
std::string arrangementText(const Arrangement& arrangement);
// The log's line for it, without its line end: "bodu:SCORE:  TEXT".
std::string searchLogLine(int score, const Arrangement& arrangement);

// How much one slice of the search tries: at most arrangements (at least
// one), and while timeLeft, when given, says yes; it is asked every
// kTimeCheckEvery arrangements.
struct SearchSlice {
    static constexpr int kTimeCheckEvery = 64;
    int arrangements = 1;
    std::function<bool()> timeLeft;
};
// Draws and scores arrangements for one slice. best is first raised to
// kLowestLoggedScore; every arrangement whose score reaches best raises it
// and is handed to log, in order. Answers the last arrangement drawn.
Arrangement searchSlice(const RelationSearchTable& table, RandomSource& random, int& best, const SearchSlice& slice,
                        const std::function<void(const Arrangement&, int score)>& log);

}  // namespace zk
