#include "games/games.h"

#include "games/pairs/pairs_page.h"
#include "games/photo/photo_branches.h"
#include "games/team_quiz/team_quiz_page.h"
#include "games/tree_quiz/tree_quiz_page.h"
#include "pages/tag_table.h"

namespace zk {

void installGameBranches(TagTable& tags) {
    // Each game adds its tags here.
    installPhotoBranches(tags);
    installPairsBranch(tags);
    tags.setBranch("<otazky", buildQuestions);
    tags.setBranch("<kvizstromy", buildTreeQuiz);
}

void installGames(Player&) {
    // Each game adds its ticks and handlers here.
}

}  // namespace zk
