// The page objects' event handlers and the timers that run commands later.

#include "actions/action_interpreter.h"

#include "exercises/dragging.h"
#include "exercises/motion.h"
#include "exercises/movie_buttons.h"
#include "exercises/relation_grid_page.h"
#include "games/games.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/services.h"

namespace zk {

namespace {

// The deferred run: the same command string again, now with deferredTimer on.
void runDeferred(Player& player) {
    MainWindow& window = *player.window;
    player.deferredAgain = false;
    runGuarded(player.services, [&] { actionInterpreter(player, player.pendingEvent, player.pendingLine); });
    if (player.deferredAgain) {
        // A command that needs the page whole (a page switch, the stay-on-top
        // switch), asked for while the new page was being built, runs on the
        // next tick.
        window.setInputEnabled(false);
        window.setHourglass(true);
        return;
    }
    // Also after a failure: the run is not repeated, and the window takes
    // input again with the normal cursor.
    player.pagesShownByPages = 0;
    window.deferredTimer->setEnabled(false);
    window.setInputEnabled(true);
    window.setHourglass(false);
}

// A held button's ondown command, again 50 ms after it last finished.
void runRepeat(Player& player) {
    Timer& timer = *player.window->repeatTimer;
    timer.setEnabled(false);
    // A failing command is shown once and not repeated every 50 ms.
    if (runGuarded(player.services, [&] { actionInterpreter(player, "ondown", timer.tag); })) timer.setEnabled(true);
}

}  // namespace

void installTagBranches(TagTable& tags) {
    // The tags of the games get their branches from their layer; every tag
    // the pages build has its branch already.
    installGameBranches(tags);
}

void installActions(Player& player) {
    installTagBranches(player.tags);
    PageEvents& events = player.events;
    events.actionInterpreter = [&player](const std::string& eventName, int line) {
        actionInterpreter(player, eventName, line);
    };
    events.runOnClick = [&player](Control& sender) { actionInterpreter(player, "onclick", sender.tag()); };
    events.runOnDown = [&player](Control& sender, const MouseInfo& mouse) {
        player.downX = mouse.x;
        player.downY = mouse.y;
        actionInterpreter(player, "ondown", sender.tag());
    };
    events.runOnMove = [&player](Control& sender, const MouseInfo&) {
        actionInterpreter(player, "onmove", sender.tag());
    };
    events.runOnUp = [&player](Control& sender, const MouseInfo&) {
        actionInterpreter(player, "onup", sender.tag());
    };
    // A window that takes no input (a page switch is pending) still hears the
    // pointer come and go; its objects' commands wait like every other input.
    events.runOnOver = [&player](Control& sender) {
        if (player.window->inputEnabled()) actionInterpreter(player, "onover", sender.tag());
    };
    events.runOnOut = [&player](Control& sender) {
        if (player.window->inputEnabled()) actionInterpreter(player, "onout", sender.tag());
    };
    installDragging(player);
    installMotion(player);
    installMovieButtons(player);
    installRelationSearch(player);
    installGames(player);
    MainWindow& window = *player.window;
    window.deferredTimer->setOnTick([&player](Timer&) { runDeferred(player); });
    window.repeatTimer->setOnTick([&player](Timer&) { runRepeat(player); });
}

}  // namespace zk
