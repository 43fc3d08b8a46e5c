// The window: always on top, minimised, closed.

#include "actions/action_interpreter.h"
#include "actions/commands.h"

#include "pages/page_objects.h"
#include "pages/main_window.h"
#include "pages/player.h"

namespace zk {

namespace {

void setAlwaysOnTop(MainWindow& window, bool onTop) {
    if (bool(window.windowFlags() & Qt::WindowStaysOnTopHint) == onTop) return;
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) window.show();  // a change of window flags hides the window
}

}  // namespace

void cmd::minim(CommandContext& c) { c.window().showMinimized(); }

void cmd::kk(CommandContext& c) { c.window().close(); }

void cmd::staytop(CommandContext& c) {
    MainWindow& window = c.window();
    const bool onTop = !(window.windowFlags() & Qt::WindowStaysOnTopHint);
    setAlwaysOnTop(window, onTop);
    if (LabelControl* label = c.line >= 0 ? labelOfLine(c.player, c.line) : nullptr)
        label->setHint(QString::fromUtf8(onTop ? "Okno vždy navrchu [ano]" : "Okno vždy navrchu [ne]"));
}

void cmd::stayontop(CommandContext& c) {
    if (!c.deferredRun()) {
        c.defer();
        return;
    }
    setAlwaysOnTop(c.window(), true);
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
