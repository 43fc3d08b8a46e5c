#include "pages/movie_branch.h"

#include "pages/branch_helpers.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "pages/working_line.h"

#include "document/windows1250.h"

namespace zk {

void BuildMovie(Player& player, WorkingLine& line, QWidget&) {
    Tstrana& registry = *player.registry;
    const int index = registry.AddFlash();
    recordOf(player, line.index)[slot::ObjectIndex] = index;  // the kind stays as it was
    MovieControl& movie = *registry.flashes[static_cast<size_t>(index)];
    movie.setTag(line.index);
    const NumberList at = line.numbers("pozice"), size = line.numbers("velikost");
    movie.setGeometry(at[0], at[1], std::max(size[0], 0), std::max(size[1], 0));
    const std::string source = line.value("src");
    movie.setMovie(player.folder.resolve(source), win1250::toUtf8(source));
    if (line.has("frame")) movie.setFrameNum(requireInteger(line.value("frame")));
    if (shownByLine(line)) {
        movie.show();
        movie.raise();
    }
    Timer& timer3 = *player.window->Timer3;
    const std::string timer = line.value("timer");
    if (timer == "animace1" || timer == "animace2") {
        // The frame-driven button texts come with the solution animations;
        // until then the timer is set as the line says and runs nothing.
        timer3.setOnTick(nullptr);
        timer3.setInterval(timer == "animace1" ? 500 : 750);
        timer3.setEnabled(true);
    }
    if (timer == "wait") {
        // Timer3Wait: the movie is shown 25 ms after its page was built.
        timer3.setOnTick([&player](Timer& self) {
            self.setEnabled(false);
            const auto& movies = player.registry->flashes;
            if (self.tag >= 0 && self.tag < static_cast<int>(movies.size()) && movies[static_cast<size_t>(self.tag)])
                movies[static_cast<size_t>(self.tag)]->show();
        });
        timer3.setInterval(25);
        timer3.tag = index;
        timer3.setEnabled(true);
    }
    if (line.value("play") == "yes") movie.play();
}

}  // namespace zk
