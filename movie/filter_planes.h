#pragma once

// What the filter files share: planes of coverage the size of a layer, the
// box blur the format's players use, and the sizes and offsets of a filter in
// device pixels.

#include "movie/movie.h"

#include <QImage>
#include <QMargins>
#include <QPoint>

#include <cstdint>
#include <vector>

namespace zk {

// One 8-bit value a pixel of a layer: its alpha, a blurred alpha, a shadow.
struct Plane {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;

    Plane(int w, int h) : width(w), height(h), values(size_t(w) * size_t(h)) {}
    std::uint8_t* line(int y) { return values.data() + size_t(y) * size_t(width); }
    const std::uint8_t* line(int y) const { return values.data() + size_t(y) * size_t(width); }
};

// The layer's alpha channel.
Plane alphaOf(const QImage& layer);
// The plane moved by `by` pixels; what moves in from past its edges is 0.
Plane shifted(const Plane& plane, QPoint by);

// A blur's box, in device pixels, and how many times it is run.
struct BlurBox {
    int radiusX = 0, radiusY = 0;
    int passes = 0;
    bool none() const { return passes == 0 || (radiusX == 0 && radiusY == 0); }
    // How far past its pixels the blur spreads an object: as far as its
    // boxes reach, or where what they spread has faded to nothing seen.
    QMargins reach() const;
};
BlurBox blurBox(const Filter& filter, double stageScale);
// The box run on a layer of `pixels`: as asked, or within the work a blur
// may cost (kMovieBlurWork), in fewer passes of a box spreading as far.
BlurBox withinWork(const BlurBox& box, long long pixels);

// Running-sum box blurs: their cost is the same whatever the box's size.
void boxBlur(Plane& plane, const BlurBox& box);
void boxBlur(QImage& layer, const BlurBox& box);  // ARGB32_Premultiplied

// A shadow's, glow's or bevel's offset along its angle, in device pixels.
QPoint filterOffset(const Filter& filter, double stageScale);

// Drop shadows, glows and bevels, plain and with gradients.
void applyShadowFilter(QImage& layer, const Filter& filter, double stageScale);

}  // namespace zk
