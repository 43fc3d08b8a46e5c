#pragma once

// The placement exercises: substitute pictures dragged into the storeys of a
// layered scene, into one of its two views, into regions of a scene or into
// answer slots. Each has an evaluation, which marks every picture right or
// wrong on the picture itself, and a solution, which slides every wrong one
// to a right place. All walk the current page's lines in order.
//
// The scenes are judged by colour: the map, a picture whose storeys or
// regions are told apart by their colours, is read under the placed picture
// and at the point its line names right ("spravne"); the placement is right
// when both are the same colour. A point off the map has no colour and
// matches only another point off it.

namespace zk {

class Player;

// The icon a picture judged right in the two views carries.
inline constexpr const char* kTwoViewIcon = "buffer:bitm/ikonkaurc.gif";

// The layered scene, a single view ("vyhodnotles", "spravneles").
void evaluateLayerPlacement(Player& player);
void solveLayerPlacement(Player& player);
// The two views ("vyhodnotles2", "spravneles2").
void evaluateTwoViewPlacement(Player& player);
void solveTwoViewPlacement(Player& player);
// The regions ("vyhodnotluz", "spravneluz").
void evaluateRegionPlacement(Player& player);
void solveRegionPlacement(Player& player);
// The answer slots ("vyhodnotluzspr2", "spravneluz2").
void evaluateSlotPlacement(Player& player);
void solveSlotPlacement(Player& player);

}  // namespace zk
