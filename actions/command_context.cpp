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

LessonDocument& CommandContext::document() const { return *player.document; }
MainWindow& CommandContext::window() const { return *player.window; }
PageRegistry& CommandContext::registry() const { return *player.registry; }

bool CommandContext::deferredRun() const { return player.window->deferredTimer->enabled(); }

void CommandContext::defer() const {
    player.pendingEvent = eventName;
    player.pendingLine = line;
    player.window->deferredTimer->setInterval(1);
    player.window->deferredTimer->setEnabled(true);
}

}  // namespace zk
