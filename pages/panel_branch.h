#pragma once

class QWidget;

namespace zk {

class Player;
class WorkingLine;

// "<panel": a coloured panel that other objects can stand on; hidden unless
// the line says "visible" "yes".
void buildPanel(Player& player, WorkingLine& line, QWidget& parent);

}  // namespace zk
