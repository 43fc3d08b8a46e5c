// Drop shadows, glows and bevels: the object's alpha blurred, moved along the
// filter's angle, coloured, and put behind, on or over the object.

#include "movie/filter_planes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zk {
namespace {

// A premultiplied colour, each part 0..1.
struct Tint {
    float r = 0, g = 0, b = 0, a = 0;

    static Tint of(const QColor& colour) {
        const float alpha = float(colour.alpha()) / 255;
        return {float(colour.red()) / 255 * alpha, float(colour.green()) / 255 * alpha, float(colour.blue()) / 255 * alpha,
                alpha};
    }
    static Tint of(QRgb pixel) {
        return {float(qRed(pixel)) / 255, float(qGreen(pixel)) / 255, float(qBlue(pixel)) / 255, float(qAlpha(pixel)) / 255};
    }
    Tint operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Tint operator+(const Tint& t) const { return {r + t.r, g + t.g, b + t.b, a + t.a}; }
    QRgb pixel() const {
        const auto part = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        const int alpha = part(a);
        const auto colour = [&](float v) { return std::min(part(v), alpha); };
        return qRgba(colour(r), colour(g), colour(b), alpha);
    }
};

// The 256 colours of a gradient glow's or bevel's stops, by ratio.
std::array<Tint, 256> gradientTable(const std::vector<GradientStop>& stops) {
    std::array<Tint, 256> table{};
    if (stops.empty()) return table;
    size_t next = 0;
    for (int ratio = 0; ratio < 256; ++ratio) {
        while (next < stops.size() && stops[next].ratio < ratio) ++next;
        QColor colour;
        if (next == 0) {
            colour = stops.front().colour;
        } else if (next == stops.size()) {
            colour = stops.back().colour;
        } else {
            const GradientStop& from = stops[next - 1];
            const GradientStop& to = stops[next];
            const double t = to.ratio == from.ratio ? 1.0 : double(ratio - from.ratio) / (to.ratio - from.ratio);
            const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
            colour = QColor(mix(from.colour.red(), to.colour.red()), mix(from.colour.green(), to.colour.green()),
                            mix(from.colour.blue(), to.colour.blue()), mix(from.colour.alpha(), to.colour.alpha()));
        }
        table[size_t(ratio)] = Tint::of(colour);
    }
    return table;
}

// Where the effect goes against the object: behind it (outside it), atop it
// (inside it), or over the whole of it (a bevel on top).
enum class Placing { Behind, Atop, Over };

// The effect put with the object, as the filter's knockout and composite
// source say: a knockout or a hidden object leaves the effect alone, cut to
// the side of the object it belongs to.
Tint composed(const Tint& object, const Tint& effect, Placing placing, const Filter& filter) {
    const bool effectAlone = filter.knockout || !filter.compositeSource;
    switch (placing) {
    case Placing::Behind:
        if (filter.knockout) return effect * (1 - object.a);
        return effectAlone ? effect : object + effect * (1 - object.a);
    case Placing::Atop:
        return effectAlone ? effect * object.a : effect * object.a + object * (1 - effect.a);
    case Placing::Over:
        return effectAlone ? effect : effect + object * (1 - effect.a);
    }
    return object;
}

// Each pixel of the layer put with the effect `effectAt` gives it.
template <typename EffectAt>
void compose(QImage& layer, Placing placing, const Filter& filter, EffectAt effectAt) {
    for (int y = 0; y < layer.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            pixels[x] = composed(Tint::of(pixels[x]), effectAt(x, y), placing, filter).pixel();
    }
}

float unit(std::uint8_t value) { return float(value) / 255; }

// A drop shadow or glow: the blurred alpha moved along the angle, in the
// filter's colour or its gradient; inside, the blurred outside.
void shadow(QImage& layer, const Filter& filter, double stageScale) {
    Plane blurred = alphaOf(layer);
    boxBlur(blurred, blurBox(filter, stageScale));
    const Plane cast = shifted(blurred, filterOffset(filter, stageScale));
    const float strength = float(std::max(0.0, filter.strength));
    const auto cover = [&](int x, int y) {
        const float value = unit(cast.line(y)[x]);
        return std::clamp((filter.inner ? 1 - value : value) * strength, 0.0f, 1.0f);
    };
    const Placing placing = filter.inner ? Placing::Atop : Placing::Behind;
    if (filter.kind == Filter::GradientGlow) {
        const std::array<Tint, 256> table = gradientTable(filter.stops);
        compose(layer, placing, filter, [&](int x, int y) { return table[size_t(std::lround(cover(x, y) * 255))]; });
    } else {
        const Tint colour = Tint::of(filter.colour);
        compose(layer, placing, filter, [&](int x, int y) { return colour * cover(x, y); });
    }
}

// A bevel: the blurred alpha moved against the angle less the one moved
// along it; where it is more the light falls, where it is less the shadow.
void bevel(QImage& layer, const Filter& filter, double stageScale) {
    Plane blurred = alphaOf(layer);
    boxBlur(blurred, blurBox(filter, stageScale));
    const QPoint offset = filterOffset(filter, stageScale);
    const Plane lit = shifted(blurred, -offset), dark = shifted(blurred, offset);
    const float strength = float(std::max(0.0, filter.strength));
    const auto slope = [&](int x, int y) {
        return std::clamp((unit(lit.line(y)[x]) - unit(dark.line(y)[x])) * strength, -1.0f, 1.0f);
    };
    const Placing placing = filter.onTop ? Placing::Over : filter.inner ? Placing::Atop : Placing::Behind;
    if (filter.kind == Filter::GradientBevel) {
        const std::array<Tint, 256> table = gradientTable(filter.stops);
        compose(layer, placing, filter, [&](int x, int y) {
            return table[size_t(std::clamp(std::lround(127.5f + slope(x, y) * 127.5f), 0L, 255L))];
        });
    } else {
        const Tint light = Tint::of(filter.colour), shade = Tint::of(filter.colour2);
        compose(layer, placing, filter, [&](int x, int y) {
            const float value = slope(x, y);
            return value > 0 ? light * value : shade * -value;
        });
    }
}

}  // namespace

void applyShadowFilter(QImage& layer, const Filter& filter, double stageScale) {
    if (filter.kind == Filter::Bevel || filter.kind == Filter::GradientBevel)
        bevel(layer, filter, stageScale);
    else
        shadow(layer, filter, stageScale);
}

}  // namespace zk
