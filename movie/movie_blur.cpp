#include "movie/filter_planes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zk {
namespace {

// Passes past this are drawn as this many: the format's players stop there.
constexpr int kMostPasses = 15;

// A blur size of the file, 0 to 255 stage pixels, as the radius of the box
// in device pixels: the box is the odd number of pixels the size spans.
int radiusOf(double size, double stageScale) {
    const double pixels = std::clamp(size, 0.0, 255.0) * std::clamp(stageScale, 0.0, 64.0);
    return std::max(0, int(std::floor((pixels - 1) / 2)));
}

// One run of the box along `count` values `step` bytes apart; what lies past
// the ends counts as 0. `copy` is scratch room for the line.
void boxLine(std::uint8_t* data, std::ptrdiff_t step, int count, int radius, std::vector<std::uint8_t>& copy) {
    copy.resize(size_t(count));
    for (int i = 0; i < count; ++i) copy[size_t(i)] = data[i * step];
    const double share = 1.0 / (2 * radius + 1);
    long long sum = 0;
    for (int i = 0; i < std::min(radius, count); ++i) sum += copy[size_t(i)];
    for (int i = 0; i < count; ++i) {
        if (i + radius < count) sum += copy[size_t(i + radius)];
        if (i - radius - 1 >= 0) sum -= copy[size_t(i - radius - 1)];
        data[i * step] = std::uint8_t(std::lround(double(sum) * share));
    }
}

// Every line of a grid of `columns` x `rows` values, each `channels` bytes
// of `pixelBytes`, blurred across and then down.
void boxGrid(std::uint8_t* bits, int columns, int rows, std::ptrdiff_t lineBytes, int pixelBytes, int channels,
             const BlurBox& box) {
    std::vector<std::uint8_t> copy;
    for (int pass = 0; pass < box.passes; ++pass) {
        if (box.radiusX > 0)
            for (int y = 0; y < rows; ++y)
                for (int c = 0; c < channels; ++c) boxLine(bits + y * lineBytes + c, pixelBytes, columns, box.radiusX, copy);
        if (box.radiusY > 0)
            for (int x = 0; x < columns; ++x)
                for (int c = 0; c < channels; ++c) boxLine(bits + x * pixelBytes + c, lineBytes, rows, box.radiusY, copy);
    }
}

}  // namespace

BlurBox blurBox(const Filter& filter, double stageScale) {
    return {radiusOf(filter.blurX, stageScale), radiusOf(filter.blurY, stageScale), std::clamp(filter.passes, 0, kMostPasses)};
}

void boxBlur(Plane& plane, const BlurBox& box) {
    if (box.none() || plane.values.empty()) return;
    boxGrid(plane.values.data(), plane.width, plane.height, plane.width, 1, 1, box);
}

// Each channel of a premultiplied pixel blurred alike keeps its colour
// within its alpha.
void boxBlur(QImage& layer, const BlurBox& box) {
    if (box.none() || layer.isNull()) return;
    boxGrid(layer.bits(), layer.width(), layer.height(), layer.bytesPerLine(), 4, 4, box);
}

Plane alphaOf(const QImage& layer) {
    Plane plane(layer.width(), layer.height());
    for (int y = 0; y < layer.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        std::uint8_t* out = plane.line(y);
        for (int x = 0; x < layer.width(); ++x) out[x] = std::uint8_t(qAlpha(pixels[x]));
    }
    return plane;
}

Plane shifted(const Plane& plane, QPoint by) {
    Plane moved(plane.width, plane.height);
    const int fromX = std::max(0, -by.x()), toX = std::min(plane.width, plane.width - by.x());
    if (toX <= fromX) return moved;
    for (int y = std::max(0, by.y()); y < std::min(plane.height, plane.height + by.y()); ++y)
        std::memcpy(moved.line(y) + fromX + by.x(), plane.line(y - by.y()) + fromX, size_t(toX - fromX));
    return moved;
}

QPoint filterOffset(const Filter& filter, double stageScale) {
    // Distances past the largest layer move everything out of it alike.
    const double distance = std::clamp(filter.distance * stageScale, -8192.0, 8192.0);
    return QPoint(int(std::lround(std::cos(filter.angle) * distance)), int(std::lround(std::sin(filter.angle) * distance)));
}

}  // namespace zk
