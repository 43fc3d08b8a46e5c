// Page switching.

#include "actions/commands.h"

#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/player.h"

namespace zk {

void cmd::ns(CommandContext& c) {
    MainWindow& window = c.window();
    if (!c.deferredRun()) {
        // The window takes no input until the page has changed.
        window.setHourglass(true);
        window.setInputEnabled(false);
        c.defer();
        return;
    }
    window.setHourglass(true);
    // Always a page name, never a number: ns-3 is the page named "3".
    showPage(c.player, c.item(1), 0);
    window.setInputEnabled(true);
    window.setHourglass(false);
}

}  // namespace zk
