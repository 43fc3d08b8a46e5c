// The window: always on top, minimised, closed.

#include "actions/action_interpreter.h"
#include "actions/commands.h"

#include "pages/page_objects.h"
#include "pages/player.h"

namespace zk {

void cmd::minim(CommandContext& c) { c.minimizeWindow(); }

void cmd::kk(CommandContext& c) { c.closeWindow(); }

void cmd::staytop(CommandContext& c) {
    // Only the switch's own label toggles the window.
    LabelControl* label = labelOfLine(c.player, c.line);
    if (!label) return;
    const bool onTop = !c.stayOnTop();
    c.setStayOnTop(onTop);
    label->setHint(QString::fromUtf8(onTop ? "Okno vždy navrchu [ano]" : "Okno vždy navrchu [ne]"));
}

void cmd::stayontop(CommandContext& c) {
    if (!c.deferredRun()) {
        c.defer();
        return;
    }
    c.setStayOnTop(true);
}

void cmd::stayontoponstart(CommandContext& c) {
    if (c.player.stayOnTopApplied) return;
    if (!c.deferredRun()) {
        c.defer();
        return;
    }
    if (c.player.pageBuilds > 0) {
        // The switch it runs may stand later on the page being built: it runs
        // once the page is whole.
        c.deferAgain();
        return;
    }
    c.player.stayOnTopApplied = true;
    LessonDocument& document = c.document();
    const int line = document.findLine("onclick=\"staytop\"", "", document.currentPage);
    if (line >= 0) actionInterpreter(c.player, "onclick", line);
}

}  // namespace zk
