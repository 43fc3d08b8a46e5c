#pragma once

// Objects drawn apart: an object with a blend mode other than normal, or with
// filters, is drawn alone into a layer of device pixels, its filters applied
// there, and the layer then put onto what lies below it with its blend mode.

#include "movie/movie.h"

#include <QImage>
#include <QMargins>
#include <QPainter>

namespace zk {

// The format's blend modes, as PlaceObject3 numbers them (0 and 1 are both
// normal).
enum BlendMode {
    kBlendNormal = 1, kBlendLayer, kBlendMultiply, kBlendScreen, kBlendLighten, kBlendDarken, kBlendDifference,
    kBlendAdd, kBlendSubtract, kBlendInvert, kBlendAlpha, kBlendErase, kBlendOverlay, kBlendHardLight
};

bool drawnApart(int blendMode, const std::vector<Filter>& filters);

// How far past the object's own pixels its filters reach, in device pixels,
// when one stage pixel is `stageScale` device pixels: filters grow with the
// stage, not with the object's own scale.
QMargins filterReach(const std::vector<Filter>& filters, double stageScale);

// The filters applied, in order, to an object drawn alone.
void applyFilters(QImage& layer, const std::vector<Filter>& filters, double stageScale);

// Puts the layer onto what the painter has drawn, its top left at `origin` in
// device pixels, through the painter's clip. `ontoLayer`: the painter draws
// into the layer of an object drawn apart, on which alpha and erase act.
void compositeLayer(QPainter& target, const QImage& layer, QPoint origin, int blendMode, bool ontoLayer);

}  // namespace zk
