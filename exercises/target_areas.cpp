#include "exercises/target_areas.h"

#include "JstLabel/jst_label.h"
#include "pages/main_window.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/canvas.h"

#include <limits>
#include <optional>
#include <utility>

namespace zk {

namespace {

// Copies from of the source picture's own bitmap onto the background at to;
// without the source nothing is copied.
void copyOntoBackground(Player& player, const QImage& source, const QRect& from, QPoint to) {
    PictureControl& background = *player.window->background;
    copyRect(source, from, background.ensureCanvas(), to);
    background.canvasChanged();
}

// Page geometry from the lesson's numbers, in 64 bits: a coordinate near
// the ends of int no longer overflows (the old player's sums did).
struct Area {
    long long left, top, width, height;
    // Edges included: a point on the right or bottom edge is in.
    bool holds(long long x, long long y) const {
        return x >= left && x <= left + width && y >= top && y <= top + height;
    }
};

bool fitsInt(long long value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The part at "from" as rectangles of int; nothing for an empty part or one
// that reaches past the range of int: it lies past every picture too.
std::optional<std::pair<QRect, QPoint>> intPart(const Area& from, long long toLeft, long long toTop) {
    if (from.width <= 0 || from.height <= 0) return std::nullopt;
    for (long long value : {from.left, from.top, from.left + from.width, from.top + from.height, toLeft, toTop,
                            toLeft + from.width, toTop + from.height})
        if (!fitsInt(value)) return std::nullopt;
    return std::pair(QRect(int(from.left), int(from.top), int(from.width), int(from.height)),
                     QPoint(int(toLeft), int(toTop)));
}

// Copies the part of the source at "from" onto the background at "to".
void copyPart(Player& player, const QImage& source, const Area& from, long long toLeft, long long toTop) {
    if (const auto part = intPart(from, toLeft, toTop)) copyOntoBackground(player, source, part->first, part->second);
}

// The part as the finished picture shows it, in PNG too (which has no own
// bitmap); where it is clear the background stays.
void revealFinishedPart(Player& player, const Area& from, long long toLeft, long long toTop) {
    const PictureControl* finished = pictureNamed(player, "obr2");
    const auto part = intPart(from, toLeft, toTop);
    if (!finished || !part) return;
    PictureControl& background = *player.window->background;
    drawRectOver(finished->shownGraphic(), part->first, background.ensureCanvas(), part->second);
    background.canvasChanged();
}

}  // namespace

void evaluateSourceDrop(Player& player, int line, int target) {
    const LessonDocument& document = *player.document;
    const int targetLine = lineWithName1(player, std::to_string(target));
    if (targetLine < 0 || player.document->stateValue(targetLine) != 0) return;
    const NumberList at = player.document->attributeNumbers(targetLine, "spravne"), size = player.document->attributeNumbers(targetLine, "velikost");
    const Area area{at[0], at[1], size[0], size[1]};
    const PageRange* page = document.page(document.currentPage);
    if (!page) return;
    // The walk goes on once the target is solved: every other picture in
    // its area is sent home all the same.
    for (int i = page->first; i <= page->last; ++i) {
        if (document.attributeValue(i, "name2") != "pramen" || player.document->stateValue(i) != 0) continue;
        PictureControl* picture = pictureOfLine(player, i);
        if (!picture) continue;
        if (!area.holds(picture->x() + (long long)(size[0] / 2), picture->y() + (long long)(size[1] / 2))) continue;
        if (i != targetLine) {
            const NumberList home = player.document->attributeNumbers(i, "pozice");
            picture->move(home[0], home[1]);
            continue;
        }
        picture->hide();
        // Plain background over the target's marking, then the finished
        // picture's part that the line names.
        PictureControl& background = *player.window->background;
        copyPart(player, background.ensureCanvas(), {780, 120, 190, 50}, area.left - 4, area.top - 5);
        const NumberList from = player.document->attributeNumbers(line, "pozice"), part = player.document->attributeNumbers(line, "prepis");
        const Area revealed{from[0], (long long)from[1] - part[1], part[0], part[1]};
        revealFinishedPart(player, revealed, revealed.left, revealed.top);
        // The line's text, if it built one; a picture line has none (the old
        // player hid whichever text had the picture's number).
        if (Control* text = labelOfLine(player, line)) text->hide();
        else if (Control* justified = justifiedLabelOfLine(player, line)) justified->hide();
        player.document->stateValue(targetLine) = 1;
    }
}

void evaluateColumnDrop(Player& player, int line) {
    const LessonDocument& document = *player.document;
    requireInteger(document.attributeValue(line, "name1"));
    if (player.document->stateValue(line) != 0) return;
    PictureControl* picture = pictureOfLine(player, line);
    if (!picture) return;
    const std::string column = document.attributeValue(line, "spravne");
    const int left = kColumnLefts[column == "b" ? 1 : column == "c" ? 2 : 0];
    const Area columnArea{left, kColumnTop, kColumnWidth, kColumnHeight};
    if (!columnArea.holds(picture->x() + picture->width() / 2, picture->y() + picture->height() / 2)) return;
    picture->hide();
    const NumberList at = player.document->attributeNumbers(line, "misto");
    const auto reveal = [&](const char* sizeName) {
        const NumberList size = player.document->attributeNumbers(line, sizeName);
        revealFinishedPart(player, {at[0], at[1], size[0], size[1]}, kColumnLefts[0] + (long long)at[0],
                           kColumnTop + (long long)at[1]);
    };
    reveal(document.attributeValue(line, "velikost1").empty() ? "velikost" : "velikost1");
    if (!document.attributeValue(line, "velikost2").empty()) reveal("velikost2");
    player.document->stateValue(line) = 1;
}

}  // namespace zk
