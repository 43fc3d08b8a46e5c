// The photo games: the puzzle's start, and the uncover game's start, guess
// and reveal.

#include "actions/commands.h"

#include "games/puzzle/puzzle_page.h"
#include "games/uncover/uncover_page.h"

#include "document/windows1250.h"

namespace zk {

void cmd::startpuzzle(CommandContext& c) { startPuzzle(c.player, c.item(1)); }
void cmd::startodkr(CommandContext& c) { startUncover(c.player, c.item(1)); }
// The argument is required and lower-cased, and says nothing.
void cmd::odkrNE(CommandContext& c) {
    c.items[1] = win1250::lower(c.item(1));
    judgeGuess(c.player, c.line);
}
void cmd::ramecekupuzzle(CommandContext& c) { uncoverAllCells(c.player); }

}  // namespace zk
