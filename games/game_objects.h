#pragma once

// How the games reach the objects of the current page by name: the object
// of the first line named so, skipped by the caller when the page lacks it.

#include <QColor>
#include <string>

namespace zk {

class Control;
class LabelControl;
class Player;

// A picture, label or justified label.
Control* gameObjectNamed(const Player& player, const std::string& name);
// A label or justified label: a text the game writes into.
LabelControl* gameTextNamed(const Player& player, const std::string& name);
void setShownByName(const Player& player, const std::string& name, bool shown);

// The colours of judged answers.
inline const QColor kRightAnswerColour(54, 179, 54);
inline const QColor kWrongAnswerColour(255, 0, 0);
// A label judged right (green, its style as it was) or wrong (red, struck out).
void markAnswer(LabelControl& label, bool right);
void setStrikeOut(LabelControl& label, bool struck);

}  // namespace zk
