/*
 * Draws the trees and name labels of a build and judges where a name was put. setUpTreeDraw
 * records the same tree number in slotTree and labelTree, and nameRight and slotOfLabel match a
 * label to its slot by comparing the two. The used flags and the variant live in GameState and
 * carry over from build to build.
 */
#include "games/tree_quiz/tree_quiz.h"

#include "document/windows1250.h"

namespace zk {

namespace {

constexpr int kSlotLefts[kTreeSlots + 1] = {0, 20, 288, 554};
constexpr int kAnswerLefts[kTreeSlots + 1] = {0, 17, 284, 551};
constexpr int kAnswerTop = 145, kAnswerWidth = 261, kAnswerHeight = 432;

bool inSlot(int slot) { return slot >= 1 && slot <= kTreeSlots; }

}  // namespace

int treeSlotLeft(int slot) { return inSlot(slot) ? kSlotLefts[slot] : 0; }

QRect answerRectangle(int slot) {
    return inSlot(slot) ? QRect(kAnswerLefts[slot], kAnswerTop, kAnswerWidth, kAnswerHeight) : QRect();
}

void setUpTreeDraw(GameState& games, int count, RandomSource& random) {
    if (count < kFewestTrees || count > kMostTrees) return;
    auto& used = games.treeUsed;
    int& variant = games.treeVariant;
    variant += 1;
    if (variant > kTreeVariants) variant = 1;
    // A stored variant of -1 becomes 0 here and starts the run afresh, while 4 has already wrapped
    // round to 1 with its flags kept.
    if (variant < 1) {
        variant = 1;
        for (int b = 1; b <= count; ++b) used[static_cast<size_t>(b)].fill(0);
    }
    const size_t v = static_cast<size_t>(variant - 1);
    int shown = 0;
    for (int b = 1; b <= count; ++b) shown += used[static_cast<size_t>(b)][v];
    // At least three unmarked trees must remain or the draw below could not end. With 10 trees, 9
    // are marked after three builds in a variant; 9 + 3 > 10, so the fourth clears them.
    if (shown + kTreeSlots > count)
        for (int b = 1; b <= count; ++b) used[static_cast<size_t>(b)][v] = 0;
    bool labelTaken[kTreeSlots + 1] = {};
    for (int number = 1; number <= kTreeSlots; ++number) {
        int b = 0;
        do b = 1 + random.below(count);
        while (used[static_cast<size_t>(b)][v] != 0);
        used[static_cast<size_t>(b)][v] = 1;
        games.slotTree[static_cast<size_t>(number)] = b;
        int position = 0;
        do position = 1 + random.below(kTreeSlots);
        while (labelTaken[position]);
        labelTaken[position] = true;
        games.labelTree[static_cast<size_t>(position)] = b;
    }
}

bool nameRight(const GameState& games, int number, int cx, int cy) {
    if (!inSlot(number)) return false;
    const int tree = games.labelTree[static_cast<size_t>(number)];
    if (tree == 0) return false;  // no build has drawn a tree for the label
    for (int slot = 1; slot <= kTreeSlots; ++slot) {
        const QRect area = answerRectangle(slot);
        // The bounds use x() + width() because QRect::right() is one less. For slot 1 a centre
        // counts from x 18 to 277 and y 146 to 576.
        const bool inside = area.x() < cx && cx < area.x() + area.width() && area.y() < cy && cy < area.y() + area.height();
        if (inside && games.slotTree[static_cast<size_t>(slot)] == tree) return true;
    }
    return false;
}

int slotOfLabel(const GameState& games, int number) {
    if (!inSlot(number)) return 0;
    const int tree = games.labelTree[static_cast<size_t>(number)];
    // The test for 0 keeps a label without a tree from matching a slot that holds 0 too.
    for (int slot = 1; slot <= kTreeSlots && tree != 0; ++slot)
        if (games.slotTree[static_cast<size_t>(slot)] == tree) return slot;
    return 0;
}

std::string statisticsText(int totalAnswers, int correctAnswers) {
    return std::string(9, '\xA0') + "Celkem ot\xE1zek: " + std::to_string(totalAnswers) + "\r\nSpr\xE1vn\xFD" "ch odpov\xEC" "d\xED: " +
           std::to_string(correctAnswers);
}

}  // namespace zk
