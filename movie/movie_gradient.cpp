#include "movie/movie_gradient.h"

#include <QHash>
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

double decode(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Linear light for each sRGB byte, and where the light turns from one byte
// to the next when encoded again (halfway between their encodings): a ramp
// in linear light costs no powers.
struct LinearLight {
    std::array<double, 256> ofByte;
    std::array<double, 255> nextByteFrom;
};

const LinearLight& linearLight() {
    static const LinearLight table = [] {
        LinearLight t;
        for (size_t v = 0; v < t.ofByte.size(); ++v) t.ofByte[v] = decode(v / 255.0);
        for (size_t v = 0; v < t.nextByteFrom.size(); ++v) t.nextByteFrom[v] = decode((v + 0.5) / 255.0);
        return t;
    }();
    return table;
}

double toLinear(int channel) { return linearLight().ofByte[size_t(channel)]; }

int fromLinear(double c) {
    const auto& from = linearLight().nextByteFrom;
    return int(std::upper_bound(from.begin(), from.end(), c) - from.begin());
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

namespace {

QGradient gradientOf(const FillStyle& fill, const ColourTransform& colour) {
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
    return gradient;
}

// All that a gradient's colours and shape depend on, as bytes.
QByteArray keyOf(const FillStyle& fill, const ColourTransform& colour) {
    QByteArray key;
    const auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(fill.kind), add(fill.spread), add(fill.interpolation), add(fill.focalPoint);
    for (const GradientStop& stop : fill.stops) add(stop.ratio), add(stop.colour.rgba());
    add(colour.mult), add(colour.add);
    return key;
}

// A movie draws the same gradients frame after frame: each is built once,
// the ones made lately kept for each thread that draws, up to a number that
// holds a busy movie's gradients in a few megabytes (a ramp of 256 bands is
// some 12 kB of stops).
constexpr qsizetype kKeptGradients = 256;

}  // namespace

QBrush gradientBrush(const FillStyle& fill, const ColourTransform& colour) {
    if (fill.stops.empty()) return QBrush(Qt::NoBrush);
    thread_local QHash<QByteArray, QBrush> made;
    const QByteArray key = keyOf(fill, colour);
    auto it = made.constFind(key);
    if (it == made.constEnd()) {
        if (made.size() >= kKeptGradients) made.clear();
        it = made.insert(key, QBrush(gradientOf(fill, colour)));
    }
    QBrush brush = *it;
    brush.setTransform(fill.matrix);
    return brush;
}

}  // namespace zk
