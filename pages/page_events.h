#pragma once

#include "platform/controls.h"

#include <functional>
#include <string>

namespace zk {

// The handlers that page lines ask for in their attributes. The event
// dispatch and dragging fill them in; a handler not filled in does nothing.
struct PageEvents {
    Control::ClickHandler runOnClick, runOnOver, runOnOut;
    Control::MouseHandler runOnUp, runOnMove, runOnDown;
    Control::MouseHandler dragPress, dragMove, dragRelease;
    Control::MouseHandler stripPress, stripMove, stripRelease;
    // Runs the command string of a line's event attribute, or, for a line
    // below 0, eventName as the command string itself.
    std::function<void(const std::string& eventName, int line)> actionInterpreter;
};

class Player;

// Attaches the handlers, the hint and the cursor that the line's attributes ask for.
void wireEvents(Player& player, int lineIndex, Control& control);

}  // namespace zk
