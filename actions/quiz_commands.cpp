// The team quiz and the tree quiz.

#include "actions/commands.h"

#include "games/team_quiz/team_quiz_page.h"
#include "games/tree_quiz/tree_quiz_page.h"
#include "pages/player.h"

namespace zk {

void cmd::zacatekotazek(CommandContext& c) { showQuestion(c.player, true); }
// Before the first turn the next question starts a contest.
void cmd::novaotazka(CommandContext& c) { showQuestion(c.player, c.player.games.turnNumber == 0); }
// The option's number follows the word.
void cmd::volbaotazkovnik(CommandContext& c) { answerQuestion(c.player, c.item(1)); }

void cmd::vyhodnotkvizstromu(CommandContext& c) { evaluateTreeQuiz(c.player); }
void cmd::spravnekvizstromu(CommandContext& c) { showTreeSolution(c.player); }

}  // namespace zk
