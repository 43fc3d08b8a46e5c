#include "pages/main_window.h"
#include "pages/page_events.h"
#include "pages/player.h"

#include "document/windows1250.h"

namespace zk {

void WireEvents(Player& player, int lineIndex, Control& control) {
    const Taplikace& document = *player.document;
    const PageEvents& events = player.events;
    const auto has = [&](const char* name) { return !document.AttributeValue(lineIndex, name).empty(); };
    if (has("onup")) control.onMouseUp = events.vyhodnotOnUp;
    if (has("onmove")) control.onMouseMove = events.VyhodnotOnMove;
    if (has("ondown")) control.onMouseDown = events.vyhodnotOnDown;
    if (has("onclick")) control.onClick = events.vyhodnotOnClick;
    // Every control reports the pointer coming and going, pictures and panels too.
    if (has("onover")) control.onEnter = events.vyhodnotOnOver;
    if (has("onout")) control.onLeave = events.vyhodnotOnOut;
    if (has("hint")) {
        const std::string hint = document.AttributeValue(lineIndex, "hint");
        if (hint == "staytop")
            control.setHint(QString::fromUtf8(player.window->windowFlags() & Qt::WindowStaysOnTopHint
                                                  ? "Okno vždy navrchu [ano]"
                                                  : "Okno vždy navrchu [ne]"));
        else
            control.setHint(win1250::toQString(hint));
        control.setHintShown(true);
    }
    if (win1250::lower(document.AttributeValue(lineIndex, "cursor")) == "hand") control.setCursor(Qt::PointingHandCursor);
    const std::string moving = win1250::lower(document.AttributeValue(lineIndex, "presouvani"));
    if (moving == "on" || player.MoveAllObjects) {
        control.onMouseDown = events.presunMouseDown;
        control.onMouseMove = events.presunMouseMove;
        control.onMouseUp = events.presunMouseUp;
    }
    if (moving == "onspecialni1") {
        control.onMouseDown = events.presunMouseDown1;
        control.onMouseMove = events.presunMouseMove1;
        control.onMouseUp = events.presunMouseUp1;
    }
}

}  // namespace zk
