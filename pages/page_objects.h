#pragma once

// Finding a page's objects by name and reaching them through their lines.

#include <string>
#include <vector>

namespace zk {

class Control;
class LabelControl;
class PictureControl;
class Player;

// Every line of the current page holding name="NAME" (letter case ignored).
std::vector<int> linesNamed(const Player& player, const std::string& name);
int firstLineNamed(const Player& player, const std::string& name);

// The picture, label or justified label a line built, by its ObjectKind;
// nullptr for a panel, a movie or nothing.
Control* objectOfLine(const Player& player, int line);
// The picture at the line's ObjectIndex, whatever its kind; nullptr when none.
PictureControl* pictureAtLine(const Player& player, int line);
// The label at the line's ObjectIndex, whatever its kind; nullptr when none.
LabelControl* labelAtLine(const Player& player, int line);
// The label the line built (ObjectKind 2), or nullptr.
LabelControl* labelOfLine(const Player& player, int line);

// Every object named NAME, by ObjectKind.
std::vector<Control*> objectsNamed(const Player& player, const std::string& name);

}  // namespace zk
