#include "games/pairs/pairs_page.h"

#include "games/side_file.h"

#include "games/pairs/coordinate_file.h"

#include "document/message.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "pages/working_line.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/services.h"

#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace zk {

namespace {

using namespace pairs;

// How far beyond a picture a line is still walked pixel by pixel. A point
// of a coordinate file may lie millions of pixels away; its line is cut at
// this margin so that drawing it stays quick. Lines within it are drawn
// exactly as given.
constexpr int kClipMargin = 64;

// The line from `from` to `to`, cut to the picture and its margin.
void drawClippedLine(QImage& image, QPoint from, QPoint to, QRgb colour, int pen) {
    const QRect area = image.rect().adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);
    // The platform's wide pens are round: an arrow's ends and corners are too.
    if (const auto part = clipSegment(area, from, to)) drawLine(image, part->first, part->second, colour, pen, PenTip::Round);
}

QPoint pointOf(const ExerciseTable& table, int k) { return {table.at(k, kXField), table.at(k, kYField)}; }

PictureControl* cleanPicture(const Player& player) {
    return PageRegistry::at(player.registry->pictures, player.exercises.at(0, kCleanPictureField));
}

// The clean picture onto the surface's bitmap, which wipes the rubber band.
void paintClean(PictureControl& surface, PictureControl& clean) {
    // A lesson may name one picture for both.
    if (&surface != &clean) QPainter(&surface.drawingCanvas()).drawImage(0, 0, clean.drawingCanvas());
}

void wipe(PictureControl& surface, PictureControl& clean) {
    paintClean(surface, clean);
    surface.canvasChanged();
}

// The hint and the cursor over a point, or away from every point.
void pointCursor(Control& surface, bool nearPoint, const QString& hint, bool hintShown) {
    surface.setCursor(nearPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A hint already up would stay for its ten seconds, naming the old point.
    if (hint != surface.hint() || !hintShown) QToolTip::hideText();
    surface.setHint(hint);
    surface.setHintShown(hintShown);
}

void drawArrowOnClean(Player& player, PictureControl& clean, int from, int to, QRgb colour) {
    const ExerciseTable& table = player.exercises;
    const std::optional<PairArrow> arrow = pairArrow(pointOf(table, from), pointOf(table, to), table.at(0, kHitRadiusField));
    if (!arrow) return;  // two points at the same place: no direction to draw in
    drawPairArrow(clean.drawingCanvas(), *arrow, colour);
    clean.canvasChanged();
}

}  // namespace

void drawRubberBand(QImage& image, QPoint start, QPoint tip) {
    drawClippedLine(image, start, tip, kRubberBandColour, kRubberBandPen);
    const ArrowHead head = arrowHead(start, tip, kRubberBandHead);
    drawClippedLine(image, tip, head.wing1, kRubberBandColour, kRubberBandPen);
    drawClippedLine(image, tip, head.wing2, kRubberBandColour, kRubberBandPen);
}

void drawPairArrow(QImage& image, const PairArrow& arrow, QRgb colour) {
    drawClippedLine(image, arrow.start, arrow.tip, colour, kArrowPen);
    for (const ArrowHead& head : {arrow.outer, arrow.inner}) {
        drawClippedLine(image, arrow.tip, head.wing1, colour, kArrowPen);
        drawClippedLine(image, head.wing1, head.wing2, colour, kArrowPen);
        drawClippedLine(image, head.wing2, arrow.tip, colour, kArrowPen);
    }
}

void buildPairs(Player& player, WorkingLine& line, QWidget&) {
    const std::string source = line.value("src");
    const CoordinateFile file = readCoordinateFile(loadSideFile(player, line));
    player.games.pointNames = storeCoordinates(file, player.exercises);
    player.games.connectionDone = {};
    // Points and partners past the table's room are left out, and said so.
    if (file.cut)
        player.services.showMessage(Message::text(
            "The coordinate file \"%1\" has more than %2 points or a point with more than %3 partners; only the first "
            "ones are used.",
            {win1250::toUtf8(source), std::to_string(CoordinateFile::kMostPoints),
             std::to_string(CoordinateFile::kMostPartners)}));
    // Lines that are not on the page, or built no picture, leave the game
    // without its surface or its clean picture: it then takes no input.
    const int cleanLine = firstLineNamed(player, line.value("namearea0"));
    const int cleanIndex = pictureOfLine(player, cleanLine) ? player.document->record(cleanLine)[slot::kObjectIndex] : -1;
    player.exercises.at(0, kCleanPictureField) = cleanIndex;
    PictureControl* surface = pictureOfLine(player, firstLineNamed(player, line.value("namearea1")));
    if (!surface || cleanIndex < 0) return;
    surface->onMouseDown = [&player](Control& c, const MouseInfo& m) { pairsPress(player, c, m); };
    surface->onMouseMove = [&player](Control& c, const MouseInfo& m) { pairsMove(player, c, m); };
    surface->onMouseUp = [&player](Control& c, const MouseInfo& m) { pairsRelease(player, c, m); };
}

void pairsPress(Player& player, Control& surface, const MouseInfo& mouse) {
    const int start = pointNear(player.exercises, mouse.x, mouse.y);
    pointCursor(surface, start > 0, {}, false);
    player.exercises.at(0, kDragStartField) = start;
}

void pairsMove(Player& player, Control& surface, const MouseInfo& mouse) {
    ExerciseTable& table = player.exercises;
    if (mouse.leftHeld()) {
        const int start = table.at(0, kDragStartField);
        PictureControl* clean = cleanPicture(player);
        auto* picture = qobject_cast<PictureControl*>(&surface);
        if (start <= 0 || !clean || !picture) return;
        paintClean(*picture, *clean);
        drawRubberBand(picture->drawingCanvas(), pointOf(table, start), {mouse.x, mouse.y});
        picture->canvasChanged();
        return;
    }
    const int point = pointNear(table, mouse.x, mouse.y);
    const std::vector<std::string>& names = player.games.pointNames;
    const QString name = point > 0 && point < static_cast<int>(names.size())
                             ? win1250::toQString(names[static_cast<size_t>(point)])
                             : QString();
    pointCursor(surface, point > 0, name, point > 0);
}

void pairsRelease(Player& player, Control& surface, const MouseInfo& mouse) {
    ExerciseTable& table = player.exercises;
    const int start = table.at(0, kDragStartField);
    if (start <= 0) return;
    const int end = pointNear(table, mouse.x, mouse.y);
    pointCursor(surface, end > 0, {}, false);
    PictureControl* clean = cleanPicture(player);
    table.at(0, kDragStartField) = 0;
    if (!clean) return;
    if (end > 0 && listsPartner(table, end, start)) {
        player.games.connectionDone[static_cast<size_t>(start)][static_cast<size_t>(end)] = true;
        // The pair's own picture goes under its arrow.
        const int propLine = firstLineNamed(player, "prop" + std::to_string(start) + std::to_string(end));
        if (propLine > 0)
            if (PictureControl* prop = pictureOfLine(player, propLine)) {
                const QImage shown = prop->shownGraphic();
                if (!shown.isNull()) {
                    QPainter(&clean->drawingCanvas()).drawImage(0, 0, shown);
                    clean->canvasChanged();
                }
            }
        drawArrowOnClean(player, *clean, start, end, kRightArrowColour);
    }
    if (auto* picture = qobject_cast<PictureControl*>(&surface)) wipe(*picture, *clean);
}

void showAllConnections(Player& player) {
    const ExerciseTable& table = player.exercises;
    PictureControl* clean = cleanPicture(player);
    if (!clean) return;
    const int count = std::min(table.at(0, kPointCountField), CoordinateFile::kMostPoints);
    for (int point = 1; point <= count; ++point) {
        const int partners = std::min(table.at(point, kPartnerCountField), CoordinateFile::kMostPartners);
        for (int n = 0; n < partners; ++n) {
            const int partner = table.at(point, kFirstPartnerField + n);
            if (partner < 1 || partner > CoordinateFile::kMostPoints) continue;
            const bool found = player.games.connectionDone[static_cast<size_t>(partner)][static_cast<size_t>(point)];
            drawArrowOnClean(player, *clean, partner, point, found ? kFoundArrowColour : kRightArrowColour);
        }
    }
    if (PictureControl* strip = pictureNamed(player, "pruh1")) wipe(*strip, *clean);
}

void installPairsBranch(TagTable& tags) { tags.setBranch("<spojovani", buildPairs); }

}  // namespace zk
