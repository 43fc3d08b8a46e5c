#pragma once

// The rules of the tree quiz, on the player's plain game state: every build
// of a tree-quiz page shows the next of four picture variants, three trees
// not yet shown in that variant, and their names in shuffled order; a name
// is right when its centre lies strictly inside the answer rectangle of the
// slot that shows its tree.

#include "games/tree_quiz/tree_file.h"
#include "pages/game_state.h"
#include "platform/random_source.h"

#include <QRect>
#include <string>

namespace zk {

inline constexpr int kTreeSlots = 3;
// The slots are 256 pixels wide.
inline constexpr int kTreeSlotWidth = 256;
int treeSlotLeft(int slot);
// Where a name counts as placed under the slot's picture.
QRect answerRectangle(int slot);

// A build over count trees (3 ... 600): the variant advanced (1 after 4, and
// 1 with every flag cleared on the first build of the run), the variant's
// flags cleared when fewer than three of its trees are left, then for slot
// 1, 2, 3 in turn a tree not yet shown in the variant drawn and marked, and
// a free name label drawn for it.
void setUpTreeDraw(GameState& games, int count, RandomSource& random);

// Whether the name on label number (1 ... 3), centred at (cx, cy), lies
// strictly inside the answer rectangle of the slot that shows its tree.
bool nameRight(const GameState& games, int number, int cx, int cy);

// The slot that shows the tree of label number, 0 for none.
int slotOfLabel(const GameState& games, int number);

// The statistics caption in Windows-1250: nine no-break spaces, the answers
// counted and, on the next line, the right ones.
std::string statisticsText(int totalAnswers, int correctAnswers);

}  // namespace zk
