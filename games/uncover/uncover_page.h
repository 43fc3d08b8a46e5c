#pragma once

// The uncover game on its page: the cover over the photo of the
// "<odkryvacka" line is cut into numbered cells that the pupil uncovers one
// by one, and the photo is guessed with the choice labels.
//
// The exercise table holds the cells. Header field 1: the number of cells N;
// records 1 to N row by row from the top left: fields 1-4 the rectangle in
// the cover's own pixels, field 5 set once uncovered, field 7 the cover's
// index.

#include "games/photo/grid_size.h"

#include <string>

namespace zk {

class Control;
class Player;
struct MouseInfo;

namespace uncover {
inline constexpr int kX = 1, kY = 2, kWidth = 3, kHeight = 4, kUncovered = 5, kCover = 7;
}

// Whether the cells fit the exercise table's records.
bool uncoverFits(GridSize grid);

// startodkr: the argument is columns "x" rows ("5x4").
void startUncover(Player& player, const std::string& argument);

// A press on the cover at x, y of its own pixels uncovers the cell there;
// once every cell is uncovered each press shows the photo's description.
void coverPressed(Player& player, Control& cover, int x, int y);

// The cell (1 to N) that holds x, y and is still covered; 0 for none. A
// cell holds its left and top edge, not its right and bottom one.
int coveredCellAt(const Player& player, int x, int y);

// odkrNE for the choice label of line: right or struck out.
void judgeGuess(Player& player, int line);

// ramecekupuzzle: the description and every cell uncovered.
void uncoverAllCells(Player& player);

}  // namespace zk
