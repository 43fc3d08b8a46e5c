/*
 * Writes what a built control and its line's own setting leave in the line's record, and tells
 * whether the control is shown.
 */
#include "pages/branch_helpers.h"

#include "pages/player.h"
#include "pages/working_line.h"

namespace zk {

void recordBuilt(Player& player, int lineIndex, int index, int objectKind, Control& control) {
    LineObjectRecord& record = player.document->record(lineIndex);
    record[slot::kObjectIndex] = index;
    record[slot::kObjectKind] = objectKind;
    control.setTag(lineIndex);
}

void storeSlotSetting(Player& player, const WorkingLine& line) {
    if (!line.has("promena")) return;
    const NumberList pair = line.numbers("promena");
    // The slot number is checked before it indexes the record; the value is stored unchecked.
    if (LineObjectRecord::validSlot(pair[0])) player.document->record(line.index)[pair[0]] = pair[1];
}

bool shownByLine(const WorkingLine& line) { return line.value("visible") != "no"; }

}  // namespace zk
