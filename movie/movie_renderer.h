#pragma once

// Drawing what a movie shows: its display lists, depth by depth, with their
// masks, colour transforms and sprites, through a QPainter.

#include "movie/movie_timeline.h"

#include <QPainter>

namespace zk {

struct MovieDrawing {
    // Smoothed edges and bitmaps, as the format's players draw at high
    // quality; without, as at low quality.
    bool smooth = true;
};

// Draws the movie's stage into the painter's current coordinates, one unit a
// pixel of the stage, its top left at 0,0; the background is not drawn.
void drawMovie(QPainter& painter, const MoviePlayer& player, const MovieDrawing& how = {});

// The stage drawn at 1:1 over the movie's background colour.
QImage movieFrame(const MoviePlayer& player, const MovieDrawing& how = {});

}  // namespace zk
