// The placement, target-area and relation-grid exercises: the command
// words run the evaluations, the solutions and the search on the current page.

#include "actions/commands.h"

#include "exercises/placement.h"
#include "exercises/relation_grid_page.h"
#include "exercises/target_areas.h"

#include "document/text_helpers.h"

namespace zk {

void cmd::vyhodnotles(CommandContext& c) { evaluateLayerPlacement(c.player); }
void cmd::spravneles(CommandContext& c) { solveLayerPlacement(c.player); }
void cmd::vyhodnotles2(CommandContext& c) { evaluateTwoViewPlacement(c.player); }
void cmd::spravneles2(CommandContext& c) { solveTwoViewPlacement(c.player); }
void cmd::vyhodnotluz(CommandContext& c) { evaluateRegionPlacement(c.player); }
void cmd::spravneluz(CommandContext& c) { solveRegionPlacement(c.player); }
void cmd::vyhodnotluzspr2(CommandContext& c) { evaluateSlotPlacement(c.player); }
void cmd::spravneluz2(CommandContext& c) { solveSlotPlacement(c.player); }
void cmd::vyhodnocenistrednihra(CommandContext& c) { evaluateRelationGrid(c.player); }
void cmd::resenistredni(CommandContext& c) { showRelationSolution(c.player); }
void cmd::resenistredni2(CommandContext& c) { startRelationSearch(c.player); }
// The target's number follows the word.
void cmd::vyhodnotpram(CommandContext& c) { evaluateSourceDrop(c.player, c.line, requireInteger(c.item(1))); }

}  // namespace zk
