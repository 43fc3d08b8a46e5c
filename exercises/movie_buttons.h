#pragma once

// Button texts that come with a movie: a text whose line has name1
// "tlacitko" is shown once the page's first movie has passed the frame its
// name stands for, and hidden while the movie stands at or before it.

#include <string>

namespace zk {

class Player;

// Which thresholds a page's movie asks for with its "timer" attribute.
enum class MovieButtons {
    First,   // "animace1": names 1 to 5, every half second
    Second,  // "animace2": name 8, every 750 ms
};

// Whether the button text named name shows at frame.
bool movieButtonShown(MovieButtons table, const std::string& name, int frame);

// One tick of the movie timer: every button text of the page shown or hidden.
void movieButtonsTick(Player& player, MovieButtons table);

// Gives the movie lines their button ticks.
void installMovieButtons(Player& player);

}  // namespace zk
