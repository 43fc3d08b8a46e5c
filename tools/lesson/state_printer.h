#pragma once

#include <iosfwd>
#include <set>
#include <string>

namespace zk {
class Player;
}

namespace zk::tool {

// The page, window, obj and record lines of the state. With names, only the
// obj lines of objects whose name, as printed in their name field, is one of
// them ("-" stands for the objects without a name); the other lines as always.
void printPlayerState(const Player& player, bool hourglassOrWaitCursor, std::ostream& out,
                      const std::set<std::string>* onlyNames = nullptr);

}  // namespace zk::tool
