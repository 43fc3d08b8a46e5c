#pragma once

// The puzzle on its page: the photo of the "<puzzle" line is cut into
// pieces stacked in the input column of the "<puzzlevstup" line, the pupil
// drags them back, and a clock runs until every piece is home.

#include <string>

namespace zk {

class Control;
class Player;
struct MouseInfo;

// startpuzzle: the argument is columns "x" rows ("5x4").
void startPuzzle(Player& player, const std::string& argument);

// A piece let go of: it lands on the nearest free place, a piece on its home
// cell locks, and the last one home stops the clock and opens the photo.
void pieceReleased(Player& player, Control& piece);

// The clock's tick: "ČAS: mm:ss" since the puzzle started.
void puzzleClockTick(Player& player);

}  // namespace zk
