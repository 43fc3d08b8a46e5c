#pragma once

// The puzzle's places and rules, apart from the page: the cells the photo is
// cut into, the slots of the input column the pieces wait in, where a piece
// let go of lands, and the clock's text.
//
// The exercise table holds them. Header: field 1 the number of cells N
// (columns x rows), field 2 the rows, which is also the number of slots.
// Records 1 to N are the cells row by row from the top left, N + 1 to
// N + rows the slots from the top: fields 1-4 the rectangle on the window,
// field 5 set while a piece lies there (a slot never stays taken), field 6
// the shuffle's mark, field 7 the index of the piece cut from the cell.

#include "games/photo/grid_size.h"

#include <QPoint>
#include <QRect>
#include <string>

namespace zk {

class ExerciseTable;

namespace puzzle {
inline constexpr int kX = 1, kY = 2, kWidth = 3, kHeight = 4, kTaken = 5, kDrawn = 6, kPiece = 7;
// A piece's tag: its home cell plus this times the place it lies on.
inline constexpr int kPlaceFactor = 10000;
}  // namespace puzzle

// Whether cells and slots fit the table's records.
bool puzzleFits(GridSize grid);

// Fills the header, the cells of a photo at photo's place cut into pieces of
// piece's size, and the slots of the column whose left is columnLeft, one
// pixel apart from columnTop down. The grid must fit.
void layOutPuzzle(ExerciseTable& table, GridSize grid, QPoint photo, QSize piece, QPoint column);

// The free place (cell or slot) whose centre lies nearest to centre, in place
// order, a nearer one only by a strictly smaller distance; 0 when every place
// is taken.
int nearestFreePlace(const ExerciseTable& table, QPoint centre);

// A piece lies on its home cell.
inline bool pieceHome(int tag) { return tag / puzzle::kPlaceFactor == tag % puzzle::kPlaceFactor; }

// "ČAS: mm:ss" in UTF-8; the minutes go on past 59.
std::string clockText(int elapsedSeconds);

}  // namespace zk
