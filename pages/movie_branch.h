#pragma once

class QWidget;

namespace zk {

class Player;
class WorkingLine;

// "<flash": a movie on the main window, at a frame, playing or not, with the
// movieTimer work its line asks for.
void buildMovie(Player& player, WorkingLine& line, QWidget& parent);

}  // namespace zk
