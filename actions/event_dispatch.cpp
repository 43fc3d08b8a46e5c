// The page objects' event handlers and the timers that run commands later.

#include "actions/action_interpreter.h"

#include "exercises/dragging.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/services.h"

namespace zk {

namespace {

// The deferred run: the same command string again, now with Timer1 on.
void vyvolej_pozdeji(Player& player) {
    TForm1& window = *player.window;
    runGuarded(player.services, [&] { ActionInterpreter(player, player.PendingEvent, player.PendingLine); });
    // Also after a failure: the run is not repeated, and the window takes
    // input again with the normal cursor.
    window.Timer1->setEnabled(false);
    window.setInputEnabled(true);
    window.setHourglass(false);
}

// A held button's ondown command, again 50 ms after it last finished.
void Timer4timer(Player& player) {
    Timer& timer = *player.window->Timer4;
    timer.setEnabled(false);
    runGuarded(player.services, [&] { ActionInterpreter(player, "ondown", timer.tag); });
    timer.setEnabled(true);
}

}  // namespace

void installActions(Player& player) {
    PageEvents& events = player.events;
    events.ActionInterpreter = [&player](const std::string& eventName, int line) {
        ActionInterpreter(player, eventName, line);
    };
    events.vyhodnotOnClick = [&player](Control& sender) { ActionInterpreter(player, "onclick", sender.tag()); };
    events.vyhodnotOnDown = [&player](Control& sender, const MouseInfo& mouse) {
        player.DownX = mouse.x;
        player.DownY = mouse.y;
        ActionInterpreter(player, "ondown", sender.tag());
    };
    events.VyhodnotOnMove = [&player](Control& sender, const MouseInfo&) {
        ActionInterpreter(player, "onmove", sender.tag());
    };
    events.vyhodnotOnUp = [&player](Control& sender, const MouseInfo&) {
        ActionInterpreter(player, "onup", sender.tag());
    };
    events.vyhodnotOnOver = [&player](Control& sender) { ActionInterpreter(player, "onover", sender.tag()); };
    events.vyhodnotOnOut = [&player](Control& sender) { ActionInterpreter(player, "onout", sender.tag()); };
    installDragging(player);
    TForm1& window = *player.window;
    window.Timer1->setOnTick([&player](Timer&) { vyvolej_pozdeji(player); });
    window.Timer4->setOnTick([&player](Timer&) { Timer4timer(player); });
}

}  // namespace zk
