#pragma once

class QWidget;

namespace zk {

class LabelControl;
class TJstLabel;
class Player;
class WorkingLine;

// "<text": a label.
void BuildText(Player& player, WorkingLine& line, QWidget& parent);

// "<textjst": a justified label.
void BuildJustifiedText(Player& player, WorkingLine& line, QWidget& parent);

// Place, size, font, alignment, colour, style and caption of a label from its line.
void TextSetup(Player& player, const WorkingLine& line, LabelControl& label);
// The same for a justified label, which always wraps and justifies.
void JustifiedTextSetup(Player& player, const WorkingLine& line, TJstLabel& label);

}  // namespace zk
