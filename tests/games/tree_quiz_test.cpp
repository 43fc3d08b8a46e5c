// The tree file reader and the tree quiz's rules: the variants over a run,
// the used flags and their clearing, the draw, the strict answer rectangles
// and the statistics caption.

#include "games/tree_quiz/tree_file.h"
#include "games/tree_quiz/tree_quiz.h"

#include <gtest/gtest.h>

#include <set>

namespace zk {
namespace {

TEST(TreeFile, ReadsNameAndPictureBaseAndPassesOverLinesWithoutThem) {
    const TreeFile file = readTreeFile({"Dub:dub:listnaty", "jen jmeno", "", "Buk:buk", "Smrk:smrk", ":prazdne"}, "s.txt");
    ASSERT_EQ(file.trees.size(), 4u);
    EXPECT_EQ(file.trees[0].name, "Dub");
    EXPECT_EQ(file.trees[0].base, "dub");
    EXPECT_EQ(file.trees[3].name, "");
    EXPECT_EQ(file.linesWithoutField, (std::vector<int>{2, 3}));
    EXPECT_TRUE(file.faults.empty());
    EXPECT_EQ(treeVariantPicture(file.trees[1], 3), "dreviny/mk/buk3.jpg");
}

TEST(TreeFile, NeedsThreeTreesAndUsesSixHundredAtMost) {
    const TreeFile two = readTreeFile({"Dub:dub", "Buk:buk", "x"}, "s.txt");
    EXPECT_FALSE(two.usable());
    ASSERT_EQ(two.faults.size(), 1u);
    EXPECT_NE(two.faults[0].find("\"s.txt\" names 2 trees"), std::string::npos) << two.faults[0];
    EXPECT_TRUE(readTreeFile({"a:a", "b:b", "c:c"}, "s.txt").usable());
    for (const int written : {600, 601}) {
        std::vector<std::string> lines;
        for (int k = 1; k <= written; ++k) lines.push_back("T:t" + std::to_string(k));
        const TreeFile file = readTreeFile(lines, "s.txt");
        EXPECT_EQ(file.trees.size(), 600u);
        EXPECT_EQ(file.trees.back().base, "t600");
        EXPECT_EQ(file.faults.size(), written == 600 ? 0u : 1u);
    }
}

// The trees of the three slots and of the three labels.
std::set<int> treesOf(const std::array<int, 4>& trees) { return {trees[1], trees[2], trees[3]}; }

TEST(TreeQuiz, CyclesTheVariantsAndDrawsThreeDifferentTreesNamedInSomeOrder) {
    GameState games;
    RandomSource random(3);
    const int expected[] = {1, 2, 3, 4, 1, 2};
    for (const int variant : expected) {
        setUpTreeDraw(games, 40, random);
        EXPECT_EQ(games.treeVariant, variant);
        const std::set<int> slots = treesOf(games.slotTree);
        EXPECT_EQ(slots.size(), 3u);
        EXPECT_EQ(treesOf(games.labelTree), slots);
        for (const int tree : slots) EXPECT_TRUE(tree >= 1 && tree <= 40);
    }
}

TEST(TreeQuiz, ClearsAVariantsFlagsWhenFewerThanThreeOfItsTreesAreLeft) {
    GameState games;
    RandomSource random(5);
    setUpTreeDraw(games, 5, random);  // variant 1: three of five shown
    const std::set<int> first = treesOf(games.slotTree);
    for (int build = 2; build <= 4; ++build) setUpTreeDraw(games, 5, random);
    int shownInVariant1 = 0;
    for (int tree = 1; tree <= 5; ++tree) shownInVariant1 += games.treeUsed[static_cast<size_t>(tree)][0];
    EXPECT_EQ(shownInVariant1, 3);
    setUpTreeDraw(games, 5, random);  // variant 1 again: two left, so the flags go first
    EXPECT_EQ(games.treeVariant, 1);
    shownInVariant1 = 0;
    for (int tree = 1; tree <= 5; ++tree) shownInVariant1 += games.treeUsed[static_cast<size_t>(tree)][0];
    EXPECT_EQ(shownInVariant1, 3) << "the flags of the first build were cleared before the draw";
    // With four trees left instead, nothing is cleared: the three come from the rest.
    GameState wide;
    setUpTreeDraw(wide, 7, random);
    const std::set<int> earlier = treesOf(wide.slotTree);
    for (int build = 2; build <= 5; ++build) setUpTreeDraw(wide, 7, random);
    for (const int tree : treesOf(wide.slotTree)) EXPECT_FALSE(earlier.count(tree)) << tree;
    (void)first;
}

TEST(TreeQuiz, SixTreesShowEveryTreeInAVariantBeforeItsFlagsAreCleared) {
    GameState games;
    RandomSource random(9);
    const auto shownInVariant1 = [&] {
        int shown = 0;
        for (int tree = 1; tree <= 6; ++tree) shown += games.treeUsed[static_cast<size_t>(tree)][0];
        return shown;
    };
    setUpTreeDraw(games, 6, random);
    const std::set<int> first = treesOf(games.slotTree);
    for (int build = 2; build <= 4; ++build) setUpTreeDraw(games, 6, random);
    // Build 5, variant 1: three trees are left, just enough, so nothing is cleared.
    setUpTreeDraw(games, 6, random);
    EXPECT_EQ(shownInVariant1(), 6);
    for (const int tree : treesOf(games.slotTree)) EXPECT_FALSE(first.count(tree)) << tree;
    // Build 9, variant 1: none left, the flags go first.
    for (int build = 6; build <= 9; ++build) setUpTreeDraw(games, 6, random);
    EXPECT_EQ(games.treeVariant, 1);
    EXPECT_EQ(shownInVariant1(), 3);
}

TEST(TreeQuiz, ClearsEveryFlagOnTheFirstBuildOfTheRun) {
    GameState games;
    for (auto& flags : games.treeUsed) flags.fill(1);  // as if a file of another lesson had used them
    RandomSource random(1);
    setUpTreeDraw(games, 3, random);
    EXPECT_EQ(treesOf(games.slotTree), (std::set<int>{1, 2, 3}));
}

TEST(TreeQuiz, JudgesANameByItsCentreStrictlyInsideItsPicturesRectangle) {
    GameState games;
    games.slotTree = {0, 7, 8, 9};
    games.labelTree = {0, 8, 9, 7};  // label 1 names the tree of slot 2
    struct Case {
        int cx, cy;
        bool right;
    };
    const Case cases[] = {
        {400, 300, true},    // inside slot 2 (284, 145, 261 x 432)
        {285, 146, true},    // one pixel in at the top left
        {284, 300, false},   // on the left edge
        {545, 300, false},   // on the right edge (284 + 261)
        {400, 145, false},   // on the top edge
        {400, 577, false},   // on the bottom edge (145 + 432)
        {544, 576, true},
        {100, 300, false},   // under slot 1's picture: another tree
        {600, 300, false},   // under slot 3's
    };
    for (const Case& c : cases) EXPECT_EQ(nameRight(games, 1, c.cx, c.cy), c.right) << c.cx << "," << c.cy;
    EXPECT_EQ(slotOfLabel(games, 1), 2);
    EXPECT_EQ(slotOfLabel(games, 3), 1);
    // Before a build no label names a tree, and none is right anywhere.
    const GameState fresh;
    EXPECT_FALSE(nameRight(fresh, 1, 100, 300));
    EXPECT_EQ(slotOfLabel(fresh, 1), 0);
}

TEST(TreeQuiz, PlacesPicturesAndAnswersInTheirSlots) {
    EXPECT_EQ(treeSlotLeft(1), 20);
    EXPECT_EQ(treeSlotLeft(3), 554);
    EXPECT_EQ(answerRectangle(3), QRect(551, 145, 261, 432));
}

TEST(TreeQuiz, WritesTheStatisticsCaption) {
    EXPECT_EQ(statisticsText(3, 2), std::string(9, '\xA0') + "Celkem ot\xE1zek: 3\r\nSpr\xE1vn\xFD" "ch odpov\xEC" "d\xED: 2");
}

}  // namespace
}  // namespace zk
