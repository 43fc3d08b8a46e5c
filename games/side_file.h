#pragma once

// The side files of the games (questions, trees, coordinates): read through
// the media store, scrambled and kept ("buffer:") files alike, into the
// player's side-file lines.

#include <string>
#include <vector>

namespace zk {

class Player;
class WorkingLine;

// The lines of the file the line's src names; they stay the player's
// side-file lines until another side file is read. Throws LessonError when
// the file cannot be read.
const std::vector<std::string>& loadSideFile(Player& player, const WorkingLine& line);

}  // namespace zk
