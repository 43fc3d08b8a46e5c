/*
 * Sorts a shape's edges by fill and line style and turns each set into painter paths. add() files
 * an edge under the fills beside it, turned so that the fill is on its right, and extends its line
 * path; finish() then joins each fill's edges into outlines and widens the line paths. finish()
 * leaves the builder without styles, so edges added after it are ignored.
 */
#include "movie/shape_builder.h"

#include <QPainterPathStroker>

#include <map>
#include <utility>

namespace zk {
namespace {

void extend(QPainterPath& path, const Edge& edge) {
    if (edge.curved)
        path.quadTo(edge.control, edge.to);
    else
        path.lineTo(edge.to);
}

// The control point keeps its place, since a quadratic curve has the same shape from either end.
Edge reversed(const Edge& edge) { return Edge{edge.to, edge.control, edge.from, edge.curved}; }

}  // namespace

ShapeBuilder::ShapeBuilder(size_t fills, size_t lines, bool nonZeroWinding)
    : fillEdges_(fills), linePaths_(lines), nonZeroWinding_(nonZeroWinding) {}

void ShapeBuilder::add(const Edge& edge, int fill0, int fill1, int line) {
    if (fill1 > 0 && size_t(fill1) <= fillEdges_.size()) fillEdges_[size_t(fill1) - 1].push_back(edge);
    if (fill0 > 0 && size_t(fill0) <= fillEdges_.size()) fillEdges_[size_t(fill0) - 1].push_back(reversed(edge));
    if (line > 0 && size_t(line) <= linePaths_.size()) {
        QPainterPath& path = linePaths_[size_t(line) - 1];
        // Edges that meet go on in one stroke and get a join there instead of two caps; a gap
        // starts a new stroke.
        if (path.elementCount() == 0 || path.currentPosition() != QPointF(edge.from)) path.moveTo(edge.from);
        extend(path, edge);
    }
}

void ShapeBuilder::finish(ShapeGroup& group) {
    group.fillPaths.clear();
    for (const auto& edges : fillEdges_) group.fillPaths.push_back(joinIntoAreas(edges, nonZeroWinding_));
    group.linePaths = std::move(linePaths_);
    group.lineOutlines.clear();
    // group.lines must be filled before finish(); a path without a style gets an empty outline, so
    // the indexes still match.
    for (size_t i = 0; i < group.linePaths.size(); ++i)
        group.lineOutlines.push_back(i < group.lines.size() ? lineOutline(group.linePaths[i], group.lines[i]) : QPainterPath());
    fillEdges_.clear();
    linePaths_.clear();
}

QPainterPath lineOutline(const QPainterPath& strokes, const LineStyle& line) {
    if (strokes.isEmpty()) return {};
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(1, line.width));
    stroker.setCapStyle(line.startCap == 1 ? Qt::FlatCap : line.startCap == 2 ? Qt::SquareCap : Qt::RoundCap);
    stroker.setJoinStyle(line.join == 1 ? Qt::BevelJoin : line.join == 2 ? Qt::MiterJoin : Qt::RoundJoin);
    stroker.setMiterLimit(line.miterLimit);
    return stroker.createStroke(strokes);
}

QPainterPath joinIntoAreas(const std::vector<Edge>& edges, bool nonZeroWinding) {
    QPainterPath path;
    path.setFillRule(nonZeroWinding ? Qt::WindingFill : Qt::OddEvenFill);
    std::multimap<std::pair<int, int>, size_t> starts;
    // Edges with the same start keep their order in the multimap, so they are taken in the order
    // given.
    for (size_t i = 0; i < edges.size(); ++i) starts.emplace(std::pair(edges[i].from.x(), edges[i].from.y()), i);
    std::vector<bool> used(edges.size(), false);
    const auto take = [&](QPoint at) -> std::optional<size_t> {
        auto [first, last] = starts.equal_range({at.x(), at.y()});
        for (auto it = first; it != last; ++it)
            if (!used[it->second]) {
                const size_t found = it->second;
                starts.erase(it);
                return found;
            }
        return std::nullopt;
    };
    for (size_t i = 0; i < edges.size(); ++i) {
        if (used[i]) continue;
        const QPoint start = edges[i].from;
        path.moveTo(start);
        std::optional<size_t> next = i;
        // The edge itself leaves the map when it is taken by its start.
        auto [first, last] = starts.equal_range({start.x(), start.y()});
        for (auto it = first; it != last; ++it)
            if (it->second == i) {
                starts.erase(it);
                break;
            }
        while (next) {
            used[*next] = true;
            const Edge& edge = edges[*next];
            extend(path, edge);
            // Stopping at the start point leaves another outline through the same point for a
            // later round. A chain that finds no next edge ends too, and closeSubpath() closes it
            // with a straight line.
            if (edge.to == start) break;
            next = take(edge.to);
        }
        path.closeSubpath();
    }
    return path;
}

}  // namespace zk
