// Connecting pairs and the label-finding exercises: the solution of the
// pairs, and the checks of a dropped label, each with the label's number
// after the word ("0" for the solution).

#include "actions/commands.h"

#include "games/label_finding/label_finding.h"
#include "games/pairs/pairs_page.h"

namespace zk {

void cmd::spravnepropojeni(CommandContext& c) { showAllConnections(c.player); }
void cmd::vyhodnotpangea(CommandContext& c) { evaluateColourLabel(c.player, c.item(1)); }
void cmd::vyhodnotpangea2(CommandContext& c) { evaluateAreaLabel(c.player, c.item(1)); }
void cmd::vyhodnotkras(CommandContext& c) { evaluateMarkedLabel(c.player, c.item(1)); }
void cmd::zkras(CommandContext& c) { showLabelInformation(c.player, c.item(1)); }

}  // namespace zk
