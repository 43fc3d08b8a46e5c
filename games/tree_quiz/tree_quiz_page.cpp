/*
 * Draws three trees for the quiz, makes their names draggable and judges where each name was
 * dropped. Building keeps the draw in the player's GameState, and judging and the solution read it
 * back, so both depend on a build that came before. Judging also fixes the names in place and adds
 * to the running totals from which the statistics caption is made.
 */
#include "games/tree_quiz/tree_quiz_page.h"

#include "games/game_objects.h"
#include "games/side_file.h"
#include "games/tree_quiz/tree_file.h"
#include "games/tree_quiz/tree_quiz.h"

#include "document/windows1250.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "pages/working_line.h"
#include "platform/controls.h"
#include "platform/services.h"

namespace zk {

namespace {

std::string numbered(const char* name, int number) { return name + std::to_string(number); }

// The tree's picture in the slot's picture, centred in the slot. A picture
// that cannot be read is said, and the other slots are still filled.
void showTreePicture(Player& player, int slot, const Tree& tree) {
    PictureControl* picture = pictureNamed(player, numbered("strom", slot));
    if (!picture) return;
    picture->setOwnEnabled(false);
    // The old picture goes before the new one is loaded, so a failed load leaves a blank canvas
    // and not an earlier tree.
    picture->canvas = QImage();
    picture->canvasChanged();
    runGuarded(player.services, [&] {
        player.store->loadPicture(treeVariantPicture(tree, player.games.treeVariant));
        const QImage& bitmap = player.store->workingBitmap;
        picture->resize(bitmap.size());
        picture->drawOnCanvas(0, 0, bitmap);
        // A bitmap wider than the slot gives a negative offset and sticks out about evenly on both
        // sides. The height set by the page is kept.
        picture->move((kTreeSlotWidth - bitmap.width()) / 2 + treeSlotLeft(slot), picture->y());
    });
}

}  // namespace

void buildTreeQuiz(Player& player, WorkingLine& line, QWidget&) {
    const TreeFile file = readTreeFile(loadSideFile(player, line), line.value("src"));
    for (const std::string& fault : file.faults) player.services.showMessage(fault);
    GameState& games = player.games;
    // Cleared before the usable check, so a file that fails leaves no trees of an earlier draw
    // behind.
    games.slotTree.fill(0);
    games.labelTree.fill(0);
    if (!file.usable()) return;
    setUpTreeDraw(games, static_cast<int>(file.trees.size()), player.services.random());
    for (int slot = 1; slot <= kTreeSlots; ++slot) {
        // The draw numbers trees from 1, with 0 for none, while the vector counts from 0: tree 3
        // is trees[2].
        const Tree& tree = file.trees[static_cast<size_t>(games.slotTree[static_cast<size_t>(slot)] - 1)];
        showTreePicture(player, slot, tree);
    }
    for (int number = 1; number <= kTreeSlots; ++number) {
        LabelControl* label = gameTextNamed(player, numbered("odpoved", number));
        if (!label) continue;
        const Tree& tree = file.trees[static_cast<size_t>(games.labelTree[static_cast<size_t>(number)] - 1)];
        label->setCaption(win1250::toQString(tree.name));
        label->onMouseDown = player.events.dragPress;
        label->onMouseMove = player.events.dragMove;
    }
}

void evaluateTreeQuiz(Player& player) {
    GameState& games = player.games;
    for (int number = 1; number <= kTreeSlots; ++number) {
        LabelControl* label = gameTextNamed(player, numbered("odpoved", number));
        if (!label) continue;
        label->onMouseDown = nullptr;
        label->onMouseMove = nullptr;
        label->onClick = nullptr;
        // Only the label's centre point is judged, so its edges may hang over a neighbouring slot.
        const bool right = nameRight(games, number, label->x() + label->width() / 2, label->y() + label->height() / 2);
        ++games.totalAnswers;
        if (right) ++games.correctAnswers;
        if (right) setStrikeOut(*label, false);  // the quiz takes the strike-out off a right name
        markAnswer(*label, right);
    }
    showAnswerStatistics(player);
    // With its click gone, the control cannot add the same names to the totals twice.
    if (Control* evaluate = gameObjectNamed(player, "vyhodnotit")) evaluate->onClick = nullptr;
}

void showTreeSolution(Player& player) {
    for (int number = 1; number <= kTreeSlots; ++number) {
        LabelControl* label = gameTextNamed(player, numbered("odpoved", number));
        const int slot = slotOfLabel(player.games, number);
        if (!label || slot == 0) continue;
        setStrikeOut(*label, false);
        markAnswer(*label, true);
        const QRect area = answerRectangle(slot);
        // The label's top stands 70 pixels above the rectangle's lower edge: with y 100 and height
        // 200 it lands at 230.
        label->move((area.width() - label->width()) / 2 + area.x(), area.y() + area.height() - 70);
    }
}

void showAnswerStatistics(Player& player) {
    if (LabelControl* label = labelNamed(player, "statistika"))
        label->setCaption(win1250::toQString(statisticsText(player.games.totalAnswers, player.games.correctAnswers)));
}

}  // namespace zk
