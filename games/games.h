#pragma once

// The games' place in the player: their tag branches and their handlers.

namespace zk {

class Player;
class TagTable;

// Gives the game tags (the photo games, the quizzes, the pairing) their
// branches; the lesson check reads a table filled the same way.
void installGameBranches(TagTable& tags);

// Gives the player the games' timer ticks and handlers.
void installGames(Player& player);

}  // namespace zk
