#pragma once

// What the tag branches share.

#include "document/line_record.h"

#include <string>

namespace zk {

class Control;
class PanelControl;
class Player;
class WorkingLine;

// The line records which control it built (its index and kind), and the
// control carries the line's index as its tag.
void recordBuilt(Player& player, int lineIndex, int index, int objectKind, Control& control);


// "promena" k, v: slot k of the line's record := v. A slot number outside
// the record is ignored.
void storeSlotSetting(Player& player, const WorkingLine& line);

// Only "visible" exactly "no" keeps a control hidden.
bool shownByLine(const WorkingLine& line);

}  // namespace zk
