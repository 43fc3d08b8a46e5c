/*
 * Builds a panel and records it for its line. Picture lines find it by name through their "parent"
 * attribute, and since lines are built in order, the panel's line has to come before theirs.
 */
#include "pages/panel_branch.h"

#include "pages/branch_helpers.h"
#include "pages/page_events.h"
#include "pages/player.h"
#include "pages/working_line.h"

#include "document/colours.h"

namespace zk {

namespace {
// The old button-face colour.
const QColor kButtonFace(192, 192, 192);
}  // namespace

void buildPanel(Player& player, WorkingLine& line, QWidget&) {
    const int index = player.registry->addPanel();
    PanelControl& panel = *player.registry->panels[static_cast<size_t>(index)];
    recordBuilt(player, line.index, index, kind::kPanel, panel);
    panel.bringToFront();
    const NumberList at = line.numbers("pozice"), size = line.numbers("velikost");
    panel.setGeometry(at[0], at[1], std::max(size[0], 0), std::max(size[1], 0));
    panel.colour = kButtonFace;
    // A missing or unreadable colour leaves the button-face grey set above.
    if (line.has("color"))
        if (const auto colour = parseLessonColour(line.value("color")))
            panel.colour = QColor(redOf(*colour), greenOf(*colour), blueOf(*colour));
    // Wired even while hidden, so a panel shown later already has its handlers.
    wireEvents(player, line.index, panel);
    // The panel stays on the main window.
    if (line.value("visible") == "yes") panel.show();
}

}  // namespace zk
