// Overlay pages: the lines of another page built over the shown one.

#include "actions/commands.h"

#include "document/windows1250.h"
#include "pages/page_builder.h"
#include "pages/page_objects.h"
#include "pages/player.h"

#include <algorithm>

namespace zk {

namespace {

// Frees the control a registry entry holds and empties the entry.
template <typename T>
void release(std::vector<QPointer<T>>& controls, int index) {
    if (T* control = PageRegistry::at(controls, index)) {
        control->release();
        controls[static_cast<size_t>(index)] = nullptr;
    }
}

const PageRange* overlayPage(CommandContext& c) {
    std::string& name = c.items.at(1);
    name = win1250::lower(c.item(1));
    return c.document().page(c.document().pageNumberOf(name));
}

}  // namespace

void cmd::panelon(CommandContext& c) {
    c.item(1);
    const PageRange* page = overlayPage(c);
    if (!page) return;
    PageRegistry& registry = c.registry();
    const std::string name = c.items[1];
    if (std::find(registry.overlayPages.begin(), registry.overlayPages.end(), name) != registry.overlayPages.end())
        return;
    registry.overlayPages.push_back(name);
    QWidget* parent = &c.pageParent();
    PanelControl* lastPanel = nullptr;
    try {
        const PageBuild build(c.player);
        for (int line = page->first; line <= page->last; ++line) {
            buildLine(c.player, line, *parent);
            if (c.document().tagOf(line) != "<panel") continue;
            if (PanelControl* panel = panelOfLine(c.player, line)) {
                lastPanel = panel;
                parent = lastPanel;
            }
        }
    } catch (...) {
        // An overlay whose build failed is not laid over the page, so that a
        // later panelon of it builds it again.
        std::erase(registry.overlayPages, name);
        throw;
    }
    if (lastPanel) lastPanel->show();
}

void cmd::paneloff(CommandContext& c) {
    c.item(1);
    const PageRange* page = overlayPage(c);
    if (!page) return;
    PageRegistry& registry = c.registry();
    LessonDocument& document = c.document();
    if (!c.deferredRun()) {
        for (int line = page->last; line >= page->first; --line)
            if (PanelControl* panel = panelOfLine(c.player, line)) panel->hide();
        c.defer();
        return;
    }
    // Only what the overlay's own lines built on this visit goes: a line of
    // a page that is not laid over this one has no object.
    for (int line = page->last; line >= page->first; --line) {
        const int index = document.record(line)[slot::kObjectIndex];
        if (pictureOfLine(c.player, line)) release(registry.pictures, index);
        else if (labelOfLine(c.player, line)) release(registry.labels, index);
        else if (justifiedLabelOfLine(c.player, line)) release(registry.justifiedLabels, index);
        else if (panelOfLine(c.player, line)) release(registry.panels, index);
        // Movies and the like go with their panel; their entries empty themselves.
    }
    std::erase(registry.overlayPages, c.items[1]);
}

}  // namespace zk
