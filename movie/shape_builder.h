#pragma once

// Turns the edges of a shape, each with the fill styles on its two sides and
// its line style, into areas and strokes that a painter draws at once: the
// edges of one fill are joined end to start into closed outlines, as the
// format builds its areas; a line style's edges become its strokes in the
// order they were drawn.

#include "movie/movie.h"

namespace zk {

class ShapeBuilder {
public:
    ShapeBuilder(size_t fills, size_t lines, bool nonZeroWinding);
    // fill0 is the style left of the edge as drawn, fill1 the one right of
    // it, line its line style; 0 is none and a number past the styles is
    // ignored.
    void add(const Edge& edge, int fill0, int fill1, int line);
    void finish(ShapeGroup& group);

private:
    std::vector<std::vector<Edge>> fillEdges_;
    std::vector<QPainterPath> linePaths_;
    bool nonZeroWinding_;
};

// The area a line style's strokes cover at its width, caps and joins.
QPainterPath lineOutline(const QPainterPath& strokes, const LineStyle& line);

// The closed outlines of one fill's edges (each already turned so that the
// fill lies to its right).
QPainterPath joinIntoAreas(const std::vector<Edge>& edges, bool nonZeroWinding);

}  // namespace zk
