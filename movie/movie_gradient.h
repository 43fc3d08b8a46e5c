#pragma once

// Gradient fills as the format's players draw them: a ramp of 256 colours
// built from the stops in the order the file gives them, spread over the
// gradient square (32768 twips a side, its centre at 0,0) by a linear,
// radial or focal gradient and padded, reflected or repeated beyond it.

#include "movie/movie.h"

#include <QBrush>

#include <array>

namespace zk {

constexpr int kGradientRampSize = 256;
using GradientRamp = std::array<QColor, kGradientRampSize>;

// Entry k of the ramp, for k from 0 to 255: before the first stop's ratio
// the first colour; then the stops are taken in file order, one at each
// entry past the ratio of the one before, the entry mixed between that stop
// and the next, so that stops of equal ratio each show for one entry and a
// stop whose ratio lies before its predecessor's holds that colour for one
// entry; past the stops the last colour. The mix is in sRGB, or in linear
// light for the fill's interpolation mode 1. The colour transform applies
// to each stop before mixing.
GradientRamp gradientRamp(const FillStyle& fill, const ColourTransform& colour);

// A brush that paints the fill in shape coordinates (twips): the ramp,
// each entry a band of its own, laid over the gradient square through the
// fill's matrix, with the fill's spread.
QBrush gradientBrush(const FillStyle& fill, const ColourTransform& colour);

}  // namespace zk
