// The window: always on top, minimised, closed.

#include "actions/action_interpreter.h"
#include "actions/commands.h"

#include "pages/page_objects.h"
#include "pages/main_window.h"
#include "pages/player.h"

namespace zk {

namespace {

void setAlwaysOnTop(TForm1& window, bool onTop) {
    if (bool(window.windowFlags() & Qt::WindowStaysOnTopHint) == onTop) return;
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) window.show();  // a change of window flags hides the window
}

}  // namespace

void minim(CommandContext& c) { c.window().showMinimized(); }

void kk(CommandContext& c) { c.window().close(); }

void staytop(CommandContext& c) {
    TForm1& window = c.window();
    const bool onTop = !(window.windowFlags() & Qt::WindowStaysOnTopHint);
    setAlwaysOnTop(window, onTop);
    if (LabelControl* label = c.line >= 0 ? labelOfLine(c.player, c.line) : nullptr)
        label->setHint(QString::fromUtf8(onTop ? "Okno vždy navrchu [ano]" : "Okno vždy navrchu [ne]"));
}

void stayontop(CommandContext& c) {
    if (!c.deferredRun()) {
        c.defer();
        return;
    }
    setAlwaysOnTop(c.window(), true);
}

void stayontoponstart(CommandContext& c) {
    if (c.player.StayOnTopApplied) return;
    if (!c.deferredRun()) {
        c.defer();
        return;
    }
    c.player.StayOnTopApplied = true;
    Taplikace& document = c.document();
    const int line = document.FindLine("onclick=\"staytop\"", "", document.CurrentPage);
    if (line >= 0) ActionInterpreter(c.player, "onclick", line);
}

}  // namespace zk
