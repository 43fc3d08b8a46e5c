#pragma once

#include <string>
#include <vector>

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
    MainWindow& window() const;
    PageRegistry& registry() const;

    // The deferred run: a command that must not do its work inside the event
    // that asked for it runs again a moment later with deferredTimer on.
    bool deferredRun() const;
    void defer() const;
};

using CommandHandler = void (*)(CommandContext&);

}  // namespace zk
