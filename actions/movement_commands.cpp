// Handing a press to a substitute, the scrolling strip, layer views, the
// detail view and the answer statistics.

#include "actions/commands.h"

#include "exercises/dragging.h"
#include "exercises/section_description.h"
#include "games/tree_quiz/tree_quiz_page.h"

#include "document/windows1250.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/canvas.h"
#include "platform/press_handover.h"

namespace zk {

namespace {

enum class SubstitutePlace { BesidePressed, UnderPointer };

void handToSubstitute(CommandContext& c, SubstitutePlace place) {
    Player& player = c.player;
    PictureControl* pressed = pictureOfLine(player, c.line);
    if (!pressed) return;
    const std::string key = c.document().attributeValue(c.line, "name1");
    // Without its substitute the pressed picture stays as it is (the old
    // player hid it first and left the pupil with nothing to drag).
    PictureControl* substitute = pictureWithName1(c.player, "z" + key);
    if (!substitute) return;
    pressed->hide();
    player.downX += pressed->x();
    player.downY += pressed->y();
    if (place == SubstitutePlace::BesidePressed) substitute->move(pressed->x() - 2, pressed->y());
    else substitute->move(player.downX - substitute->width() / 2, player.downY - substitute->height() / 2);
    substitute->show();
    // The button is let go of the hidden picture and pressed again on the
    // substitute now under the pointer, inside the program.
    c.handOverPress();
}

// The strip 15 pixels on, up to its bound on that side; the button's ondown
// then runs again every 50 ms while it is held.
void scrollStrip(CommandContext& c, int step) {
    PictureControl* strip = pictureNamed(c.player, c.item(1));
    if (!strip) return;
    const int old = strip->x(), width = strip->width();
    int left = old + step;
    if (step < 0 && width + left < kStripRightEdge) left = kStripRightEdge - width;
    if (step > 0 && left > kStripLeftEdge) left = kStripLeftEdge;
    placeStrip(c.player, *strip, left, width, old);
    c.repeatWhileHeld(50);
}

}  // namespace

void cmd::zapnipresun(CommandContext& c) { handToSubstitute(c, SubstitutePlace::BesidePressed); }
void cmd::zapnipresunluz(CommandContext& c) { handToSubstitute(c, SubstitutePlace::UnderPointer); }

void cmd::abiotprav(CommandContext& c) { scrollStrip(c, -15); }
void cmd::abiotlev(CommandContext& c) { scrollStrip(c, 15); }
void cmd::abiotoff(CommandContext& c) { c.stopRepeat(); }

void cmd::vrstva(CommandContext& c) {
    const std::string shown = c.item(1) == "2" ? "2" : "1";
    const std::string other = shown == "2" ? "1" : "2";
    if (PictureControl* view = pictureWithName1(c.player, "vrstva" + other)) view->hide();
    if (LabelControl* lens = labelWithName1(c.player, "lupa" + other)) lens->hide();
    if (PictureControl* view = pictureWithName1(c.player, "vrstva" + shown)) {
        view->show();
        view->raise();
    }
    if (LabelControl* lens = labelWithName1(c.player, "lupa" + shown)) {
        lens->show();
        lens->raise();
    }
    // The chosen view's pictures and those of no view come in front, in page order.
    const LessonDocument& document = c.document();
    const int view = std::stoi(shown);
    if (const PageRange* page = document.page(document.currentPage))
        for (int line = page->first; line <= page->last; ++line) {
            if (document.attributeValue(line, "vrstva").empty()) continue;
            const int layer = document.record(line)[slot::kLayer];
            if (layer == view || layer == 0)
                if (PictureControl* picture = pictureOfLine(c.player, line)) picture->raise();
        }
}

void cmd::maxd(CommandContext& c) {
    Player& player = c.player;
    const std::string& argument = c.item(1);
    const char* page = sectionPageOf(argument);
    if (!page) return;
    LessonDocument& document = c.document();
    PictureControl* framed = pictureNamed(player, "ramecek3");
    const int keyLine = document.findLine("name1=\"" + argument.substr(2) + "\"", page, 0);
    if (keyLine < 0) return;
    if (framed) loadDescriptionInto(player, *framed, keyLine);
    else player.store->loadPicture(document.attributeValue(keyLine, "src"));
    PictureControl* frame1 = pictureNamed(player, "ramecek1");
    PictureControl* frame2 = pictureNamed(player, "ramecek2");
    std::string big = argument;
    if (big.size() > 2) big.erase(2, 1);
    showLargePhoto(player, "buffer:velkeobr/" + big + ".jpg");
    // From back to front: the dimmer, the two frames, the framed picture.
    for (PictureControl* picture : {pictureNamed(player, "mlici"), frame1, frame2, framed})
        if (picture) {
            picture->raise();
            picture->show();
        }
}

void cmd::statistika(CommandContext& c) {
    if (c.item(1) == "0") c.player.games.totalAnswers = c.player.games.correctAnswers = 0;
    showAnswerStatistics(c.player);
}

}  // namespace zk
