/*
 * Scores how well 25 numbered pictures fit together in a grid and tries random arrangements for
 * high scores. Relation lists are parsed into sorted pairs, which classifyPair looks up for two
 * numbers. From there two paths lead to a score: classifyBorders and relationScore keep the colour
 * of each border, while prepareRelationSearch reduces the lists to a yes-or-no table that
 * arrangementScore only indexes. Both paths must count the same borders, so a change to the rule
 * in one belongs in the other too. searchSlice draws, scores and logs, and its caller keeps the
 * best score between slices.
 */
#include "exercises/relation_grid.h"

#include "document/text_helpers.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace zk {

namespace {

struct ReadNumber {
    // end is the index just past the last digit, where parse looks for the dash or the bracket.
    int value;
    size_t end;
};

// The number printed at text[at], as a relation item writes it; nothing
// when what stands there is no number or is written any other way.
std::optional<ReadNumber> printedNumber(std::string_view text, size_t at) {
    const bool negative = at < text.size() && text[at] == '-';
    size_t end = negative ? at + 1 : at;
    const size_t first = end;
    long long value = 0;
    // Leading zeros are refused below, so eleven digits mean at least 10000000000, which is beyond
    // int but still fits a long long.
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - first <= 10) {
        value = value * 10 + (text[end] - '0');
        ++end;
    }
    // Eleven digits at most are read: any more are out of range anyway.
    const size_t digits = end - first;
    if (digits == 0) return std::nullopt;
    if (text[first] == '0' && (digits > 1 || negative)) return std::nullopt;  // "07", "-0": never printed so
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return ReadNumber{static_cast<int>(value), end};
}

// Both parse and holds go through here, so 7, 3 and 3, 7 meet as the same pair (3, 7).
std::pair<int, int> ordered(int a, int b) { return a <= b ? std::pair(a, b) : std::pair(b, a); }

}  // namespace

RelationList RelationList::parse(std::string_view text) {
    RelationList list;
    // After a malformed item the scan resumes just behind its "[", so "[[1–2]" still yields the
    // pair (1, 2).
    for (size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
        const auto a = printedNumber(text, at + 1);
        if (!a || a->end >= text.size() || text[a->end] != kRelationDash) continue;
        const auto b = printedNumber(text, a->end + 1);
        if (!b || b->end >= text.size() || text[b->end] != ']') continue;
        list.pairs_.push_back(ordered(a->value, b->value));
    }
    // The binary search in holds needs sorted pairs, and unique removes only duplicates that stand
    // next to each other.
    std::sort(list.pairs_.begin(), list.pairs_.end());
    list.pairs_.erase(std::unique(list.pairs_.begin(), list.pairs_.end()), list.pairs_.end());
    return list;
}

bool RelationList::holds(int a, int b) const { return std::binary_search(pairs_.begin(), pairs_.end(), ordered(a, b)); }

// std::to_string prints numbers in the form parse accepts, so an item built here is read back: 7
// and 3 give "[7–3]", stored as (3, 7).
std::string relationItem(int a, int b) {
    std::string item(1, '[');
    item.append(std::to_string(a)).append(1, kRelationDash).append(std::to_string(b)).append(1, ']');
    return item;
}

// The order of the checks is the precedence, as each hit overwrites the one before: a pair in both
// green and brown comes out Brown.
Relation classifyPair(const RelationLists& lists, int a, int b) {
    Relation relation = Relation::None;
    if (lists.green.holds(a, b)) relation = Relation::Green;
    if (lists.yellow.holds(a, b)) relation = Relation::Yellow;
    if (lists.brown.holds(a, b)) relation = Relation::Brown;
    return relation;
}

// Built on the first call and kept. Five rows of 4 borders and then five columns of 4 fill all 40
// entries.
const std::array<GridBorder, kGridBorders>& gridBorders() {
    static const std::array<GridBorder, kGridBorders> borders = [] {
        std::array<GridBorder, kGridBorders> list{};
        size_t k = 0;
        for (int row = 1; row <= kGridRows; ++row)
            for (int column = 1; column < kGridColumns; ++column) {
                // Row 2, column 3 gives slot 7, whose right neighbour is slot 8.
                const int slot = (row - 1) * kGridColumns + column - 1;
                list[k++] = {slot, slot + 1, row, column, true};
            }
        for (int column = 1; column <= kGridColumns; ++column)
            for (int row = 1; row < kGridRows; ++row) {
                // Here row 2, column 3 pairs slot 7 with slot 12, one row further down.
                const int slot = (row - 1) * kGridColumns + column - 1;
                list[k++] = {slot, slot + kGridColumns, row, column, false};
            }
        return list;
    }();
    return borders;
}

// Entry k of the result belongs to entry k of gridBorders(), so the two orders must stay the same.
// An empty slot gets no special treatment: its 0 is looked up like any other number.
BorderRelations classifyBorders(const RelationLists& lists, const GridValues& values) {
    BorderRelations relations{};
    const auto& borders = gridBorders();
    for (size_t k = 0; k < borders.size(); ++k)
        relations[k] = classifyPair(lists, values[size_t(borders[k].first)], values[size_t(borders[k].second)]);
    return relations;
}

// The colour carries no weight: a brown border counts as much as a green one, and the score runs
// from 0 to 40.
int relationScore(const BorderRelations& relations) {
    return static_cast<int>(std::count_if(relations.begin(), relations.end(), [](Relation r) { return r != Relation::None; }));
}

std::vector<std::string> storedSolutions(std::string_view text) {
    std::vector<std::string> solutions;
    for (std::string& piece : splitText(":", text))
        if (piece.find_first_not_of(" \t") != std::string::npos) solutions.push_back(std::move(piece));
    return solutions;
}

int solutionPicture(const std::vector<std::string>& items, int slot) {
    // The test for slot < 1 comes first, so the cast never meets a negative number.
    if (slot < 1 || static_cast<size_t>(slot) >= items.size()) return 0;
    const std::string& item = items[size_t(slot)];
    // Tested before requireInteger, so that a blank item means an empty slot and not an error.
    if (item.find_first_not_of(' ') == std::string::npos) return 0;
    const int picture = requireInteger(item);
    return picture >= 1 && picture <= kGridSlots ? picture : 0;
}

RelationSearchTable prepareRelationSearch(const RelationLists& lists, const std::array<int, kGridSlots + 1>& numbers,
                                          const std::array<bool, kGridSlots>& slotPresent) {
    constexpr int kRows = RelationSearchTable::kRows;
    RelationSearchTable table;
    table.prepared = true;
    table.relationNumbers = numbers;
    table.relationNumbers[0] = 0;  // an empty slot
    // Index 0 stands for an empty slot and has its own row and column, so arrangementScore can
    // look it up without a branch.
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kRows; ++j)
            table.related[size_t(i * kRows + j)] =
                classifyPair(lists, table.relationNumbers[size_t(i)], table.relationNumbers[size_t(j)]) != Relation::None;
    // Combined by a bitwise and, 0xFF leaves a picture number as it is and 0 turns it into 0, the
    // empty slot.
    for (size_t k = 0; k < slotPresent.size(); ++k) table.slotMask[k] = slotPresent[k] ? 0xFF : 0;
    table.pictureLines.fill(-1);
    table.slotLines.fill(-1);
    return table;
}

// The look-ups are not range-checked: every number in the arrangement must be below kRows.
int arrangementScore(const RelationSearchTable& table, const Arrangement& arrangement) {
    constexpr int kRows = RelationSearchTable::kRows;
    // A slot the page lacks holds no picture.
    std::array<int, kGridSlots> picture;
    for (size_t k = 0; k < picture.size(); ++k) picture[k] = arrangement[k] & table.slotMask[k];
    const std::uint8_t* related = table.related.data();
    int score = 0;
    // k + 1 is a multiple of 5 at slots 4, 9, 14, 19 and 24, the ends of the rows, which have no
    // right neighbour.
    for (size_t k = 0; k < picture.size(); ++k)
        if ((k + 1) % kGridColumns != 0) score += related[picture[k] * kRows + picture[k + 1]];
    // The last k is 19, whose lower neighbour 24 is the last slot.
    for (size_t k = 0; k + kGridColumns < picture.size(); ++k) score += related[picture[k] * kRows + picture[k + kGridColumns]];
    return score;
}

// Starts from 1 to 25 in order and only swaps entries, so each picture occurs exactly once.
Arrangement drawArrangement(RandomSource& random) {
    Arrangement arrangement;
    for (size_t k = 0; k < arrangement.size(); ++k) arrangement[k] = static_cast<std::uint8_t>(k + 1);
    // A Fisher-Yates shuffle: every order equally likely from 24 draws, where
    // drawing again until a number not drawn before comes up needs about 95.
    for (int k = kGridSlots - 1; k > 0; --k) std::swap(arrangement[size_t(k)], arrangement[size_t(random.below(k + 1))]);
    return arrangement;
}

std::string arrangementText(const Arrangement& arrangement) {
    std::string text;
    // std::to_string takes the byte as an int, so picture 7 is written as the digit "7" and not as
    // the character with code 7.
    for (std::uint8_t picture : arrangement) text += std::to_string(picture) + "-";
    return text;
}

std::string searchLogLine(int score, const Arrangement& arrangement) {
    return "bodu:" + std::to_string(score) + ":  " + arrangementText(arrangement);
}

// The limits are tested after an arrangement has been scored, so at least one is drawn even when
// slice.arrangements is 0.
Arrangement searchSlice(const RelationSearchTable& table, RandomSource& random, int& best, const SearchSlice& slice,
                        const std::function<void(const Arrangement&, int score)>& log) {
    best = std::max(best, kLowestLoggedScore);
    Arrangement arrangement;
    for (int done = 0;;) {
        arrangement = drawArrangement(random);
        const int score = arrangementScore(table, arrangement);
        // An equal score is logged again.
        if (score >= best) {
            best = score;
            log(arrangement, score);
        }
        if (++done >= slice.arrangements) break;
        // The time is asked about after 64, 128 and so on, so a slice can run on for up to 64
        // arrangements after its time is over.
        if (slice.timeLeft && done % SearchSlice::kTimeCheckEvery == 0 && !slice.timeLeft()) break;
    }
    return arrangement;
}

}  // namespace zk
