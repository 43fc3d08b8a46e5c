#include "pages/branch_helpers.h"

#include "pages/player.h"
#include "pages/working_line.h"

namespace zk {

LineObjectRecord& recordOf(Player& player, int lineIndex) {
    return player.document->records[static_cast<size_t>(lineIndex)];
}

void recordBuilt(Player& player, int lineIndex, int index, int objectKind, Control& control) {
    LineObjectRecord& record = recordOf(player, lineIndex);
    record[slot::kObjectIndex] = index;
    record[slot::kObjectKind] = objectKind;
    control.setTag(lineIndex);
}

PanelControl* panelNamed(Player& player, const std::string& name) {
    const LessonDocument& document = *player.document;
    const int line = document.findLine("name=\"" + name + "\"", "", document.currentPage);
    if (line < 0) return nullptr;
    const LineObjectRecord& record = recordOf(player, line);
    const auto& panels = player.registry->panels;
    const int index = record[slot::kObjectIndex];
    if (record[slot::kObjectKind] != kind::kPanel || index < 0 || index >= static_cast<int>(panels.size())) return nullptr;
    return panels[static_cast<size_t>(index)];
}

void storeSlotSetting(Player& player, const WorkingLine& line) {
    if (!line.has("promena")) return;
    const NumberList pair = line.numbers("promena");
    if (LineObjectRecord::validSlot(pair[0])) recordOf(player, line.index)[pair[0]] = pair[1];
}

bool shownByLine(const WorkingLine& line) { return line.value("visible") != "no"; }

}  // namespace zk
