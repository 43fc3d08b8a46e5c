#include "games/game_objects.h"

#include "JstLabel/jst_label.h"
#include "pages/page_objects.h"

namespace zk {

Control* gameObjectNamed(const Player& player, const std::string& name) {
    return objectOfLine(player, firstLineNamed(player, name));
}

LabelControl* gameTextNamed(const Player& player, const std::string& name) {
    const int line = firstLineNamed(player, name);
    if (LabelControl* label = labelOfLine(player, line)) return label;
    return justifiedLabelOfLine(player, line);
}

void setShownByName(const Player& player, const std::string& name, bool shown) {
    if (Control* object = gameObjectNamed(player, name)) object->setVisible(shown);
}

void markAnswer(LabelControl& label, bool right) {
    QFont font = label.font();
    font.setStrikeOut(!right);
    label.setFont(font);
    label.fontColour = right ? kRightAnswerColour : kWrongAnswerColour;
    label.update();
}

}  // namespace zk
