// Overlay pages: the lines of another page built over the shown one.

#include "actions/commands.h"

#include "document/windows1250.h"
#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/player.h"

#include <algorithm>

namespace zk {

namespace {

// Frees the control a registry entry holds and empties the entry.
template <typename T>
void release(std::vector<QPointer<T>>& controls, int index) {
    if (index < 0 || index >= static_cast<int>(controls.size()) || !controls[static_cast<size_t>(index)]) return;
    controls[static_cast<size_t>(index)]->release();
    controls[static_cast<size_t>(index)] = nullptr;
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
    const std::string& name = c.items[1];
    if (std::find(registry.overlayPages.begin(), registry.overlayPages.end(), name) != registry.overlayPages.end())
        return;
    registry.overlayPages.push_back(name);
    QWidget* parent = &c.window();
    PanelControl* lastPanel = nullptr;
    for (int line = page->first; line <= page->last; ++line) {
        buildLine(c.player, line, *parent);
        if (c.document().attributes[static_cast<size_t>(line)].front() != "<panel") continue;
        const int index = c.document().records[static_cast<size_t>(line)][slot::kObjectIndex];
        if (index >= 0 && index < static_cast<int>(registry.panels.size()) && registry.panels[static_cast<size_t>(index)]) {
            lastPanel = registry.panels[static_cast<size_t>(index)];
            parent = lastPanel;
        }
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
        for (int line = page->last; line >= page->first; --line) {
            const LineObjectRecord& record = document.records[static_cast<size_t>(line)];
            const int index = record[slot::kObjectIndex];
            if (record[slot::kObjectKind] == kind::kPanel && index >= 0 && index < static_cast<int>(registry.panels.size()) &&
                registry.panels[static_cast<size_t>(index)])
                registry.panels[static_cast<size_t>(index)]->hide();
        }
        c.defer();
        return;
    }
    for (int line = page->last; line >= page->first; --line) {
        const LineObjectRecord& record = document.records[static_cast<size_t>(line)];
        const int index = record[slot::kObjectIndex];
        switch (record[slot::kObjectKind]) {
        case kind::kPicture: release(registry.pictures, index); break;
        case kind::kLabel: release(registry.labels, index); break;
        case kind::kJustifiedLabel: release(registry.justifiedLabels, index); break;
        case kind::kPanel: release(registry.panels, index); break;
        default: break;  // movies and the like go with their panel; their entries empty themselves
        }
    }
    std::erase(registry.overlayPages, c.items[1]);
}

}  // namespace zk
