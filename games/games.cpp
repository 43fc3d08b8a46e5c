#include "games/games.h"

#include "games/pairs/pairs_page.h"
#include "games/photo/photo_branches.h"

namespace zk {

void installGameBranches(TagTable& tags) {
    // Each game adds its tags here.
    installPhotoBranches(tags);
    installPairsBranch(tags);
}

void installGames(Player&) {
    // Each game adds its ticks and handlers here.
}

}  // namespace zk
