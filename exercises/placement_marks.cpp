/*
 * Paints right and wrong marks into a picture's pixels, so a mark is part of the graphic and not a
 * control of its own. Each mark goes through drawOn, which picks the image to paint on: the
 * picture's own canvas, or a copy of the shown graphic that is handed back as a PNG. Coordinates
 * count from the picture's top-left corner and follow its size at the time of the call.
 */
#include "exercises/placement_marks.h"

#include "document/pictures.h"
#include "platform/canvas.h"
#include "platform/controls.h"

#include <QPainter>

namespace zk {

namespace {

// Draws on the picture's own bitmap; a picture that shows a PNG or an
// animation, whose bitmap is not seen, and every underline, get a copy of
// what it shows instead.
template <typename Draw>
void drawOn(PictureControl& picture, bool intoCopy, Draw draw) {
    if (intoCopy || !picture.png().isNull() || picture.showsGif()) {
        QImage copy = picture.shownGraphic();
        if (copy.isNull()) {
            // A QImage with a zero side is null and cannot be painted on, hence the minimum of 1
            // by 1.
            copy = QImage(picture.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
            copy.fill(Qt::transparent);
        }
        draw(copy);
        picture.showPng(copy);
        return;
    }
    draw(picture.ensureCanvas());
    // The drawing went straight to the image, past the control, so the control is told afterwards.
    picture.canvasChanged();
}

QRgb markColour(bool right) { return right ? kRightMark : kWrongMark; }

}  // namespace

void markLayerPlacement(PictureControl& picture, bool right) {
    const int w = picture.width(), h = picture.height();
    drawOn(picture, false, [&](QImage& image) {
        if (right) {
            // On a picture 100 wide and 80 high the tick runs (100, 40), (67, 79), (45, 54).
            drawPolyline(image, {{w, h - 40}, {w - 33, h - 1}, {w - 55, h - 26}}, kRightMark, 4);
        } else {
            drawLine(image, {0, 0}, {w, h}, kWrongMark, 4);
            drawLine(image, {0, h}, {w, 0}, kWrongMark, 4);
        }
    });
}

void markTwoViewPlacement(PictureControl& picture, bool right) {
    const int w = picture.width(), h = picture.height();
    drawOn(picture, false, [&](QImage& image) {
        drawPolyline(image, {{10, 0}, {w, 0}, {w, h}, {10, h}, {10, 0}}, markColour(right), 2);
    });
}

void drawViewIcon(PictureControl& picture, const GifImage& icon) {
    // frames.front() below needs at least one frame.
    if (icon.isEmpty()) return;
    drawOn(picture, false, [&](QImage& image) { QPainter(&image).drawImage(picture.width() - 17, 2, icon.frames.front()); });
}

void markUnderline(PictureControl& picture, bool right, int rowsUp) {
    const int w = picture.width(), y = picture.height() - rowsUp;
    drawOn(picture, true, [&](QImage& image) { drawLine(image, {0, y}, {w, y}, markColour(right), 4); });
}

}  // namespace zk
