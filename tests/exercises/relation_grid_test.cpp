// The relation grid's pure parts: the relation lists, the classification of
// pairs and borders, the stored solutions, the search's table, draws, log
// lines and slices.

#include "document/lesson_error.h"
#include "document/text_helpers.h"
#include "exercises/relation_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace zk {
namespace {

// Checks each part first against small hand-written tables, then against a second route to the
// same result. Texts built by item() are parsed into lists, the lists classify pairs and the
// grid's borders, and the number of related borders is the score. The search tests rest on that:
// the prepared table must score as the border evaluation does, and a slice must match draws
// replayed one at a time. The replay works because two random sources given the same seed stay in
// step, so each must make the same calls in the same order.
const std::string kDash(1, '\x96');

// Takes texts rather than numbers, so that a case can also write forms no printed number has, such
// as "02" or "+2".
std::string item(const std::string& a, const std::string& b) { return "[" + a + kDash + b + "]"; }

TEST(RelationList, HoldsAnItemWrittenInEitherOrderAndPrintedAsNumbersAre) {
    struct Case {
        std::string text;
        int a, b;
        bool held;
    };
    // The refused spellings show that an item matches by how its numbers are printed, not by their
    // value: "02", "+2" and "-0" serve neither 2 nor 0. 2147483648 is one past the largest int and
    // must not wrap round to -2147483648. In the last item case an unfinished "[1" must not
    // swallow the good item after it.
    const Case cases[] = {
        {item("2", "7"), 2, 7, true},
        {"x " + item("7", "2") + " y", 2, 7, true},  // the item written for 7 and 2 serves 2 and 7
        {item("7", "2"), 7, 2, true},
        {"[2-7]", 2, 7, false},  // a hyphen is not the en dash
        {item("02", "7"), 2, 7, false},
        {item("+2", "7"), 2, 7, false},
        {item(" 2", "7"), 2, 7, false},
        {item("12", "7"), 2, 7, false},
        {item("12", "7"), 12, 7, true},
        {item("2", "78"), 2, 7, false},
        {item("-3", "5"), -3, 5, true},
        {item("5", "-3"), -3, 5, true},
        {item("-0", "5"), 0, 5, false},
        {item("0", "5"), 0, 5, true},
        {"[" + item("2", "7") + "]", 2, 7, true},
        {"[2" + kDash + "7", 2, 7, false},
        {"[2" + kDash + kDash + "7]", 2, 7, false},
        {item("2147483647", "-2147483648"), 2147483647, -2147483648, true},
        {item("2147483648", "1"), -2147483648, 1, false},
        {item("1", "2") + item("3", "4"), 3, 4, true},
        {item("1", "2") + item("3", "4"), 2, 3, false},
        {"[1" + kDash + item("3", "4"), 3, 4, true},
        {"", 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelationList::parse(c.text).holds(c.a, c.b), c.held) << c.text << " " << c.a << "," << c.b;
}

TEST(RelationList, ATextEndingInsideAnItemIsReadNoFurther) {
    // Each text in a buffer of its own size, so that a read past its end is
    // a fault the address sanitizer reports.
    const std::string whole = item("2", "-7");
    // The whole item has six characters, so the lengths 0 to 5 cut it at each place before the
    // closing bracket, also between the minus sign and its digit.
    for (size_t length = 0; length < whole.size(); ++length) {
        const std::unique_ptr<char[]> exact(new char[length]);
        // No terminating zero is added: the length alone tells the parser where the text ends.
        std::copy_n(whole.data(), length, exact.get());
        EXPECT_TRUE(RelationList::parse({exact.get(), length}).pairs().empty()) << length;
    }
    // The uncut text must give the pair; otherwise a parser that finds nothing would pass the loop
    // above.
    EXPECT_TRUE(RelationList::parse(whole).holds(2, -7));
}

TEST(RelationList, EachPairOnceSmallerFirst) {
    const RelationList list = RelationList::parse(item("7", "2") + item("2", "7") + item("9", "-1") + item("5", "5"));
    // The pairs come out sorted, not in the order written: 9 and -1 stand third in the text but
    // lead as (-1, 9). The two spellings of 2 and 7 become one entry, and a number paired with
    // itself is kept.
    const std::vector<std::pair<int, int>> expected = {{-1, 9}, {2, 7}, {5, 5}};
    EXPECT_EQ(list.pairs(), expected);
    // Writing an item keeps the order given, unlike pairs(): 7 stays in front of -2.
    EXPECT_EQ(relationItem(7, -2), "[7" + kDash + "-2]");
}

TEST(RelationGrid, BrownWinsOverYellowOverGreen) {
    // The lists stand in the order green, yellow, brown. Pairs that overlap are partly written the
    // other way round, so precedence has to hold whichever order each list uses.
    const RelationLists lists{RelationList::parse(item("1", "2") + item("3", "4") + item("5", "6") + item("9", "0")),
                              RelationList::parse(item("4", "3") + item("8", "7") + item("6", "5")),
                              RelationList::parse(item("2", "1") + item("6", "5") + item("10", "11"))};
    struct Case {
        int a, b;
        Relation relation;
    };
    // The last two cases are unrelated for different reasons: 0 occurs in a list but not paired
    // with itself, and 1 and 3 both occur but in different items.
    const Case cases[] = {
        {1, 2, Relation::Brown},  {2, 1, Relation::Brown},  // green and brown
        {3, 4, Relation::Yellow},                           // green and yellow
        {5, 6, Relation::Brown},                            // all three
        {7, 8, Relation::Yellow}, {11, 10, Relation::Brown}, {0, 9, Relation::Green},
        {0, 0, Relation::None},   {1, 3, Relation::None},
    };
    for (const Case& c : cases) EXPECT_EQ(classifyPair(lists, c.a, c.b), c.relation) << c.a << "," << c.b;
}

TEST(RelationGrid, BordersBetweenColumnsRowByRowThenBetweenRowsColumnByColumn) {
    const auto& borders = gridBorders();
    struct Case {
        size_t index;
        GridBorder border;
    };
    // Slots count from 0 along the rows, while row and column count from 1 and are those of the
    // border's first slot. Between columns the index is 4 * (row - 1) + (column - 1), so row 5,
    // column 4 gives 19. Between rows it is 20 + 4 * (column - 1) + (row - 1), so row 1, column 2
    // gives 24.
    const Case cases[] = {
        {0, {0, 1, 1, 1, true}},     {3, {3, 4, 1, 4, true}},     {4, {5, 6, 2, 1, true}},
        {19, {23, 24, 5, 4, true}},  {20, {0, 5, 1, 1, false}},   {23, {15, 20, 4, 1, false}},
        {24, {1, 6, 1, 2, false}},   {39, {19, 24, 4, 5, false}},
    };
    for (const Case& c : cases) {
        const GridBorder& b = borders[c.index];
        EXPECT_EQ(std::tie(b.first, b.second, b.row, b.column, b.betweenColumns),
                  std::tie(c.border.first, c.border.second, c.border.row, c.border.column, c.border.betweenColumns))
            << c.index;
    }
    // The cases above sample the numbering; this shows that no pair of slots is listed twice
    // anywhere in it.
    std::set<std::pair<int, int>> distinct;
    for (const GridBorder& b : borders) distinct.insert({b.first, b.second});
    EXPECT_EQ(distinct.size(), borders.size());
}

TEST(RelationGrid, AnEmptySlotIsZeroAndCountsOnlyWhereAListHoldsZero) {
    const RelationLists lists{RelationList::parse(item("7", "2")), {},
                              RelationList::parse(item("2", "9") + item("0", "9"))};
    GridValues values{};
    values[0] = 2;  // row 1, column 1
    values[1] = 7;  // row 1, column 2
    values[5] = 9;  // row 2, column 1
    const BorderRelations relations = classifyBorders(lists, values);
    EXPECT_EQ(relations[0], Relation::Green);   // 2 | 7
    EXPECT_EQ(relations[1], Relation::None);    // 7 | empty
    EXPECT_EQ(relations[4], Relation::Brown);   // 9 | empty
    EXPECT_EQ(relations[20], Relation::Brown);  // 2 over 9
    EXPECT_EQ(relations[21], Relation::Brown);  // 9 over empty
    EXPECT_EQ(relations[24], Relation::None);   // 7 over empty
    // One point for each related border, whatever its colour: borders 0, 4, 20 and 21.
    EXPECT_EQ(relationScore(relations), 4);
    // With the grid all empty each border compares 0 with 0. That pair is in none of the lists
    // here, so nothing scores, although 0 does occur paired with 9.
    values.fill(0);
    EXPECT_EQ(relationScore(classifyBorders(lists, values)), 0);
    // Once a list holds 0 with 0, the same empty grid scores on all its borders.
    const RelationLists zeros{RelationList::parse(item("0", "0")), {}, {}};
    EXPECT_EQ(relationScore(classifyBorders(zeros, values)), kGridBorders);
}

TEST(RelationSolutions, SolutionsBetweenColonsAndThePictureOfEachSlot) {
    struct Split {
        std::string text;
        std::vector<std::string> solutions;
    };
    // Empty pieces are dropped wherever they stand, and so is a piece of blanks alone, as in "
    // :a".
    const Split splits[] = {
        {"a-1:b-2", {"a-1", "b-2"}}, {"a-1:", {"a-1"}}, {":", {}}, {"", {}}, {" :a", {"a"}}, {"a::b", {"a", "b"}},
    };
    for (const Split& s : splits) EXPECT_EQ(storedSolutions(s.text), s.solutions) << s.text;

    // Splits into ten items, 0 to 9. Slot 0 gives 0 although item 0 is a valid 5, so the pictures
    // are read from item 1 on. 26 is past the last picture and counts as empty, as do a blank item
    // and a slot outside the list; "03" and " 4" are still read as numbers.
    const std::vector<std::string> items = splitText("-", "5-0-7-26-25-03- 4--x-1");
    struct Case {
        int slot;
        int picture;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {2, 7}, {3, 0}, {4, 25}, {5, 3}, {6, 4}, {7, 0}, {9, 1}, {10, 0}, {30, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(solutionPicture(items, c.slot), c.picture) << c.slot;
    // Text that is neither empty nor a number is an error rather than an empty slot, and the
    // message quotes it.
    try {
        solutionPicture(items, 8);
        ADD_FAILURE() << "\"x\" taken for a number";
    } catch (const LessonError& error) {
        EXPECT_STREQ(error.what(), "\"x\" is not a valid integer value.");
    }
}

TEST(RelationSearch, DrawsAreEveryOrderFromTheOneSourceNeverRepeatedBySeeding) {
    RandomSource random(7), again(7);
    // An even draw puts each picture into each slot about 2000 / 25 = 80 times; the floor of 40
    // checked below leaves wide room for chance.
    std::array<std::array<int, kGridSlots>, kGridSlots> seen{};  // [slot][picture - 1]
    Arrangement previous{};
    for (int draw = 0; draw < 2000; ++draw) {
        const Arrangement arrangement = drawArrangement(random);
        Arrangement sorted = arrangement;
        std::sort(sorted.begin(), sorted.end());
        // Sorted, an arrangement must read 1 to 25, so each picture occurs exactly once. The
        // assertion has to stop the test here, because the next line uses the pictures as indexes.
        for (size_t k = 0; k < sorted.size(); ++k) ASSERT_EQ(sorted[k], k + 1) << draw;
        for (size_t k = 0; k < arrangement.size(); ++k) ++seen[k][arrangement[k] - 1u];
        // The first comparison is against all zeros, which no valid arrangement equals. Later ones
        // would catch a source seeded afresh for each draw, which would give the same order again.
        EXPECT_NE(arrangement, previous) << draw;
        previous = arrangement;
        ASSERT_EQ(drawArrangement(again), arrangement) << "the same seed repeats the run";
    }
    // Every picture comes into every slot, its own too.
    for (size_t k = 0; k < seen.size(); ++k)
        for (size_t p = 0; p < seen[k].size(); ++p) EXPECT_GT(seen[k][p], 40) << "slot " << k << " picture " << p + 1;
}

TEST(RelationSearch, ArrangementTextAndLogLine) {
    Arrangement arrangement;
    // Counts down from 25 to 1. The two assignments after it exchange the 25 in slot 0 with the 4
    // in slot 21, so it remains a valid arrangement but is no longer a plain run.
    for (size_t k = 0; k < arrangement.size(); ++k) arrangement[k] = static_cast<std::uint8_t>(25 - k);
    arrangement[0] = 4;
    arrangement[21] = 25;
    const std::string text = "4-24-23-22-21-20-19-18-17-16-15-14-13-12-11-10-9-8-7-6-5-25-3-2-1-";
    EXPECT_EQ(arrangementText(arrangement), text);
    EXPECT_EQ(searchLogLine(31, arrangement), "bodu:31:  " + text);
}

// Relation numbers for pictures 1 to 25 and lists of pairs drawn from
// them, some numbers shared, some negative; a few slots missing.
struct RandomPage {
    explicit RandomPage(std::uint32_t seed) : random(seed) {
        // The values run from -3 to 8, twelve in all for 25 pictures, so some are bound to be
        // shared. Entry 0 stays 0.
        for (int n = 1; n <= kGridSlots; ++n) numbers[size_t(n)] = random.below(12) - 3;
        std::string texts[3];
        for (int k = 0; k < 60; ++k)
            texts[random.below(3)] += item(std::to_string(random.below(12) - 3), std::to_string(random.below(12) - 3)) + " ";
        lists = {RelationList::parse(texts[0]), RelationList::parse(texts[1]), RelationList::parse(texts[2])};
        present.fill(true);
    }
    // The slow route to a grid: each slot takes the number of the picture lying in it, and a
    // missing slot takes 0, the value of an empty one.
    GridValues valuesOf(const Arrangement& arrangement) const {
        GridValues values{};
        for (size_t k = 0; k < values.size(); ++k) values[k] = present[k] ? numbers[arrangement[k]] : 0;
        return values;
    }
    RandomSource random;
    // One entry more than there are pictures, so that a picture's number, counted from 1, is its
    // index.
    std::array<int, kGridSlots + 1> numbers{};
    std::array<bool, kGridSlots> present{};
    RelationLists lists;
};

TEST(RelationSearch, TheTableScoresAsTheGridEvaluationDoes) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        RandomPage page(seed);
        if (seed == 2) page.present[3] = page.present[12] = page.present[24] = false;  // count as empty
        if (seed == 3) page.numbers[5] = 0;  // a picture the page lacks
        const RelationSearchTable table = prepareRelationSearch(page.lists, page.numbers, page.present);
        EXPECT_TRUE(table.prepared);
        EXPECT_EQ(table.relationNumbers[0], 0);
        // No page lines until the page gives them.
        EXPECT_TRUE(std::all_of(table.pictureLines.begin(), table.pictureLines.end(), [](int line) { return line == -1; }));
        EXPECT_TRUE(std::all_of(table.slotLines.begin(), table.slotLines.end(), [](int line) { return line == -1; }));
        int related = 0;
        for (int draw = 0; draw < 300; ++draw) {
            const Arrangement arrangement = drawArrangement(page.random);
            // The grid evaluation serves as the reference: it looks up each border's pair in the
            // lists anew, without the table.
            const int score = relationScore(classifyBorders(page.lists, page.valuesOf(arrangement)));
            ASSERT_EQ(arrangementScore(table, arrangement), score) << "seed " << seed << " draw " << draw;
            related += score;
        }
        // Guards against an empty agreement: if hardly any pictures were related, both routes
        // would return 0 and match without proving anything.
        EXPECT_GT(related, 300) << "the lists relate pictures";
    }
}

// Logs what a slice hands over.
struct Logged {
    std::vector<std::pair<Arrangement, int>> lines;
    // The returned function points back to this object, so the object must stay in place and
    // outlive the function's use.
    std::function<void(const Arrangement&, int)> sink() {
        return [this](const Arrangement& a, int score) { lines.emplace_back(a, score); };
    }
};

TEST(RelationSearch, ASliceLogsInOrderEveryArrangementReachingTheBestSoFar) {
    RandomPage page(5);
    // Most pairs related: scores around 30.
    std::string most;
    // Starting b at a writes each unordered pair once. A pair is left out when a + b + 9 divides
    // by 4: 1 and 2 give 12 and are dropped, 1 and 3 give 13 and are kept.
    for (int a = -3; a <= 8; ++a)
        for (int b = a; b <= 8; ++b)
            if ((a + b + 9) % 4 != 0) most += item(std::to_string(a), std::to_string(b));
    page.lists = {RelationList::parse(most), {}, {}};
    const RelationSearchTable table = prepareRelationSearch(page.lists, page.numbers, page.present);
    RandomSource random(11), replay(11);
    int best = 0;
    Logged logged;
    // The empty function means no clock, so the count of 500 alone ends the slice.
    const Arrangement last = searchSlice(table, random, best, {500, {}}, logged.sink());
    // The same draws, judged one by one.
    int expectedBest = kLowestLoggedScore;
    std::vector<std::pair<Arrangement, int>> expected;
    Arrangement drawn{};
    for (int k = 0; k < 500; ++k) {
        drawn = drawArrangement(replay);
        const int score = arrangementScore(table, drawn);
        // Equality counts too, so an arrangement that ties the best is logged without raising it.
        if (score >= expectedBest) {
            expectedBest = score;
            expected.emplace_back(drawn, score);
        }
    }
    EXPECT_EQ(logged.lines, expected);
    EXPECT_EQ(last, drawn);
    EXPECT_EQ(best, expectedBest);
    // Equal seeds show that the slice took exactly these 500 draws from its source and none beyond
    // them.
    EXPECT_EQ(random.currentSeed(), replay.currentSeed());
    ASSERT_GE(expected.size(), 3u);
    EXPECT_GT(expectedBest, kLowestLoggedScore);
    // Equal scores are logged again.
    bool equal = false;
    // Comparing neighbours is enough: the best never falls, so logged scores never fall either and
    // equal ones lie side by side.
    for (size_t k = 1; k < expected.size(); ++k) equal = equal || expected[k].second == expected[k - 1].second;
    EXPECT_TRUE(equal);
}

TEST(RelationSearch, TheBestStartsAtTwentySixAndStaysAboveIt) {
    RandomPage page(5);
    const RelationLists all{RelationList::parse(item("0", "0")), {}, {}};
    std::array<int, kGridSlots + 1> zeros{};
    const RelationSearchTable everything = prepareRelationSearch(all, zeros, page.present);  // every score 40
    const RelationSearchTable nothing = prepareRelationSearch({}, zeros, page.present);      // every score 0
    struct Case {
        const RelationSearchTable* table;
        int bestBefore, bestAfter;
        size_t lines;
    };
    // A best below 26 is lifted to 26 even if nothing is logged, and a higher one is kept. With
    // every score 40, the first draw raises the best from 0 and the other four tie it, which makes
    // five lines. A best of 41 is out of reach, so nothing is logged.
    const Case cases[] = {
        {&nothing, 0, 26, 0}, {&nothing, 30, 30, 0}, {&everything, 0, 40, 5}, {&everything, 40, 40, 5}, {&everything, 41, 41, 0},
    };
    for (const Case& c : cases) {
        RandomSource random(3);
        int best = c.bestBefore;
        Logged logged;
        searchSlice(*c.table, random, best, {5, {}}, logged.sink());
        EXPECT_EQ(best, c.bestAfter) << c.bestBefore;
        EXPECT_EQ(logged.lines.size(), c.lines) << c.bestBefore;
    }
}

TEST(RelationSearch, ASliceEndsAtItsCountOrWhenItsTimeIsUp) {
    // Scores play no part here, so an empty table will do.
    const RelationSearchTable table = prepareRelationSearch({}, {}, {});
    // How many arrangements a slice drew, from how far the source went.
    const auto drawsOf = [&](const SearchSlice& slice) {
        RandomSource random(9), replay(9);
        int best = 0;
        searchSlice(table, random, best, slice, [](const Arrangement&, int) {});
        int draws = 0;
        // Draws from a source with the same seed until it has gone as far as the slice's did. The
        // cap keeps a mismatch from looping without end.
        while (replay.currentSeed() != random.currentSeed() && draws < 100000) {
            drawArrangement(replay);
            ++draws;
        }
        return draws;
    };
    int asked = 0;
    // The answer count is copied into the returned function because the parameter is gone by the
    // time it is called; the counter is shared by reference so the test can read it afterwards.
    const auto timeUpAfter = [&asked](int answersYes) {
        asked = 0;
        return [&asked, answersYes] { return asked++ < answersYes; };
    };
    struct Case {
        int arrangements;
        int yesAnswers;  // -1: no clock
        int draws;
        int asks;
    };
    // At least one arrangement is drawn, even when 0 are asked for. The clock is asked after each
    // 64 draws, but not once the count is reached: 128 draws ask once, at 64, while 129 ask at 64
    // and at 128. A "no" at the first question ends a slice of 1000 after 64 draws.
    const Case cases[] = {
        {3, -1, 3, 0},   {0, -1, 1, 0},       {1, -1, 1, 0},       {1000, 0, 64, 1},
        {1000, 1, 128, 2}, {100, 5, 100, 1}, {128, 5, 128, 1},     {129, 5, 129, 2},
    };
    for (const Case& c : cases) {
        SearchSlice slice{c.arrangements, {}};
        if (c.yesAnswers >= 0) slice.timeLeft = timeUpAfter(c.yesAnswers);
        else asked = 0;
        EXPECT_EQ(drawsOf(slice), c.draws) << c.arrangements << " " << c.yesAnswers;
        EXPECT_EQ(asked, c.asks) << c.arrangements << " " << c.yesAnswers;
    }
}

}  // namespace
}  // namespace zk
