#pragma once

#include <string>
#include <vector>

class QImage;
class QWidget;

namespace zk {

class Player;
class LessonDocument;
class MainWindow;
class PageRegistry;

// What a command receives: the player, the event that ran it (an attribute
// name, or the command string itself for a run without a line), the event's
// line (below 0 for none) and the command string's items, item 0 the word.
struct CommandContext {
    Player& player;
    const std::string eventName;
    const int line;
    std::vector<std::string> items;

    // Item k, or a LessonError that ends the command string when it is missing.
    const std::string& item(size_t k) const;
    bool has(size_t k) const { return k < items.size(); }

    LessonDocument& document() const;
    PageRegistry& registry() const;

    // What commands do to the window.
    void setHourglass(bool on) const;
    void setInputEnabled(bool on) const;
    // The evaluation caption, shown in front.
    void showReadOut() const;
    // The picture over the whole window until it is clicked.
    void showInInfoWindow(const QImage& picture) const;
    // While the desktop opens something: the hourglass, and the picture
    // overlay takes no clicks.
    void setOpeningExternal(bool opening) const;
    // The event's ondown runs again every intervalMs while the button is held.
    void repeatWhileHeld(int intervalMs) const;
    void stopRepeat() const;
    // The held button is let go of what it pressed and pressed again on
    // what now lies under the pointer.
    void handOverPress() const;
    void minimizeWindow() const;
    void closeWindow() const;
    bool stayOnTop() const;
    void setStayOnTop(bool onTop) const;
    // What the lines of an overlay page are built on.
    QWidget& pageParent() const;

    // The deferred run: a command that must not do its work inside the event
    // that asked for it runs again a moment later with deferredTimer on.
    bool deferredRun() const;
    void defer() const;
    // In the deferred run: this command again on the next tick.
    void deferAgain() const;
};

using CommandHandler = void (*)(CommandContext&);

}  // namespace zk
