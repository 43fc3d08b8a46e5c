#pragma once

class QWidget;

namespace zk {

class LabelControl;
class JustifiedLabel;
class Player;
class WorkingLine;

// "<text": a label.
void buildText(Player& player, WorkingLine& line, QWidget& parent);

// "<textjst": a justified label.
void buildJustifiedText(Player& player, WorkingLine& line, QWidget& parent);

// Place, size, font, alignment, colour, style and caption of a label from its line.
void textSetup(Player& player, const WorkingLine& line, LabelControl& label);
// The same for a justified label, which always wraps and justifies.
void justifiedTextSetup(Player& player, const WorkingLine& line, JustifiedLabel& label);

}  // namespace zk
