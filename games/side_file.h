#pragma once

// The side files of the games (questions, trees, coordinates): read through
// the media store, scrambled and kept ("buffer:") files alike, into the
// player's side-file lines.

#include <QtGlobal>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class MediaStore;
class Player;
class WorkingLine;

// A side file longer than this is refused before it is read: room for a
// quiz's 1000 questions of eight options at over 100 bytes an item.
inline constexpr qint64 kSideFileBytes = 1024 * 1024;

// The lines of a game's side file, read through the store within
// sizeLimit bytes. Throws LessonError when the file cannot be read.
std::vector<std::string> readSideFile(MediaStore& store, std::string_view name, qint64 sizeLimit = kSideFileBytes);

// The lines of the file the line's src names; they stay the player's
// side-file lines until another side file is read. Throws LessonError when
// the file cannot be read.
const std::vector<std::string>& loadSideFile(Player& player, const WorkingLine& line);

}  // namespace zk
