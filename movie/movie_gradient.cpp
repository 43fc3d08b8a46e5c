#include "movie/movie_gradient.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

// The gradient square's half side, in twips.
constexpr double kHalfSquare = 16384;
// A focal point on the circle itself leaves no gradient to draw.
constexpr double kFocalLimit = 0.998;

double toLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int fromLinear(double c) {
    c = std::clamp(c, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::lround(encoded * 255));
}

QColor mixed(const QColor& a, const QColor& b, double t, bool linearLight) {
    const auto mix = [t](double x, double y) { return x + (y - x) * t; };
    const auto channel = [&](int x, int y) {
        return linearLight ? fromLinear(mix(toLinear(x), toLinear(y))) : int(std::lround(mix(x, y)));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  int(std::lround(mix(a.alpha(), b.alpha()))));
}

QGradient::Spread spreadOf(int spread) {
    return spread == 1 ? QGradient::ReflectSpread : spread == 2 ? QGradient::RepeatSpread : QGradient::PadSpread;
}

}  // namespace

GradientRamp gradientRamp(const FillStyle& fill, const ColourTransform& colour) {
    GradientRamp ramp;
    const size_t count = fill.stops.size();
    if (count == 0) {
        ramp.fill(QColor(0, 0, 0, 0));
        return ramp;
    }
    std::vector<QColor> colours;
    for (const GradientStop& stop : fill.stops) colours.push_back(colour.apply(stop.colour));
    const bool linearLight = fill.interpolation == 1;
    size_t next = 0;  // the stop the entry mixes towards
    for (int k = 0; k < kGradientRampSize; ++k) {
        if (next < count && k > fill.stops[next].ratio) ++next;
        if (next == 0) {
            ramp[size_t(k)] = colours.front();
        } else if (next == count) {
            ramp[size_t(k)] = colours.back();
        } else {
            const int from = fill.stops[next - 1].ratio, to = fill.stops[next].ratio;
            // A stop at or before its predecessor's ratio: that one's colour.
            const double t = to > from ? std::min(1.0, double(k - from) / (to - from)) : 0.0;
            ramp[size_t(k)] = mixed(colours[next - 1], colours[next], t, linearLight);
        }
    }
    return ramp;
}

QBrush gradientBrush(const FillStyle& fill, const ColourTransform& colour) {
    if (fill.stops.empty()) return QBrush(Qt::NoBrush);
    const GradientRamp ramp = gradientRamp(fill, colour);
    // Each entry is a band of one colour a 256th of the square wide, between
    // two stops, the next band starting a hair after so that Qt's own mixing
    // between stops never blurs a band. Entry k's place is k / 256 of the
    // way; its band runs from three quarters of a band before that place to a
    // quarter after, so that a point halfway between two places shows the
    // later entry, as the players draw, with a margin that Qt's table of
    // 1024 colours keeps.
    QGradientStops stops{{0.0, ramp.front()}};
    for (int k = 1; k < kGradientRampSize; ++k) {
        if (ramp[size_t(k)] == ramp[size_t(k) - 1]) continue;
        const double at = (k - 0.75) / kGradientRampSize;
        stops.append({at - 1e-6, ramp[size_t(k) - 1]});
        stops.append({at, ramp[size_t(k)]});
    }
    stops.append({1.0, ramp.back()});
    QGradient gradient;
    if (fill.kind == FillStyle::Linear) {
        gradient = QLinearGradient(-kHalfSquare, 0, kHalfSquare, 0);
    } else {
        // The focal gradient: each point's entry is how far it lies from the
        // focal point towards the circle, along the ray through it; that is
        // Qt's radial gradient from a focal point of radius 0.
        const double focal = fill.kind == FillStyle::Focal ? std::clamp(fill.focalPoint, -kFocalLimit, kFocalLimit) : 0;
        gradient = QRadialGradient(QPointF(0, 0), kHalfSquare, QPointF(focal * kHalfSquare, 0));
    }
    gradient.setStops(stops);
    gradient.setSpread(spreadOf(fill.spread));
    QBrush brush(gradient);
    brush.setTransform(fill.matrix);
    return brush;
}

}  // namespace zk
