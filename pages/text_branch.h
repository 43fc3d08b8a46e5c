#pragma once

class QWidget;

namespace zk {

class LabelControl;
class Player;
class WorkingLine;

// "<text": a label.
void BuildText(Player& player, WorkingLine& line, QWidget& parent);

// Place, size, font, alignment, colour, style and caption of a label from its line.
void TextSetup(Player& player, const WorkingLine& line, LabelControl& label);

}  // namespace zk
