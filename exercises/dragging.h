#pragma once

namespace zk {

class Control;
class Player;
struct MouseInfo;

// Gives the player the dragging handlers: the plain, strip and puzzle sets
// (the window's own press handler included) and the background's release.
void installDragging(Player& player);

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
void enlargedSubstitutePress(Player& player, Control& picture, const MouseInfo& mouse);

}  // namespace zk
