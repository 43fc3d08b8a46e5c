// The window: always on top, minimised, closed.

#include "actions/action_interpreter.h"
#include "actions/commands.h"

#include "pages/page_objects.h"
#include "pages/player.h"

namespace zk {

void cmd::minim(CommandContext& c) { c.minimizeWindow(); }

void cmd::kk(CommandContext& c) { c.closeWindow(); }

void cmd::staytop(CommandContext& c) {
    const bool onTop = !c.stayOnTop();
    c.setStayOnTop(onTop);
    if (LabelControl* label = labelOfLine(c.player, c.line))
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
    c.player.stayOnTopApplied = true;
    LessonDocument& document = c.document();
    const int line = document.findLine("onclick=\"staytop\"", "", document.currentPage);
    if (line >= 0) actionInterpreter(c.player, "onclick", line);
}

}  // namespace zk
