/*
 * Carries out what command routines ask of the player and its window, mostly by passing the call
 * straight on. The deferred run and the held-button repeat work over several events: the methods
 * here store what to run and switch a timer on, and the timer's tick handler calls the interpreter
 * again.
 */
#include "actions/command_context.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/windows1250.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/press_handover.h"

namespace zk {

// For the command "ns" alone, item(1) throws, naming "ns" and 1. Optional arguments are tested
// with has first.
const std::string& CommandContext::item(size_t k) const {
    if (k >= items.size())
        throw LessonError(Message::text("The command \"%1\" lacks its argument %2.",
                                        {win1250::toUtf8(items[0]), std::to_string(k)}));
    return items[k];
}

LessonDocument& CommandContext::document() const { return *player.document; }
PageRegistry& CommandContext::registry() const { return *player.registry; }

void CommandContext::setHourglass(bool on) const { player.window->setHourglass(on); }
void CommandContext::setInputEnabled(bool on) const { player.window->setInputEnabled(on); }

void CommandContext::showReadOut() const {
    player.window->readOut->raise();
    player.window->readOut->show();
}

void CommandContext::showInInfoWindow(const QImage& picture) const { player.window->showInfoPicture(picture); }

// A call with true needs a later one with false, or the overlay stays disabled and the hourglass
// on.
void CommandContext::setOpeningExternal(bool opening) const {
    player.window->infoPanel->setOwnEnabled(!opening);
    player.window->setHourglass(opening);
}

// The line travels in the timer's tag, from which each tick runs that line's ondown.
void CommandContext::repeatWhileHeld(int intervalMs) const {
    Timer& repeat = *player.window->repeatTimer;
    repeat.tag = line;
    repeat.setInterval(intervalMs);
    repeat.setEnabled(true);
}

void CommandContext::stopRepeat() const { player.window->repeatTimer->setEnabled(false); }
void CommandContext::handOverPress() const { zk::handOverPress(*player.window); }
void CommandContext::minimizeWindow() const { player.window->showMinimized(); }
void CommandContext::closeWindow() const { player.window->close(); }
bool CommandContext::stayOnTop() const { return player.window->stayOnTop(); }
void CommandContext::setStayOnTop(bool onTop) const { player.window->setStayOnTop(onTop); }
QWidget& CommandContext::pageParent() const { return *player.window; }

bool CommandContext::deferredRun() const { return player.window->deferredTimer->enabled(); }

// Leaves the timer alone: runDeferred keeps it running when it finds deferredAgain set.
void CommandContext::deferAgain() const {
    player.pendingEvent = eventName;
    player.pendingLine = line;
    player.deferredAgain = true;
}

// There is one pending slot, so a second call before the tick replaces the first.
void CommandContext::defer() const {
    player.pendingEvent = eventName;
    player.pendingLine = line;
    player.window->deferredTimer->setInterval(1);
    player.window->deferredTimer->setEnabled(true);
}

}  // namespace zk
