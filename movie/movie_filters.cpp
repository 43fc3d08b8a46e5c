/*
 * Works out how far an object's filters spread its pixels and runs those filters over the object's
 * layer. filterReach and applyFilters walk the same list in the same order and derive blur sizes
 * from the same blurBox and stageScale, so both calls need the same scale for the margins to fit
 * what is drawn. Colour matrix and convolution are computed here, in place on 32-bit premultiplied
 * pixels; blurs and the shadow kinds are handed on to other functions.
 */
#include "movie/filter_planes.h"
#include "movie/movie_layers.h"
#include "movie/movie_limits.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

// No filter reaches further than this past an object; a layer that large is
// past the layer budget anyway.
constexpr int kFarthestReach = 1 << 16;

bool isShadowKind(Filter::Kind kind) {
    return kind == Filter::DropShadow || kind == Filter::Glow || kind == Filter::Bevel || kind == Filter::GradientGlow ||
           kind == Filter::GradientBevel;
}

// Shared by reachOf and convolution, so a matrix that is refused adds no margin and changes no
// pixel. The size test keeps the tap loop inside the matrix.
bool convolutionDrawn(const Filter& filter) {
    return filter.columns > 0 && filter.rows > 0 && filter.columns * filter.rows <= kMovieConvolutionTaps &&
           filter.matrix.size() >= size_t(filter.columns * filter.rows);
}

QMargins reachOf(const Filter& filter, double stageScale) {
    if (filter.kind == Filter::Blur) return blurBox(filter, stageScale).reach();
    if (filter.kind == Filter::Convolution)
        return convolutionDrawn(filter) ? QMargins(filter.columns / 2, filter.rows / 2, filter.columns / 2, filter.rows / 2)
                                        : QMargins();
    // An inner effect adds no margin, and neither does a colour matrix, which changes each pixel
    // where it stands.
    if (!isShadowKind(filter.kind) || filter.inner) return {};
    const QMargins blur = blurBox(filter, stageScale).reach();
    const QPoint offset = filterOffset(filter, stageScale);
    // Only the side the offset points to grows: an offset of (5, -3) gives left 0, top 3, right 5,
    // bottom 0. For a bevel the same offset gives 5, 3, 5, 3.
    const QMargins along(std::max(0, -offset.x()), std::max(0, -offset.y()), std::max(0, offset.x()), std::max(0, offset.y()));
    // A bevel's light and shade fall on both sides.
    if (filter.kind == Filter::Bevel || filter.kind == Filter::GradientBevel)
        return blur + QMargins(std::abs(offset.x()), std::abs(offset.y()), std::abs(offset.x()), std::abs(offset.y()));
    return blur + along;
}

float channel(float value) { return std::clamp(value, 0.0f, 255.0f); }

// The 4 x 5 matrix over each pixel's straight (not premultiplied) red,
// green, blue and alpha, its fifth column added in 0..255.
void colourMatrix(QImage& layer, const Filter& filter) {
    // Four rows of five are read below; a shorter matrix leaves the layer as it was.
    if (filter.matrix.size() < 20) return;
    const std::vector<float>& m = filter.matrix;
    for (int y = 0; y < layer.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            // A fully transparent pixel comes out as four zeros, so only the fifth column can give
            // it colour or alpha.
            const QRgb straight = qUnpremultiply(pixels[x]);
            const float in[4] = {float(qRed(straight)), float(qGreen(straight)), float(qBlue(straight)), float(qAlpha(straight))};
            int out[4];
            for (int row = 0; row < 4; ++row) {
                const float* k = &m[size_t(row) * 5];
                out[row] = int(std::lround(channel(k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4])));
            }
            pixels[x] = qPremultiply(qRgba(out[0], out[1], out[2], out[3]));
        }
    }
}

// Each pixel the weighted sum of its neighbours, over the divisor, plus the
// bias; past the layer's edge the edge's own pixels or the default colour.
// Premultiplied, unless the alpha is kept: then over the straight colours.
void convolution(QImage& layer, const Filter& filter) {
    if (!convolutionDrawn(filter)) return;
    // The sums must read the pixels as they were, since the loop overwrites the layer row by row.
    const QImage source = layer.copy();
    // A divisor of 0 counts as 1, which avoids dividing by zero.
    const float divisor = filter.divisor == 0 ? 1 : filter.divisor;
    const QRgb outside = qPremultiply(filter.defaultColour.rgba());
    const int w = layer.width(), h = layer.height();
    const auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) {
            if (!filter.clamp) return outside;
            x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
        }
        const QRgb pixel = reinterpret_cast<const QRgb*>(source.constScanLine(y))[x];
        return filter.preserveAlpha ? qUnpremultiply(pixel) : pixel;
    };
    for (int y = 0; y < h; ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < w; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int row = 0; row < filter.rows; ++row)
                for (int column = 0; column < filter.columns; ++column) {
                    const float k = filter.matrix[size_t(row * filter.columns + column)];
                    if (k == 0) continue;
                    // The tap at columns / 2, rows / 2 lies on the pixel itself: 3 columns read
                    // from -1 to +1, 4 columns from -2 to +1.
                    const QRgb p = at(x + column - filter.columns / 2, y + row - filter.rows / 2);
                    sum[0] += k * float(qRed(p)), sum[1] += k * float(qGreen(p)), sum[2] += k * float(qBlue(p)), sum[3] += k * float(qAlpha(p));
                }
            int out[4];
            // With nine taps of 1, a divisor of 9 and a bias of 10, neighbours all at 90 give 810
            // / 9 + 10 = 100.
            for (int c = 0; c < 4; ++c) out[c] = int(std::lround(channel(sum[c] / divisor + filter.bias)));
            if (filter.preserveAlpha) {
                pixels[x] = qPremultiply(qRgba(out[0], out[1], out[2], qAlpha(pixels[x])));
            } else {
                const int alpha = out[3];
                // A premultiplied colour may not exceed its alpha, so a red of 200 with an alpha
                // of 120 is stored as 120.
                pixels[x] = qRgba(std::min(out[0], alpha), std::min(out[1], alpha), std::min(out[2], alpha), alpha);
            }
        }
    }
}

}  // namespace

bool drawnApart(int blendMode, const std::vector<Filter>& filters) {
    // Modes 0 and 1 both count as normal, hence the comparison by order.
    return blendMode > kBlendNormal || !filters.empty();
}

// Each filter works on what the ones before it made, so their reaches add up.
QMargins filterReach(const std::vector<Filter>& filters, double stageScale) {
    QMargins all;
    for (const Filter& filter : filters) {
        all += reachOf(filter, stageScale);
        // Capping after each filter, not once at the end, keeps a long list from overflowing the
        // int margins.
        all = QMargins(std::min(all.left(), kFarthestReach), std::min(all.top(), kFarthestReach),
                       std::min(all.right(), kFarthestReach), std::min(all.bottom(), kFarthestReach));
    }
    return all;
}

void applyFilters(QImage& layer, const std::vector<Filter>& filters, double stageScale) {
    for (const Filter& filter : filters) {
        if (filter.kind == Filter::Blur)
            boxBlur(layer, blurBox(filter, stageScale));
        else if (filter.kind == Filter::ColourMatrix)
            colourMatrix(layer, filter);
        else if (filter.kind == Filter::Convolution)
            convolution(layer, filter);
        else
            applyShadowFilter(layer, filter, stageScale);
    }
}

}  // namespace zk
