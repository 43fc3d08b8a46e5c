#pragma once

// Connecting pairs on a page: the <spojovani line reads the coordinate file
// and gives the drawing surface (the picture named by namearea1) its press,
// move and release; the clean picture (named by namearea0) holds the picture
// without the rubber band, with the right arrows drawn on it. The points,
// the drag's start and the clean picture's index are kept in the exercise
// table, the names and the connections drawn in the games' state.

#include "games/pairs/arrow_geometry.h"

#include <QImage>

namespace zk {

class Control;
class Player;
class TagTable;
class WorkingLine;
struct MouseInfo;

inline constexpr QRgb kRubberBandColour = qRgb(0, 0, 0);
inline constexpr QRgb kRightArrowColour = qRgb(0, 128, 0);
inline constexpr QRgb kFoundArrowColour = qRgb(0, 221, 0);
inline constexpr int kRubberBandPen = 3;
inline constexpr int kArrowPen = 5;

// The rubber band from start to the pointer at tip, head at the tip.
void drawRubberBand(QImage& image, QPoint start, QPoint tip);
// The permanent arrow: its line and the two nested outlined heads.
void drawPairArrow(QImage& image, const PairArrow& arrow, QRgb colour);

// The <spojovani branch.
void buildPairs(Player& player, WorkingLine& line, QWidget& parent);

// The drawing surface's handlers; x, y in the surface's pixels.
void pairsPress(Player& player, Control& surface, const MouseInfo& mouse);
void pairsMove(Player& player, Control& surface, const MouseInfo& mouse);
void pairsRelease(Player& player, Control& surface, const MouseInfo& mouse);

// "spravnepropojeni": every right connection on the clean picture, the
// pupil's own in the lighter green, and the result shown in pruh1.
void showAllConnections(Player& player);

void installPairsBranch(TagTable& tags);

}  // namespace zk
