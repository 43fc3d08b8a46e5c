/*
 * Paints and copies pixels in QImages with hard edges. Outlines and lines are made of filled
 * rectangles: a line walks its centre pixels and stamps the pen's tip on each, from rows worked
 * out beforehand, and a polyline chains such lines. Two of the copies share one clipping helper
 * and differ only in composition mode, while the PNG copy and the colour key work on ARGB32 scan
 * lines directly. Nothing is kept between calls.
 */
#include "platform/canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zk {

void drawRectangleOutline(QImage& image, int left, int top, int right, int bottom, QRgb colour, int penWidth) {
    if (penWidth < 1) penWidth = 1;
    // The pen's first pixel across a line at c.
    const auto start = [penWidth](int c) { return c - penWidth / 2; };
    // The last column and row inside the exclusive edges carry the right and bottom bars: left 10,
    // right 20 and width 2 give bars over columns 9-10 and 18-19.
    const int x0 = left, x1 = right - 1, y0 = top, y1 = bottom - 1;
    // An empty or inverted rectangle draws nothing, not even a dot.
    if (x1 < x0 || y1 < y0) return;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // fromRgb ignores the alpha in colour and makes the pen opaque.
    const QColor pen = QColor::fromRgb(colour);
    // The bars run to the outer edge of the pen, so that the corners are filled squares for wide
    // pens too.
    const int outerLeft = start(x0), outerTop = start(y0);
    const int outerRight = start(x1) + penWidth, outerBottom = start(y1) + penWidth;  // exclusive
    painter.fillRect(QRect(outerLeft, start(y0), outerRight - outerLeft, penWidth), pen);  // top
    painter.fillRect(QRect(outerLeft, start(y1), outerRight - outerLeft, penWidth), pen);  // bottom
    painter.fillRect(QRect(start(x0), outerTop, penWidth, outerBottom - outerTop), pen);   // left
    painter.fillRect(QRect(start(x1), outerTop, penWidth, outerBottom - outerTop), pen);   // right
}

namespace {

// The rows of a pen's tip around its pixel: for each row from the top, the
// first column and the count, relative to the pixel. A square tip fills its
// square; a round one the pixels whose centres lie in the circle of the
// pen's width around the square's centre.
std::vector<std::pair<int, int>> penRows(int penWidth, PenTip tip) {
    const int first = -(penWidth / 2);
    // For an even width the centre lies between two pixels: width 4 has first -2, centre -0.5 and
    // radius 2.
    const double centre = first + (penWidth - 1) / 2.0, radius = penWidth / 2.0;
    std::vector<std::pair<int, int>> rows;
    for (int dy = first; dy < first + penWidth; ++dy) {
        int left = first, count = penWidth;
        if (tip == PenTip::Round) {
            const double across = radius * radius - (dy - centre) * (dy - centre);
            // Trims one pixel from each side until the row's end pixel lies in the circle. Width 4
            // gives rows of 2, 4, 4 and 2 pixels, the top one starting at column -1.
            while (count > 0 && (left - centre) * (left - centre) > across) {
                ++left;
                count -= 2;
            }
        }
        rows.emplace_back(left, std::max(count, 0));
    }
    return rows;
}

}  // namespace

void drawLine(QImage& image, QPoint from, QPoint to, QRgb colour, int penWidth, PenTip tip) {
    if (penWidth < 1) penWidth = 1;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor pen = QColor::fromRgb(colour);
    const std::vector<std::pair<int, int>> rows = penRows(penWidth, tip);
    const int firstRow = -(penWidth / 2);
    // Bresenham's walk over the centre line; the pen's tip at each step.
    const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1, stepY = from.y() < to.y() ? 1 : -1;
    int x = from.x(), y = from.y(), error = dx + dy;
    for (;;) {
        if (tip == PenTip::Square) painter.fillRect(QRect(x - penWidth / 2, y - penWidth / 2, penWidth, penWidth), pen);
        else
            for (int row = 0; row < penWidth; ++row)
                painter.fillRect(QRect(x + rows[size_t(row)].first, y + firstRow + row, rows[size_t(row)].second, 1), pen);
        // Tested after the stamp, so the end point is drawn, and equal end points give one tip.
        if (x == to.x() && y == to.y()) break;
        // Both tests use the value from before the step, so x and y may move together. From (0,0)
        // to (3,1) the walk is (0,0), (1,0), (2,1), (3,1).
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// Fewer than two points draw nothing; the tips are square.
void drawPolyline(QImage& image, std::initializer_list<QPoint> points, QRgb colour, int penWidth) {
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous) drawLine(image, *previous, point, colour, penWidth);
        previous = &point;
    }
}

namespace {

void drawRect(const QImage& source, const QRect& from, QImage& target, QPoint to, QPainter::CompositionMode mode) {
    const QRect inside = from.intersected(source.rect());
    if (inside.isEmpty() || target.isNull()) return;
    // A copy first: source and target may overlap in the same picture.
    const QImage part = source.copy(inside);
    QPainter painter(&target);
    painter.setCompositionMode(mode);
    // What was cut off at the left or top shifts the target point as well: from starting at x -5
    // with to at x 20 lands at x 25.
    painter.drawImage(to + (inside.topLeft() - from.topLeft()), part);
}

}  // namespace

void copyRect(const QImage& source, const QRect& from, QImage& target, QPoint to) {
    drawRect(source, from, target, to, QPainter::CompositionMode_Source);
}

void drawRectOver(const QImage& source, const QRect& from, QImage& target, QPoint to) {
    drawRect(source, from, target, to, QPainter::CompositionMode_SourceOver);
}

void copyPngRect(const QImage& source, QImage& target, int x, int y, int width, int rows) {
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    // Changes the caller's picture to ARGB32 so that alpha can be stored; its size stays, and it
    // bounds the copy.
    if (target.format() != QImage::Format_ARGB32) target = target.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < rows; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= src.height() || row >= target.height()) continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(row));
        for (int col = 0; col < width && col < target.width(); ++col) {
            const int sx = x + col;
            // Target pixels with no source pixel keep their value: with x -2, columns 0 and 1 stay
            // and column 2 gets source column 0.
            if (sx >= 0 && sx < src.width()) out[col] = in[sx];
        }
    }
}

QImage withTransparentColour(const QImage& image, QRgb colour) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // The key's own alpha is ignored; only fully opaque pixels match, so half-clear ones of the
    // same colour remain.
    const QRgb key = colour | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] | 0xFF000000u) == key && qAlpha(line[x]) == 255) line[x] = 0;
    }
    return result;
}

}  // namespace zk
