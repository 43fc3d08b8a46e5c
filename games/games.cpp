#include "games/games.h"

namespace zk {

void installGameBranches(TagTable&) {
    // Each game adds its tags here.
}

void installGames(Player&) {
    // Each game adds its ticks and handlers here.
}

}  // namespace zk
