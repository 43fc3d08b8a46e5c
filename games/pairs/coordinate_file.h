#pragma once

// The connecting-pairs game's points: the coordinate file, one point a line
// ("number:name:x,y:partners"), and the rule that says which point the
// pointer is near. No widgets: the page glue keeps the points in the
// exercise table and draws.

#include <string>
#include <string_view>
#include <vector>

namespace zk {

class ExerciseTable;

struct PairPoint {
    std::string name;  // the hint shown near the point
    int x = 0;
    int y = 0;
    // The points from which an arrow to this one is right, in file order.
    std::vector<int> partners;
};

struct CoordinateFile {
    // The most points and partners a point has room for in the exercise table.
    static constexpr int kMostPoints = 20;
    static constexpr int kMostPartners = 17;

    std::vector<PairPoint> points;  // point k at index k - 1
    // Why a line does not read as written, in plain English naming the line
    // (counted from 1); empty for a file without faults.
    std::vector<std::string> faults;
    // Points or partners beyond the limits were left out.
    bool cut = false;
};

// The file's lines, line k describing point k. A line with fewer than four
// fields lacks the rest (no name, point 0,0, no partners); a piece that is
// not a number counts as 0. Only the first 20 points and the first 17
// partners of a point are kept, and a partner that names no point of the
// file (or the point itself) is left out: an arrow from it could not be
// drawn.
CoordinateFile readCoordinateFile(const std::vector<std::string>& lines);

// The nearness rule: the distance, rounded to the nearest whole pixel, is at
// most radius.
bool isNear(long long dx, long long dy, int radius);

// The exercise table's layout for the game: header fields and, in records
// 1 ... N, x, y, the partner count and the partners from field 4 on.
namespace pairs {
inline constexpr int kPointCountField = 1;
inline constexpr int kHitRadiusField = 2;
inline constexpr int kDragStartField = 3;
inline constexpr int kCleanPictureField = 10;
inline constexpr int kXField = 1;
inline constexpr int kYField = 2;
inline constexpr int kPartnerCountField = 3;
inline constexpr int kFirstPartnerField = 4;
inline constexpr int kHitRadius = 91;
}  // namespace pairs

// Writes the points into the table (the header's count, hit radius 91, no
// drag) and answers the point names, entry 0 a single blank.
std::vector<std::string> storeCoordinates(const CoordinateFile& file, ExerciseTable& table);

// The highest-numbered point of the table near (x, y), 0 when none is.
int pointNear(const ExerciseTable& table, int x, int y);

// Whether the table's point `end` lists `start` among its partners.
bool listsPartner(const ExerciseTable& table, int end, int start);

}  // namespace zk
