#pragma once

#include <string>
#include <string_view>

namespace zk {

class Control;
class Player;
struct MouseInfo;

// Gives the player the dragging handlers: the plain, strip and puzzle sets
// (the window's own press handler included) and the background's release.
void installDragging(Player& player);

// The scrolling strip, a picture wider than the page, keeps its right edge
// at or right of kStripRightEdge and its left edge at or left of kStripLeftEdge.
inline constexpr int kStripLeftEdge = 28;
inline constexpr int kStripRightEdge = 996;
// Moves strip to left: the texts whose name1 is "pruh" go along by left -
// oldLeft, and the arrows (name1 "leva", "prava") show on the sides where
// more of a strip of that width lies.
void placeStrip(Player& player, Control& strip, int left, int width, int oldLeft);

// How often the plain release runs the released line's own onup string:
// once for each of the label checks it names, so a string naming both runs
// twice; otherwise never (the release takes the place of the onup dispatch).
int onUpRunsAtRelease(std::string_view onup);

// Release of an object whose onup is "vyhodnotstredni": into the first free
// answer slot that holds its centre, 4 and 3 pixels in.
void snapToAnswerSlot(Player& player, int line);
// Release of an object whose name2 is "luzn2": into the first free slot that
// holds its centre; the slot counts as taken only when the object's
// "spravne" lists it.
void snapToCheckedSlot(Player& player, int line);

// The press of a puzzle piece: the grab point, the front, the read-out.
void piecePress(Player& player, Control& piece, const MouseInfo& mouse);

// The press of an evaluated substitute picture: its enlarged photo in the
// frames, over the dimmer, and its description picture.
// Loads the large photo fileName into the picture named ramecek2, sized to
// the photo and centred in the box at 51, 123 of 732 x 477 (a larger photo
// reaches past it). Without that picture the photo is only loaded.
void showLargePhoto(Player& player, const std::string& fileName);

void enlargedSubstitutePress(Player& player, Control& picture, const MouseInfo& mouse);

}  // namespace zk
