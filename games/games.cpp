#include "games/games.h"

#include "games/photo/photo_branches.h"

namespace zk {

void installGameBranches(TagTable& tags) {
    installPhotoBranches(tags);
}

void installGames(Player&) {
    // Each game adds its ticks and handlers here.
}

}  // namespace zk
