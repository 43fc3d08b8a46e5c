#pragma once

#include <iosfwd>

namespace zk {
class Player;
}

namespace zk::tool {

// The page, window, obj and record lines of the state.
void printPlayerState(const Player& player, bool hourglassOrWaitCursor, std::ostream& out);

}  // namespace zk::tool
