/*
 * Connects a built control to the page's shared handlers, as far as its line's attributes ask for
 * them. The ordinary mouse handlers go in first, then hint and cursor, and dragging last, so that
 * the press, move and release of a draggable control belong to the drag. The kind of drag comes
 * from dragHandlersOf.
 */
#include "pages/main_window.h"
#include "pages/page_events.h"
#include "pages/player.h"

#include "document/windows1250.h"

namespace zk {

DragHandlers dragHandlersOf(const LessonDocument& document, int lineIndex, bool moveAllObjects) {
    const std::string moving = win1250::lower(document.attributeValue(lineIndex, "presouvani"));
    // Tested before moveAllObjects, so a strip line keeps its own kind when all objects are made
    // movable.
    if (moving == "onspecialni1") return DragHandlers::Strip;
    if (moving == "on" || moveAllObjects) return DragHandlers::Plain;
    return DragHandlers::None;
}

void wireEvents(Player& player, int lineIndex, Control& control) {
    const LessonDocument& document = *player.document;
    const PageEvents& events = player.events;
    // A missing attribute and an empty one count the same: the control's handler stays as it was.
    const auto has = [&](const char* name) { return !document.attributeValue(lineIndex, name).empty(); };
    if (has("onup")) control.onMouseUp = events.runOnUp;
    if (has("onmove")) control.onMouseMove = events.runOnMove;
    if (has("ondown")) control.onMouseDown = events.runOnDown;
    if (has("onclick")) control.onClick = events.runOnClick;
    // Every control reports the pointer coming and going, pictures and panels too.
    if (has("onover")) control.onEnter = events.runOnOver;
    if (has("onout")) control.onLeave = events.runOnOut;
    if (has("hint")) {
        const std::string hint = document.attributeValue(lineIndex, "hint");
        // The caption is picked from the window's state at wiring time.
        if (hint == "staytop")
            control.setHint(QString::fromUtf8(player.window->stayOnTop()
                                                  ? "Okno vždy navrchu [ano]"
                                                  : "Okno vždy navrchu [ne]"));
        else
            control.setHint(win1250::toQString(hint));
        control.setHintShown(true);
    }
    if (win1250::lower(document.attributeValue(lineIndex, "cursor")) == "hand") control.setCursor(Qt::PointingHandCursor);
    const DragHandlers drag = dragHandlersOf(document, lineIndex, player.moveAllObjects);
    // These replace what ondown, onmove and onup set above; onclick, onover and onout stay in
    // force.
    if (drag == DragHandlers::Plain) {
        control.onMouseDown = events.dragPress;
        control.onMouseMove = events.dragMove;
        control.onMouseUp = events.dragRelease;
    }
    if (drag == DragHandlers::Strip) {
        control.onMouseDown = events.stripPress;
        control.onMouseMove = events.stripMove;
        control.onMouseUp = events.stripRelease;
    }
}

}  // namespace zk
