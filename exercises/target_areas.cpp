#include "exercises/target_areas.h"

#include "JstLabel/jst_label.h"
#include "pages/main_window.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/canvas.h"

namespace zk {

namespace {

// Copies from of the source picture's own bitmap onto the background at to;
// without the source nothing is copied.
void copyOntoBackground(Player& player, const QImage& source, const QRect& from, QPoint to) {
    PictureControl& background = *player.window->background;
    copyRect(source, from, background.ensureCanvas(), to);
    background.canvasChanged();
}

// The part as the finished picture shows it, in PNG too (which has no own
// bitmap); where it is clear the background stays.
void revealFinishedPart(Player& player, const QRect& from, QPoint to) {
    const PictureControl* finished = pictureNamed(player, "obr2");
    if (!finished) return;
    PictureControl& background = *player.window->background;
    drawRectOver(finished->shownGraphic(), from, background.ensureCanvas(), to);
    background.canvasChanged();
}

bool inside(QPoint point, const QRect& area) {
    // Edges included: a point on the right or bottom edge is in.
    return point.x() >= area.left() && point.x() <= area.left() + area.width() && point.y() >= area.top() &&
           point.y() <= area.top() + area.height();
}

}  // namespace

void evaluateSourceDrop(Player& player, int line, int target) {
    const LessonDocument& document = *player.document;
    const int targetLine = lineWithName1(player, std::to_string(target));
    if (targetLine < 0 || player.document->stateValue(targetLine) != 0) return;
    const NumberList at = player.document->attributeNumbers(targetLine, "spravne"), size = player.document->attributeNumbers(targetLine, "velikost");
    const QRect area(at[0], at[1], size[0], size[1]);
    const PageRange* page = document.page(document.currentPage);
    if (!page) return;
    // The walk goes on once the target is solved: every other picture in
    // its area is sent home all the same.
    for (int i = page->first; i <= page->last; ++i) {
        if (document.attributeValue(i, "name2") != "pramen" || player.document->stateValue(i) != 0) continue;
        PictureControl* picture = pictureOfLine(player, i);
        if (!picture) continue;
        if (!inside(picture->pos() + QPoint(size[0] / 2, size[1] / 2), area)) continue;
        if (i != targetLine) {
            const NumberList home = player.document->attributeNumbers(i, "pozice");
            picture->move(home[0], home[1]);
            continue;
        }
        picture->hide();
        // Plain background over the target's marking, then the finished
        // picture's part that the line names.
        PictureControl& background = *player.window->background;
        copyOntoBackground(player, background.ensureCanvas(), QRect(780, 120, 190, 50), QPoint(at[0] - 4, at[1] - 5));
        const NumberList from = player.document->attributeNumbers(line, "pozice"), part = player.document->attributeNumbers(line, "prepis");
        revealFinishedPart(player, QRect(from[0], from[1] - part[1], part[0], part[1]), QPoint(from[0], from[1] - part[1]));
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
    const QPoint centre(picture->x() + picture->width() / 2, picture->y() + picture->height() / 2);
    if (!inside(centre, QRect(left, kColumnTop, kColumnWidth, kColumnHeight))) return;
    picture->hide();
    const NumberList at = player.document->attributeNumbers(line, "misto");
    const QPoint origin(kColumnLefts[0], kColumnTop);
    const auto reveal = [&](const char* sizeName) {
        const NumberList size = player.document->attributeNumbers(line, sizeName);
        revealFinishedPart(player, QRect(at[0], at[1], size[0], size[1]), origin + QPoint(at[0], at[1]));
    };
    reveal(document.attributeValue(line, "velikost1").empty() ? "velikost" : "velikost1");
    if (!document.attributeValue(line, "velikost2").empty()) reveal("velikost2");
    player.document->stateValue(line) = 1;
}

}  // namespace zk
