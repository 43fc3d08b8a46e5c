#pragma once

// The target-area exercises: the pupil drags pictures into their areas of
// the scene, and each one that arrives gives way to its part of the
// finished picture (the picture named obr2), copied onto the page's
// background, so that the scene fills in piece by piece.

namespace zk {

class Player;

// "vyhodnotpram-N", run by line at a release: target N (the line with name1
// N: its area at "spravne", of size "velikost") takes its own picture when
// that lies in the area; every other unsolved picture ("name2" "pramen")
// found there is sent home. The area is judged by the centre a picture of
// the target's size would have.
void evaluateSourceDrop(Player& player, int line, int target);

// The release of a picture whose onup is "vyhodnothorni": in its column
// ("spravne" a, b or c, any other value a) it gives way to the part of the
// finished picture at "misto", of size "velikost1" (else "velikost"), and
// also "velikost2" when given.
void evaluateColumnDrop(Player& player, int line);

// The columns: 230 x 266 pixels at these left edges, from this top; the
// finished picture's corner stands at the first column's corner.
inline constexpr int kColumnLefts[] = {165, 395, 625};
inline constexpr int kColumnTop = 139;
inline constexpr int kColumnWidth = 230;
inline constexpr int kColumnHeight = 266;

}  // namespace zk
