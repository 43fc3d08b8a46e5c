// The photo games' rules apart from the page: the size argument, the drawn
// photo, where a released piece lands, the clock's text.

#include "games/photo/grid_size.h"
#include "games/photo/picture_list.h"
#include "games/puzzle/puzzle_rules.h"
#include "pages/exercise_table.h"

#include <gtest/gtest.h>

#include <set>

namespace zk {
namespace {

// The two parts fall back separately: "0x3" loses only its zero and gives 5 columns by 3 rows, and
// "7", with no x, sets the columns and leaves the rows at 4. Empty, non-numeric, zero and negative
// parts all count as unusable.
TEST(GridSize, EachPartTakesItsDefaultWhenItIsNoUsableNumber) {
    struct Case {
        const char* argument;
        int columns, rows;
    };
    for (const Case& c : {Case{"3x2", 3, 2}, Case{"x", 5, 4}, Case{"ax", 5, 4}, Case{"", 5, 4}, Case{"7", 7, 4},
                          Case{"0x3", 5, 3}, Case{"-2x-1", 5, 4}, Case{"3xabc", 3, 4}, Case{"2x0", 2, 4},
                          Case{"10x10", 10, 10}}) {
        const GridSize grid = parseGridSize(c.argument);
        EXPECT_EQ(grid.columns, c.columns) << c.argument;
        EXPECT_EQ(grid.rows, c.rows) << c.argument;
    }
}

// Rows count beside cells because the column has one slot per row, and its records follow those of
// the cells: 3x2 takes 1 to 6 for cells, 7 and 8 for slots.
TEST(GridSize, ThePuzzleFitsWhileItsCellsAndRowsTakeAtMost600Records) {
    EXPECT_TRUE(puzzleFits({24, 24}));    // 576 + 24
    EXPECT_FALSE(puzzleFits({25, 24}));   // 600 + 24
    EXPECT_FALSE(puzzleFits({1, 600}));   // 600 + 600
    EXPECT_FALSE(puzzleFits({100000, 100000}));  // more than an int holds
}

TEST(PictureList, TheOldGameDrawsAgainPastNeLinesAndTheNewOneTakesThem) {
    const std::vector<std::string> list = readPictureList("ne\r\nprsmrk.jpg\r\nne\r\n");
    ASSERT_EQ(list, (std::vector<std::string>{"ne", "prsmrk.jpg", "ne"}));
    std::set<int> newGame;
    // Both draws start from the same seed, so only the flag differs between them.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        RandomSource random(seed);
        EXPECT_EQ(drawPicture(list, random, true), 1) << seed;
        RandomSource again(seed);
        newGame.insert(*drawPicture(list, again, false));
    }
    EXPECT_EQ(newGame, (std::set<int>{0, 1, 2}));
}

TEST(PictureList, AListWithNothingToDrawDrawsNothing) {
    RandomSource random(1);
    EXPECT_EQ(drawPicture({}, random, false), std::nullopt);
    // With nothing but "ne" lines, drawing again could never end, so the result must be empty.
    EXPECT_EQ(drawPicture({"ne", "ne"}, random, true), std::nullopt);
    // Index 0 is a valid draw here, distinct from the empty optional.
    EXPECT_EQ(drawPicture({"ne"}, random, false), 0);
}

// Two cells side by side, 10 x 10 at 0,0 and 10,0, and one slot at 30,0.
ExerciseTable twoCellsAndASlot() {
    ExerciseTable table;
    // {10, 10} is the size of one cell, not of the whole frame.
    layOutPuzzle(table, {2, 1}, {0, 0}, {10, 10}, {30, 0});
    return table;
}

// Ties: x 10 is 5 from both cell centres and goes to place 1; x 25 is 10 from places 2 and 3 and
// goes to 2.
TEST(NearestFreePlace, TheNearestFreeCentreWinsAndATieGoesToTheLowerPlace) {
    ExerciseTable table = twoCellsAndASlot();
    ASSERT_EQ(table.at(3, 1), 30);  // the slot's left
    struct Case {
        QPoint centre;
        int place;
    };
    // Centres at 5,5, 15,5 and 35,5.
    for (const Case& c : {Case{{5, 5}, 1}, Case{{10, 5}, 1}, Case{{11, 5}, 2}, Case{{25, 5}, 2}, Case{{26, 5}, 3},
                          Case{{500, 500}, 3}, Case{{-400, 5}, 1}})
        EXPECT_EQ(nearestFreePlace(table, c.centre), c.place) << c.centre.x() << "," << c.centre.y();
    // A taken cell is passed over, however near; the slot never stays taken.
    table.at(1, puzzle::kTaken) = 1;
    EXPECT_EQ(nearestFreePlace(table, {5, 5}), 2);
    table.at(2, puzzle::kTaken) = 1;
    EXPECT_EQ(nearestFreePlace(table, {5, 5}), 3);
    table.at(3, puzzle::kTaken) = 1;
    // 0 means no place is free; places count from 1.
    EXPECT_EQ(nearestFreePlace(table, {5, 5}), 0);
}

TEST(NearestFreePlace, APlaceAMillionPixelsAwayIsNotTaken) {
    const ExerciseTable table = twoCellsAndASlot();
    // The slot's centre at 35 is 1,000,005 pixels away, so even a free place is refused; from
    // 999,000 it is 998,965 and accepted.
    EXPECT_EQ(nearestFreePlace(table, {1'000'040, 5}), 0);
    EXPECT_EQ(nearestFreePlace(table, {999'000, 5}), 3);
}

TEST(PuzzleClock, MinutesAndSecondsOfTwoDigitsAndMinutesPast59) {
    // The literal is split because a hex escape takes every hex digit after it, and the A would be
    // read as part of \x8C.
    const std::string cas = "\xC4\x8C" "AS: ";
    EXPECT_EQ(clockText(0), cas + "00:00");
    EXPECT_EQ(clockText(9), cas + "00:09");
    EXPECT_EQ(clockText(10), cas + "00:10");
    EXPECT_EQ(clockText(59), cas + "00:59");
    EXPECT_EQ(clockText(61), cas + "01:01");
    EXPECT_EQ(clockText(600), cas + "10:00");
    EXPECT_EQ(clockText(75 * 60), cas + "75:00");
    EXPECT_EQ(clockText(100 * 60 + 9), cas + "100:09");
}

// The tag is place * 10000 + cell: 30003 is cell 3's piece in place 3, while a plain 3 has place
// 0.
TEST(PuzzlePieces, APieceIsHomeWhenItsPlaceIsItsCell) {
    EXPECT_TRUE(pieceHome(30003));
    EXPECT_FALSE(pieceHome(3));  // never dropped
    EXPECT_FALSE(pieceHome(40003));
    EXPECT_FALSE(pieceHome(70003));  // in a slot
}

}  // namespace
}  // namespace zk
