#include "actions/command_context.h"

#include "document/lesson_error.h"
#include "document/windows1250.h"
#include "pages/main_window.h"
#include "pages/player.h"

namespace zk {

const std::string& CommandContext::item(size_t k) const {
    if (k >= items.size())
        throw LessonError("The command \"" + win1250::toUtf8(items[0]) + "\" lacks its argument " + std::to_string(k) +
                          ".");
    return items[k];
}

Taplikace& CommandContext::document() const { return *player.document; }
TForm1& CommandContext::window() const { return *player.window; }
Tstrana& CommandContext::registry() const { return *player.registry; }

bool CommandContext::deferredRun() const { return player.window->Timer1->enabled(); }

void CommandContext::defer() const {
    player.PendingEvent = eventName;
    player.PendingLine = line;
    player.window->Timer1->setInterval(1);
    player.window->Timer1->setEnabled(true);
}

}  // namespace zk
