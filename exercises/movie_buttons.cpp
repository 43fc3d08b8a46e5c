/*
 * Each tick of the window's movie timer reads the movie's current frame and shows or hides the
 * page's button texts by comparing that frame with a threshold kept per name. installMovieButtons
 * puts one handler per threshold table into the player's events, and both lead to
 * movieButtonsTick. That stops the timer, updates the texts under runGuarded and starts the timer
 * again only on success. No state is kept between ticks, so a movie that goes back hides its texts
 * again.
 */
#include "exercises/movie_buttons.h"

#include "JstLabel/jst_label.h"
#include "pages/main_window.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/movie_control.h"
#include "platform/services.h"
#include "platform/services_guard.h"

namespace zk {

// The comparison is strict: in the first table "2" is still hidden at frame 58 and shows from 59.
// A name missing from the chosen table never shows, so "8" stays hidden under First.
bool movieButtonShown(MovieButtons table, const std::string& name, int frame) {
    struct Threshold {
        const char* name;
        int after;
    };
    static constexpr Threshold first[] = {{"1", 402}, {"2", 58}, {"3", 112}, {"4", 358}, {"5", 458}};
    static constexpr Threshold second[] = {{"8", 97}};
    // The two tables differ in length and so in type, which a generic lambda accepts.
    const auto shown = [&](const auto& thresholds) {
        for (const Threshold& threshold : thresholds)
            if (name == threshold.name) return frame > threshold.after;
        return false;
    };
    return table == MovieButtons::First ? shown(first) : shown(second);
}

namespace {

void showButtons(Player& player, MovieButtons table) {
    // Without a movie the frame is 0, below every threshold, so all button texts are hidden.
    const MovieControl* movie = player.registry->flashes.empty() ? nullptr : player.registry->flashes.front().data();
    const int frame = movie ? movie->currentFrame() : 0;
    const LessonDocument& document = *player.document;
    // The page's opening and closing lines are no buttons.
    if (const PageRange* page = document.page(document.currentPage))
        for (int line = page->first + 1; line < page->last; ++line) {
            if (document.attributeValue(line, "name1") != "tlacitko") continue;
            Control* text = labelOfLine(player, line);
            if (!text) text = justifiedLabelOfLine(player, line);
            if (text) text->setVisible(movieButtonShown(table, document.attributeValue(line, "name"), frame));
        }
}

}  // namespace

void movieButtonsTick(Player& player, MovieButtons table) {
    Timer& timer = *player.window->movieTimer;
    timer.setEnabled(false);
    // A failing tick is told once and not repeated.
    if (runGuarded(player.services, [&] { showButtons(player, table); })) timer.setEnabled(true);
}

void installMovieButtons(Player& player) {
    player.events.movieButtonsFirst = [&player](Timer&) { movieButtonsTick(player, MovieButtons::First); };
    player.events.movieButtonsSecond = [&player](Timer&) { movieButtonsTick(player, MovieButtons::Second); };
}

}  // namespace zk
