#pragma once

// The tree quiz on the current page: the pictures strom1, strom2, strom3
// in the three slots (their tops as the page puts them), the name labels
// odpoved1, odpoved2, odpoved3 that the pupil drags under them, and
// optionally the labels statistika and vyhodnotit (the evaluate control,
// which works once a build). An object the page lacks is skipped.

class QWidget;

namespace zk {

class Player;
class WorkingLine;

// "<kvizstromy": three trees of the tree file its src names drawn in the
// next variant, their pictures shown and their names made draggable. A
// file of fewer than three trees is said and shows none.
void buildTreeQuiz(Player& player, WorkingLine& line, QWidget& parent);

// "vyhodnotkvizstromu": every name fixed and judged, the statistics raised
// and shown.
void evaluateTreeQuiz(Player& player);

// "spravnekvizstromu": every name moved under its picture, green.
void showTreeSolution(Player& player);

// The statistics caption into the label statistika, when the page has one
// ("statistika" writes it too).
void showAnswerStatistics(Player& player);

}  // namespace zk
