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
    // The movie timer's tick for a movie line's "timer" "animace1" and "animace2".
    std::function<void(Timer&)> movieButtonsFirst, movieButtonsSecond;
    // Runs the command string of a line's event attribute, or, for a line
    // below 0, eventName as the command string itself.
    std::function<void(const std::string& eventName, int line)> actionInterpreter;
};

class LessonDocument;
class Player;

// Which drag handlers take the place of a line's own press, move and release.
enum class DragHandlers {
    None,   // the line's event attributes as they stand
    Plain,  // "presouvani" "on" (or every object while all are movable)
    Strip,  // "presouvani" "onspecialni1": the scrolling strip
};
DragHandlers dragHandlersOf(const LessonDocument& document, int lineIndex, bool moveAllObjects);

// Attaches the handlers, the hint and the cursor that the line's attributes ask for.
void wireEvents(Player& player, int lineIndex, Control& control);

}  // namespace zk
