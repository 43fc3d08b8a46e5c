#include "pages/branch_helpers.h"

#include "pages/player.h"
#include "pages/working_line.h"

namespace zk {

LineObjectRecord& recordOf(Player& player, int lineIndex) {
    return player.document->records[static_cast<size_t>(lineIndex)];
}

void recordBuilt(Player& player, int lineIndex, int index, int objectKind, Control& control) {
    LineObjectRecord& record = recordOf(player, lineIndex);
    record[slot::ObjectIndex] = index;
    record[slot::ObjectKind] = objectKind;
    control.setTag(lineIndex);
}

PanelControl* panelNamed(Player& player, const std::string& name) {
    const Taplikace& document = *player.document;
    const int line = document.FindLine("name=\"" + name + "\"", "", document.CurrentPage);
    if (line < 0) return nullptr;
    const LineObjectRecord& record = recordOf(player, line);
    const auto& panels = player.registry->panels;
    const int index = record[slot::ObjectIndex];
    if (record[slot::ObjectKind] != kind::Panel || index < 0 || index >= static_cast<int>(panels.size())) return nullptr;
    return panels[static_cast<size_t>(index)];
}

void storePromena(Player& player, const WorkingLine& line) {
    if (!line.has("promena")) return;
    const NumberList pair = line.numbers("promena");
    if (LineObjectRecord::validSlot(pair[0])) recordOf(player, line.index)[pair[0]] = pair[1];
}

bool shownByLine(const WorkingLine& line) { return line.value("visible") != "no"; }

}  // namespace zk
