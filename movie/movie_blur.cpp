#include "movie/filter_planes.h"

#include "movie/movie_limits.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zk {
namespace {

// A blur size of the file, 0 to 255 stage pixels, as the radius of the box
// in device pixels: the box is the odd number of pixels the size spans.
int radiusOf(double size, double stageScale) {
    const double pixels = std::clamp(size, 0.0, 255.0) * std::clamp(stageScale, 0.0, 64.0);
    return std::max(0, int(std::floor((pixels - 1) / 2)));
}

// A sum of box values over the box's width, rounded: a multiply in place of
// a division for every value.
class Share {
public:
    explicit Share(int width) : factor_(((std::uint64_t(1) << 32) + std::uint64_t(width) / 2) / std::uint64_t(width)) {}
    std::uint8_t operator()(std::uint32_t sum) const { return std::uint8_t((sum * factor_ + (std::uint64_t(1) << 31)) >> 32); }

private:
    std::uint64_t factor_;
};

// One run of the box along every row of `columns` pixels of `Channels`
// bytes; what lies past the ends counts as 0. `copy` is scratch room.
template <int Channels>
void boxRows(std::uint8_t* bits, int columns, int rows, std::ptrdiff_t lineBytes, int radius, std::vector<std::uint8_t>& copy) {
    const Share share(2 * radius + 1);
    copy.resize(size_t(columns) * Channels);
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* row = bits + y * lineBytes;
        std::memcpy(copy.data(), row, copy.size());
        const std::uint8_t* in = copy.data();
        std::uint32_t sums[Channels] = {};
        for (int i = 0; i < std::min(radius, columns); ++i)
            for (int c = 0; c < Channels; ++c) sums[c] += in[i * Channels + c];
        for (int x = 0; x < columns; ++x) {
            if (x + radius < columns)
                for (int c = 0; c < Channels; ++c) sums[c] += in[(x + radius) * Channels + c];
            if (x > radius)
                for (int c = 0; c < Channels; ++c) sums[c] -= in[(x - radius - 1) * Channels + c];
            for (int c = 0; c < Channels; ++c) row[x * Channels + c] = share(sums[c]);
        }
    }
}

// One run of the box down every column, a row at a time so that it reads
// the memory in order: a sum for each byte of a row. The rows the box has
// left behind are kept as they were in `passed`, one slot a row of the box.
void boxColumns(std::uint8_t* bits, int rowBytes, int rows, std::ptrdiff_t lineBytes, int radius,
                std::vector<std::uint8_t>& passed, std::vector<std::uint32_t>& sums) {
    const Share share(2 * radius + 1);
    const int slots = std::min(radius + 1, rows);
    passed.resize(size_t(rowBytes) * size_t(slots));
    sums.assign(size_t(rowBytes), 0);
    const auto row = [&](int y) { return bits + y * lineBytes; };
    const auto slot = [&](int y) { return passed.data() + size_t(y % slots) * size_t(rowBytes); };
    for (int y = 0; y < std::min(radius, rows); ++y)
        for (int i = 0; i < rowBytes; ++i) sums[size_t(i)] += row(y)[i];
    for (int y = 0; y < rows; ++y) {
        if (y + radius < rows)
            for (int i = 0; i < rowBytes; ++i) sums[size_t(i)] += row(y + radius)[i];
        if (y > radius)
            for (int i = 0; i < rowBytes; ++i) sums[size_t(i)] -= slot(y - radius - 1)[i];
        // The slot of the row just left behind takes this one's old values.
        std::memcpy(slot(y), row(y), size_t(rowBytes));
        std::uint8_t* out = row(y);
        for (int i = 0; i < rowBytes; ++i) out[i] = share(sums[size_t(i)]);
    }
}

// How far `passes` boxes of `radius` spread a pixel: the spread's standard
// deviation, each box adding r(r+1)/3 to its square.
double spread(int radius, int passes) { return std::sqrt(passes * radius * (radius + 1.0) / 3); }

// The radius that spreads as far in `passes` boxes as `radius` did in
// `wasPasses`.
int radiusSpreadingAlike(int radius, int wasPasses, int passes) {
    const double product = double(wasPasses) * radius * (radius + 1.0) / passes;
    return int(std::lround((std::sqrt(1 + 4 * product) - 1) / 2));
}

// Every row blurred across and every column down, once a pass.
template <int Channels>
void boxGrid(std::uint8_t* bits, int columns, int rows, std::ptrdiff_t lineBytes, const BlurBox& box) {
    std::vector<std::uint8_t> copy;
    std::vector<std::uint32_t> sums;
    for (int pass = 0; pass < box.passes; ++pass) {
        if (box.radiusX > 0) boxRows<Channels>(bits, columns, rows, lineBytes, box.radiusX, copy);
        if (box.radiusY > 0) boxColumns(bits, columns * Channels, rows, lineBytes, box.radiusY, copy, sums);
    }
}

}  // namespace

BlurBox blurBox(const Filter& filter, double stageScale) {
    return {radiusOf(filter.blurX, stageScale), radiusOf(filter.blurY, stageScale), std::clamp(filter.passes, 0, kMovieBlurPasses)};
}

BlurBox withinWork(const BlurBox& box, long long pixels) {
    const int passes = int(std::clamp<long long>(kMovieBlurWork / std::max(1LL, pixels), 1, box.passes));
    if (passes == box.passes) return box;
    return {radiusSpreadingAlike(box.radiusX, box.passes, passes), radiusSpreadingAlike(box.radiusY, box.passes, passes), passes};
}

QMargins BlurBox::reach() const {
    // Three deviations out, what the boxes spread is less than a step of
    // the alpha; further it only grows the layer.
    const auto along = [this](int radius) { return std::min(radius * passes, int(std::ceil(3 * spread(radius, passes)))); };
    const int x = along(radiusX), y = along(radiusY);
    return {x, y, x, y};
}

void boxBlur(Plane& plane, const BlurBox& box) {
    if (box.none() || plane.values.empty()) return;
    boxGrid<1>(plane.values.data(), plane.width, plane.height, plane.width, withinWork(box, qint64(plane.width) * plane.height));
}

// Each channel of a premultiplied pixel blurred alike keeps its colour
// within its alpha.
void boxBlur(QImage& layer, const BlurBox& box) {
    if (box.none() || layer.isNull()) return;
    boxGrid<4>(layer.bits(), layer.width(), layer.height(), layer.bytesPerLine(),
               withinWork(box, qint64(layer.width()) * layer.height()));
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
