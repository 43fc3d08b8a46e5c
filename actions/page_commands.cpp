// Page switching.

#include "actions/commands.h"

#include "document/message.h"
#include "document/windows1250.h"
#include "pages/page_builder.h"
#include "pages/player.h"
#include "platform/services.h"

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
        // A page that shows itself again from its own lines rebuilt itself
        // without end, with no input between: after a bounded count it stays.
        if (c.player.pagesShownByPages >= Player::kMostPagesShownByPages) {
            c.player.services.showError(Message::text(
                "The lines of the pages showed %1 pages one after another without the pupil doing anything; the "
                "page \"%2\" is not shown again.",
                {std::to_string(Player::kMostPagesShownByPages), win1250::toUtf8(c.item(1))}));
            return;
        }
        ++c.player.pagesShownByPages;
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
