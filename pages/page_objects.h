#pragma once

// Finding a page's objects by name and reaching them through their lines.
//
// Every lookup answers with the control a line built on this visit of the
// page, of the kind asked for: a line that built something else, or nothing
// since the page was last shown, has no object, whatever its record holds.

#include <string>
#include <vector>

namespace zk {

class Control;
class JustifiedLabel;
class LabelControl;
class MovieControl;
class PanelControl;
class PictureControl;
class Player;

// Every line of the current page holding name="NAME" (letter case ignored).
std::vector<int> linesNamed(const Player& player, const std::string& name);
// The first such line, or -1.
int firstLineNamed(const Player& player, const std::string& name);
// The first line of the current page holding name1="VALUE", or -1.
int lineWithName1(const Player& player, const std::string& value);

// The picture, label or justified label the line built; nullptr for a
// panel, a movie or nothing.
Control* objectOfLine(const Player& player, int line);
PictureControl* pictureOfLine(const Player& player, int line);
// A plain label (a <text line); a justified label is not one.
LabelControl* labelOfLine(const Player& player, int line);
JustifiedLabel* justifiedLabelOfLine(const Player& player, int line);
PanelControl* panelOfLine(const Player& player, int line);
MovieControl* movieOfLine(const Player& player, int line);

// The object of the first line named NAME, or of the first line whose name1
// is VALUE, when that line built one of the kind.
PictureControl* pictureNamed(const Player& player, const std::string& name);
LabelControl* labelNamed(const Player& player, const std::string& name);
PanelControl* panelNamed(const Player& player, const std::string& name);
MovieControl* movieNamed(const Player& player, const std::string& name);
PictureControl* pictureWithName1(const Player& player, const std::string& value);
LabelControl* labelWithName1(const Player& player, const std::string& value);

// The objects (pictures, labels, justified labels) of every line named NAME.
std::vector<Control*> objectsNamed(const Player& player, const std::string& name);

// Before the page's controls are freed: no record keeps pointing at them.
void forgetBuiltObjects(Player& player);

}  // namespace zk
