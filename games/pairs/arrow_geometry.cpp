#include "games/pairs/arrow_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

namespace {

int rounded(double value) { return static_cast<int>(std::lround(value)); }

// A point of the picture's plane: far-off points of a coordinate file stay
// inside the numbers a point can hold.
QPoint pointAt(double x, double y) {
    constexpr double kLimit = 1 << 30;
    return {static_cast<int>(std::clamp(x, -kLimit, kLimit)), static_cast<int>(std::clamp(y, -kLimit, kLimit))};
}

double length(QPoint from, QPoint to) {
    return std::hypot(static_cast<double>(to.x()) - from.x(), static_cast<double>(to.y()) - from.y());
}

QPoint offsetBy(QPoint from, double distance, double angle) {
    return pointAt(from.x() + std::round(distance * std::cos(angle)), from.y() + std::round(distance * std::sin(angle)));
}

}  // namespace

double lineAngle(QPoint from, QPoint to) {
    const long long dx = static_cast<long long>(to.x()) - from.x(), dy = static_cast<long long>(to.y()) - from.y();
    if (dx == 0) return dy < 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    return std::atan2(static_cast<double>(dy), static_cast<double>(dx));
}

ArrowHead arrowHead(QPoint start, QPoint tip, int back) {
    const double along = length(start, tip) - back;
    const double radius = std::sqrt(along * along + static_cast<double>(back) * back);
    // Never 0 for a head with wings: the radius is at least `back`. A line
    // shorter than `back` has its wings behind its start; the old head then
    // stood in front of the tip and pointed back.
    const double spread = along >= 0 ? std::asin(back / radius) : std::numbers::pi - std::asin(back / radius);
    const double angle = lineAngle(start, tip);
    return {offsetBy(start, radius, angle + spread), offsetBy(start, radius, angle - spread)};
}

std::optional<std::pair<QPoint, QPoint>> clipSegment(const QRect& area, QPoint from, QPoint to) {
    if (area.contains(from) && area.contains(to)) return std::pair{from, to};
    // Liang-Barsky: the segment's parameters where it enters and leaves the area.
    const double x0 = from.x(), y0 = from.y(), dx = double(to.x()) - x0, dy = double(to.y()) - y0;
    double enter = 0, leave = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - area.left(), area.right() - x0, y0 - area.top(), area.bottom() - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return std::nullopt;  // parallel to this edge and beyond it
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) enter = std::max(enter, t);
        else leave = std::min(leave, t);
    }
    if (enter > leave) return std::nullopt;
    const auto at = [&](double t) { return pointAt(std::round(x0 + t * dx), std::round(y0 + t * dy)); };
    return std::pair{at(enter), at(leave)};
}

std::optional<PairArrow> pairArrow(QPoint a, QPoint b, int hitRadius) {
    const double distance = length(a, b);
    if (distance == 0) return std::nullopt;
    // Points closer than two hit radii would have their ends cross, and the
    // old arrow pointed back from b to a (or, at exactly two radii, had no
    // length): both ends are then shortened by a quarter of the distance, so
    // that the arrow keeps its direction.
    const double share = distance <= 2.0 * hitRadius ? kShortArrowShare : hitRadius / distance;
    const int ox = rounded(share * (static_cast<double>(b.x()) - a.x()));
    const int oy = rounded(share * (static_cast<double>(b.y()) - a.y()));
    const QPoint start = pointAt(a.x() + double(ox), a.y() + double(oy)), tip = pointAt(b.x() - double(ox), b.y() - double(oy));
    return PairArrow{start, tip, arrowHead(start, tip, kOuterHead), arrowHead(start, tip, kInnerHead)};
}

}  // namespace zk
