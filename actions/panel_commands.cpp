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
    return c.document().page(c.document().PageNumber(name));
}

}  // namespace

void panelon(CommandContext& c) {
    c.item(1);
    const PageRange* page = overlayPage(c);
    if (!page) return;
    Tstrana& registry = c.registry();
    const std::string& name = c.items[1];
    if (std::find(registry.OverlayPages.begin(), registry.OverlayPages.end(), name) != registry.OverlayPages.end())
        return;
    registry.OverlayPages.push_back(name);
    QWidget* parent = &c.window();
    PanelControl* lastPanel = nullptr;
    for (int line = page->first; line <= page->last; ++line) {
        BuildLine(c.player, line, *parent);
        if (c.document().attributes[static_cast<size_t>(line)].front() != "<panel") continue;
        const int index = c.document().records[static_cast<size_t>(line)][slot::ObjectIndex];
        if (index >= 0 && index < static_cast<int>(registry.panels.size()) && registry.panels[static_cast<size_t>(index)]) {
            lastPanel = registry.panels[static_cast<size_t>(index)];
            parent = lastPanel;
        }
    }
    if (lastPanel) lastPanel->show();
}

void paneloff(CommandContext& c) {
    c.item(1);
    const PageRange* page = overlayPage(c);
    if (!page) return;
    Tstrana& registry = c.registry();
    Taplikace& document = c.document();
    if (!c.deferredRun()) {
        for (int line = page->last; line >= page->first; --line) {
            const LineObjectRecord& record = document.records[static_cast<size_t>(line)];
            const int index = record[slot::ObjectIndex];
            if (record[slot::ObjectKind] == kind::Panel && index >= 0 && index < static_cast<int>(registry.panels.size()) &&
                registry.panels[static_cast<size_t>(index)])
                registry.panels[static_cast<size_t>(index)]->hide();
        }
        c.defer();
        return;
    }
    for (int line = page->last; line >= page->first; --line) {
        const LineObjectRecord& record = document.records[static_cast<size_t>(line)];
        const int index = record[slot::ObjectIndex];
        switch (record[slot::ObjectKind]) {
        case kind::Picture: release(registry.pictures, index); break;
        case kind::Label: release(registry.labels, index); break;
        case kind::JustifiedLabel: release(registry.justifiedLabels, index); break;
        case kind::Panel: release(registry.panels, index); break;
        default: break;  // movies and the like go with their panel; their entries empty themselves
        }
    }
    std::erase(registry.OverlayPages, c.items[1]);
}

}  // namespace zk
