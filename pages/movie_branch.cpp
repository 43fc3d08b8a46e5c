/*
 * Turns one movie line into a MovieControl: it is entered in the registry, its index goes into the
 * line's record, and then it is placed, loaded and, if the line asks, shown and played. All movie
 * lines share the window's one movieTimer, so the last line built with a known "timer" value
 * decides its tick and interval.
 */
#include "pages/movie_branch.h"

#include "pages/branch_helpers.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "pages/working_line.h"

#include "document/windows1250.h"

namespace zk {

void buildMovie(Player& player, WorkingLine& line, QWidget&) {
    PageRegistry& registry = *player.registry;
    const int index = registry.addFlash();
    player.document->record(line.index)[slot::kObjectIndex] = index;  // the kind stays as it was
    MovieControl& movie = *registry.flashes[static_cast<size_t>(index)];
    // movieOfLine compares this tag with the line. Tag and record are set before "src" and "frame"
    // are read, so a build ending there leaves a movie that can still be found.
    movie.setTag(line.index);
    const NumberList at = line.numbers("pozice"), size = line.numbers("velikost");
    movie.setGeometry(at[0], at[1], std::max(size[0], 0), std::max(size[1], 0));
    const std::string source = line.value("src");
    movie.setMovie(player.folder.readFile(source, kMovieFileLimit), win1250::toUtf8(source));
    if (line.has("frame")) movie.setFrameNum(requireInteger(line.value("frame")));
    if (shownByLine(line)) {
        movie.show();
        movie.raise();
    }
    Timer& movieTimer = *player.window->movieTimer;
    const std::string timer = line.value("timer");
    if (timer == "animace1" || timer == "animace2") {
        // The button texts follow the movie's frames.
        movieTimer.setOnTick(timer == "animace1" ? player.events.movieButtonsFirst : player.events.movieButtonsSecond);
        movieTimer.setInterval(timer == "animace1" ? 500 : 750);
        movieTimer.setEnabled(true);
    }
    if (timer == "wait") {
        // showWaitingMovie: the movie is shown 25 ms after its page was built.
        movieTimer.setOnTick([&player](Timer& self) {
            self.setEnabled(false);
            if (MovieControl* movie = PageRegistry::at(player.registry->flashes, self.tag)) movie->show();
        });
        movieTimer.setInterval(25);
        // The timer's tag holds an index into flashes, not a line number.
        movieTimer.tag = index;
        movieTimer.setEnabled(true);
    }
    if (line.value("play") == "yes") movie.play();
}

}  // namespace zk
