/*
 * Finds the objects of the current page by name and changes how they show. Each lookup goes
 * through the first line that bears the name, and setShownByName skips a name without an object.
 */
#include "games/game_objects.h"

#include "JstLabel/jst_label.h"
#include "pages/page_objects.h"

namespace zk {

Control* gameObjectNamed(const Player& player, const std::string& name) {
    return objectOfLine(player, firstLineNamed(player, name));
}

LabelControl* gameTextNamed(const Player& player, const std::string& name) {
    const int line = firstLineNamed(player, name);
    // A plain label is tried first, and the justified kind only when that lookup gives null.
    if (LabelControl* label = labelOfLine(player, line)) return label;
    return justifiedLabelOfLine(player, line);
}

void setStrikeOut(LabelControl& label, bool struck) {
    QFont font = label.font();
    font.setStrikeOut(struck);
    label.setFont(font);
}

void setShownByName(const Player& player, const std::string& name, bool shown) {
    if (Control* object = gameObjectNamed(player, name)) object->setVisible(shown);
}

void markAnswer(LabelControl& label, bool right) {
    // A right answer keeps the style it had: only a wrong one is struck out.
    if (!right) setStrikeOut(label, true);
    label.fontColour = right ? kRightAnswerColour : kWrongAnswerColour;
    label.update();
}

}  // namespace zk
