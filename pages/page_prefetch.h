#pragma once

#include <string>
#include <vector>

namespace zk {

class Player;

// The pictures that the pages one click away build: the `src` of every line
// (that names a picture of one decoder) of each page that an `ns` command of
// the shown page's lines (its included pages are among them) or of the pages
// laid over it names, in the order the commands name them, each once.
std::vector<std::string> picturesOneClickAway(const Player& player);

// After a page build: once the window has handled what is waiting, the
// pictures one click away are decoded ahead (nothing when the player's
// prefetch is off).
void prefetchWhenIdle(Player& player);

}  // namespace zk
