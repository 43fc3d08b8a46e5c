#pragma once

#include "platform/controls.h"

#include <functional>
#include <string>

namespace zk {

// The handlers that page lines ask for in their attributes. The event
// dispatch and dragging fill them in; a handler not filled in does nothing.
struct PageEvents {
    Control::ClickHandler vyhodnotOnClick, vyhodnotOnOver, vyhodnotOnOut;
    Control::MouseHandler vyhodnotOnUp, VyhodnotOnMove, vyhodnotOnDown;
    Control::MouseHandler presunMouseDown, presunMouseMove, presunMouseUp;
    Control::MouseHandler presunMouseDown1, presunMouseMove1, presunMouseUp1;
    // Runs the command string of a line's event attribute, or, for a line
    // below 0, eventName as the command string itself.
    std::function<void(const std::string& eventName, int line)> ActionInterpreter;
};

class Player;

// Attaches the handlers, the hint and the cursor that the line's attributes ask for.
void WireEvents(Player& player, int lineIndex, Control& control);

}  // namespace zk
