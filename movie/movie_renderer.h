#pragma once

// Drawing what a movie shows: its display lists, depth by depth, with their
// masks, colour transforms and sprites, through a QPainter.

#include "movie/movie_cache.h"
#include "movie/movie_timeline.h"

#include <QPainter>

namespace zk {

struct MovieDrawing {
    // Smoothed edges and bitmaps, as the format's players draw at high
    // quality; without, as at low quality.
    bool smooth = true;
    // Where the pictures of characters drawn before are kept, if anywhere.
    MovieCache* cache = nullptr;
};

// Draws the movie's stage into the painter's current coordinates, one unit a
// pixel of the stage, its top left at 0,0; the background is not drawn.
void drawMovie(QPainter& painter, const MoviePlayer& player, const MovieDrawing& how = {});

// Shows the whole stage of `stage` pixels in a view of `view`, its
// proportions kept, centred.
QTransform stageInView(QSize stage, QSizeF view);

// The stage drawn over the movie's background colour: at 1:1, or shown whole
// in a picture of `view` pixels.
QImage movieFrame(const MoviePlayer& player, const MovieDrawing& how = {}, QSize view = {});

}  // namespace zk
