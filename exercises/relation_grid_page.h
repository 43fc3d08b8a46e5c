#pragma once

// The relation grid on the current page: the answer slots odp1 ... odp25 in
// five rows of five, the pictures zd1 ... zd25 with their relation numbers
// ("stredni"), the relation lists (the "vztahy" of the lines named
// vztahyzelene, vztahyzlute and vztahyhnede), the grid picture sraf on
// whose own bitmap the borders are drawn, the score text skore and the
// stored solutions (the "vztahy" of the line named reseni). A slot's state
// value holds the relation number of the picture in it, 0 when empty; a
// picture's holds the slot it is in. A part the page lacks is skipped: a
// missing slot or picture counts as an empty slot, a missing list lists
// nothing.

#include "exercises/relation_grid.h"

#include <QImage>

namespace zk {

class Player;

// The grid picture's cells, cell (row, column) from (80 (column - 1), 79 (row - 1)).
inline constexpr int kGridCellWidth = 80;
inline constexpr int kGridCellHeight = 79;
inline constexpr QRgb kGreenRelationColour = qRgb(144, 194, 49);
inline constexpr QRgb kYellowRelationColour = qRgb(247, 212, 23);
inline constexpr QRgb kBrownRelationColour = qRgb(193, 130, 92);
// The search's log in the lesson folder; the lesson provides it.
inline constexpr const char* kRelationSearchLog = "maxbodu.txt";

// Every inner border of the grid, in gridBorders() order: a white line with
// a pen 4 pixels wide, then the line in its relation's colour (white for none).
void drawRelationBorders(QImage& grid, const BorderRelations& relations);

// "vyhodnocenistrednihra": the borders drawn, the score shown; answers it.
int evaluateRelationGrid(Player& player);

// "resenistredni": one of the stored solutions, drawn at random, laid out:
// each picture it names into its slot (4 and 3 pixels in), every other
// picture home; then the evaluation.
void showRelationSolution(Player& player);

// "resenistredni2": judges the page's pictures once and starts searchTimer.
// Each tick draws random arrangements of all 25 pictures for a slice (see
// GameState) and logs each one whose score reaches the best of the run
// (26 at least) at the end of maxbodu.txt in the lesson folder. The slots'
// and pictures' state values, the hidden searchText, the drawing and the
// score then show the last arrangement of the slice; no picture moves. A
// log that cannot be written stops the search with its message, and so does
// the search's kSearchLogLines-th line, the last it writes.
void startRelationSearch(Player& player);
void searchTick(Player& player);

// searchTimer's tick handler as the window starts.
void installRelationSearch(Player& player);

}  // namespace zk
