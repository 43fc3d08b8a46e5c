// The page's movies: frame, play, place.

#include "actions/commands.h"

#include "pages/page_objects.h"
#include "pages/player.h"

namespace zk {

void cmd::flashframe(CommandContext& c) {
    MovieControl* movie = movieNamed(c.player, c.item(1));
    // The number is read even when the page has no such movie.
    const int frame = requireInteger(c.item(2));
    if (movie) movie->setFrameNum(frame);
}

void cmd::flashplay(CommandContext& c) {
    MovieControl* movie = movieNamed(c.player, c.item(1));
    const int frame = requireInteger(c.item(2));
    if (!movie) return;
    // The frame is set first, so play is called with the movie already on it.
    movie->setFrameNum(frame);
    movie->play();
}

void cmd::changeflash(CommandContext& c) {
    MovieControl* movie = movieNamed(c.player, c.item(1));
    // All four numbers are read before the movie is touched.
    const int left = requireInteger(c.item(2)), top = requireInteger(c.item(3));
    const int width = requireInteger(c.item(4)), height = requireInteger(c.item(5));
    if (!movie) return;
    movie->move(left, movie->y());
    movie->move(movie->x(), top);
    // A negative size becomes 0, so -20 gives 0; the position has no such bound and may be
    // negative.
    movie->resize(std::max(width, 0), movie->height());
    movie->resize(movie->width(), std::max(height, 0));
}

}  // namespace zk
