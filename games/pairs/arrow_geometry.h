#pragma once

// Where the connecting-pairs game's arrows lie: the rubber band that follows
// the pointer and the permanent arrow between two points. Pure geometry in
// whole pixels; drawing is the page glue's.

#include <QPoint>
#include <QRect>
#include <optional>
#include <utility>

namespace zk {

// A head's two wing points, `back` pixels back from the tip along the line
// and `back` pixels to either side of it. They are reckoned from the line's
// start: at the distance sqrt((L - back)^2 + back^2) from it, at the line's
// angle plus and minus asin(back / that distance) (on a line shorter than
// back, behind its start), each offset rounded to the nearest pixel. back is
// above 0.
struct ArrowHead {
    QPoint wing1;
    QPoint wing2;
};
ArrowHead arrowHead(QPoint start, QPoint tip, int back);

// The angle of the line from `from` to `to`, in radians, y pointing down: a
// vertical line points up or down, and a line of length 0 counts as
// pointing straight down.
double lineAngle(QPoint from, QPoint to);

// The permanent arrow from point a to point b: it starts and ends the hit
// radius short of the two points, with an outer head 12 back and an inner
// one 8 back. Points no further apart than twice the hit radius get an
// arrow over the middle half of the way from a to b.
struct PairArrow {
    QPoint start;
    QPoint tip;
    ArrowHead outer;
    ArrowHead inner;
};
// Nothing for two points at the same place: there is no direction to draw in.
std::optional<PairArrow> pairArrow(QPoint a, QPoint b, int hitRadius);

// The part of the segment from `from` to `to` that lies in area (edges
// included), its ends rounded to whole pixels; nothing when it misses the
// area. A segment wholly inside comes back as it is.
std::optional<std::pair<QPoint, QPoint>> clipSegment(const QRect& area, QPoint from, QPoint to);

// The rubber band's head: 12 back and to each side.
inline constexpr int kRubberBandHead = 12;
inline constexpr int kOuterHead = 12;
inline constexpr int kInnerHead = 8;
// What each end of an arrow between close points is shortened by, as a share
// of the distance between them.
inline constexpr double kShortArrowShare = 0.25;

}  // namespace zk
