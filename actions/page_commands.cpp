// Page switching.

#include "actions/commands.h"

#include "pages/page_builder.h"
#include "pages/player.h"

namespace zk {

void cmd::ns(CommandContext& c) {
    if (!c.deferredRun()) {
        // The window takes no input until the page has changed.
        c.setHourglass(true);
        c.setInputEnabled(false);
        c.defer();
        return;
    }
    if (c.player.pageBuilds > 0) {
        // Asked for by a line of the page being built: the old player built
        // the new page in the middle of it. The switch waits until it is done.
        c.deferAgain();
        return;
    }
    c.setHourglass(true);
    // Always a page name, never a number: ns-3 is the page named "3".
    showPage(c.player, c.item(1), 0);
    c.setInputEnabled(true);
    c.setHourglass(false);
}

}  // namespace zk
