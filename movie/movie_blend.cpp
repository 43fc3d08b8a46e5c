#include "movie/movie_layers.h"

#include <algorithm>

namespace zk {
namespace {

// The modes the painter draws itself, on any raster device and through its
// clip. Its formulas are those of separable blending over premultiplied
// pixels: where either side is transparent the other shows as it is.
QPainter::CompositionMode painterMode(int blendMode) {
    switch (blendMode) {
        case kBlendMultiply: return QPainter::CompositionMode_Multiply;
        case kBlendScreen: return QPainter::CompositionMode_Screen;
        case kBlendLighten: return QPainter::CompositionMode_Lighten;
        case kBlendDarken: return QPainter::CompositionMode_Darken;
        case kBlendDifference: return QPainter::CompositionMode_Difference;
        case kBlendAdd: return QPainter::CompositionMode_Plus;
        case kBlendOverlay: return QPainter::CompositionMode_Overlay;
        case kBlendHardLight: return QPainter::CompositionMode_HardLight;
        case kBlendAlpha: return QPainter::CompositionMode_DestinationIn;
        case kBlendErase: return QPainter::CompositionMode_DestinationOut;
        default: return QPainter::CompositionMode_SourceOver;
    }
}

// White where the layer covers, as much as it covers: what is below turned
// to its negative by Difference there, and left alone elsewhere.
QImage coverage(const QImage& layer) {
    QImage white(layer.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < layer.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(white.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const int a = qAlpha(from[x]);
            to[x] = qRgba(a, a, a, a);
        }
    }
    return white;
}

// Subtract over premultiplied pixels, as the format's players draw it: the
// layer's colour taken from what is below, never under black; where what is
// below is transparent the layer shows as it is.
QRgb subtracted(QRgb below, QRgb layer) {
    const int sa = qAlpha(layer), ba = qAlpha(below);
    const int alpha = sa + ba - (sa * ba + 127) / 255;
    const auto channel = [ba, alpha](int b, int s) {
        return std::min(alpha, std::max(0, b - s) + (s * (255 - ba) + 127) / 255);
    };
    return qRgba(channel(qRed(below), qRed(layer)), channel(qGreen(below), qGreen(layer)),
                 channel(qBlue(below), qBlue(layer)), alpha);
}

// What the painter's device shows, when it is an image the painter draws on
// directly.
const QImage* deviceImage(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
}

// Subtract has no mode of the painter's. On an image the result is worked
// out from its pixels and put back through the clip; on another device it
// is drawn as the negative of the sum of the layer and the negative of what
// is below, exact where what is below is opaque, as a page is.
void subtract(QPainter& target, const QImage& layer, QPoint origin) {
    if (const QImage* device = deviceImage(target)) {
        const QRect area = QRect(origin, layer.size()) & device->rect();
        if (area.isEmpty()) return;
        QImage result = device->copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QPoint offset = area.topLeft() - origin;
        for (int y = 0; y < result.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
            const auto* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y + offset.y())) + offset.x();
            for (int x = 0; x < result.width(); ++x) line[x] = subtracted(line[x], from[x]);
        }
        target.setCompositionMode(QPainter::CompositionMode_Source);
        target.drawImage(area.topLeft(), result);
        return;
    }
    const QRect area(origin, layer.size());
    target.setCompositionMode(QPainter::CompositionMode_Difference);
    target.fillRect(area, Qt::white);
    target.setCompositionMode(QPainter::CompositionMode_Plus);
    target.drawImage(origin, layer);
    target.setCompositionMode(QPainter::CompositionMode_Difference);
    target.fillRect(area, Qt::white);
}

}  // namespace

void compositeLayer(QPainter& target, const QImage& layer, QPoint origin, int blendMode, bool ontoLayer) {
    // Alpha and erase act on the layer of a group; on what lies outside
    // one they have nothing to act on and are not drawn.
    if ((blendMode == kBlendAlpha || blendMode == kBlendErase) && !ontoLayer) return;
    target.save();
    target.setTransform(QTransform());
    if (blendMode == kBlendSubtract) {
        subtract(target, layer, origin);
    } else if (blendMode == kBlendInvert) {
        target.setCompositionMode(QPainter::CompositionMode_Difference);
        target.drawImage(origin, coverage(layer));
    } else {
        target.setCompositionMode(painterMode(blendMode));
        target.drawImage(origin, layer);
    }
    target.restore();
}

}  // namespace zk
