#pragma once

// Drawing on a control's own bitmap with the old conventions: rectangles
// exclude their right and bottom edge, a pen of width w covers w pixels
// across its line, the spare pixel of an even width on the left and above,
// nothing is anti-aliased.

#include <QImage>
#include <QRect>
#include <initializer_list>

namespace zk {

// The outline of the rectangle (left, top)-(right, bottom), right and bottom
// exclusive, with a pen of the given width and colour. No fill.
void drawRectangleOutline(QImage& image, int left, int top, int right, int bottom, QRgb colour, int penWidth);

// The tip of a pen that draws lines: the square of its width, or the round
// tip of the old platform's wide pens.
enum class PenTip { Square, Round };

// A straight line from one point to the other, both ends included, with a
// pen of the given width, colour and tip centred on it as the outline's is.
void drawLine(QImage& image, QPoint from, QPoint to, QRgb colour, int penWidth, PenTip tip = PenTip::Square);
// Lines from each point to the next.
void drawPolyline(QImage& image, std::initializer_list<QPoint> points, QRgb colour, int penWidth);

// Copies the part from of source onto target with its top-left corner at
// to, colour and alpha alike. Parts outside either picture are skipped; the
// two may be the same picture.
void copyRect(const QImage& source, const QRect& from, QImage& target, QPoint to);
// The same part drawn over target: where source is clear, target stays.
void drawRectOver(const QImage& source, const QRect& from, QImage& target, QPoint to);

// Copies the rectangle at (x, y) of source, width by rows, to (0, 0) of
// target, colour and alpha alike. Parts outside either picture are skipped.
void copyPngRect(const QImage& source, QImage& target, int x, int y, int width, int rows);

// A copy of image in which every pixel of the given colour is transparent.
QImage withTransparentColour(const QImage& image, QRgb colour);

}  // namespace zk
