// The connecting pairs' pure parts: the coordinate file, the nearness rule
// and the arrows' geometry, each a table of cases.

#include "games/pairs/arrow_geometry.h"
#include "games/pairs/coordinate_file.h"
#include "pages/exercise_table.h"

#include <gtest/gtest.h>


namespace zk {
namespace {

using Partners = std::vector<int>;

TEST(CoordinateFile, FieldsDefaultsAndFaults) {
    struct Case {
        const char* line;
        const char* name;
        int x, y;
        Partners partners;
        bool fault;
    };
    // Each case is point 2 of a file of three, after "1:a:0,0:" and before "3:c:0,0:".
    const Case cases[] = {
        {"2:Zaj\xED" "c:300,200:1", "Zaj\xED" "c", 300, 200, {1}, false},
        {"2:b:300,200:", "b", 300, 200, {}, false},
        {"2:b:300,200:3,1", "b", 300, 200, {3, 1}, false},  // file order
        {"2:b: 7,-4:", "b", 7, -4, {}, false},               // leading blanks and signs are numbers
        {"2:b:x,$10:", "b", 0, 16, {}, true},                // what is not a number counts as 0
        {"2:b:5:", "b", 5, 0, {}, true},                     // no y
        {"2:b:5,6 :", "b", 5, 0, {}, true},                  // a blank after a number makes it none
        {"2:b:5,6:1:extra", "b", 5, 6, {1}, false},          // fields after the fourth are not read
        // Fewer than four fields: the rest is empty.
        {"2:b:5,6", "b", 5, 6, {}, true},
        {"2:b", "b", 0, 0, {}, true},
        {"", "", 0, 0, {}, true},
        // Partners that name no point of the file, or the point itself, are left out.
        {"2:b:5,6:1,", "b", 5, 6, {1}, true},
        {"2:b:5,6:0,1", "b", 5, 6, {1}, true},
        {"2:b:5,6:4,1", "b", 5, 6, {1}, true},
        {"2:b:5,6:21", "b", 5, 6, {}, true},
        {"2:b:5,6:-1", "b", 5, 6, {}, true},
        {"2:b:5,6:2,3", "b", 5, 6, {3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const CoordinateFile file = readCoordinateFile({"1:a:0,0:", c.line, "3:c:0,0:"});
        ASSERT_EQ(file.points.size(), 3u);
        const PairPoint& point = file.points[1];
        EXPECT_EQ(point.name, c.name);
        EXPECT_EQ(point.x, c.x);
        EXPECT_EQ(point.y, c.y);
        EXPECT_EQ(point.partners, c.partners);
        EXPECT_EQ(!file.faults.empty(), c.fault);
        for (const std::string& fault : file.faults) EXPECT_TRUE(fault.starts_with("line 2 ")) << fault;
        EXPECT_FALSE(file.cut);
    }
}

TEST(CoordinateFile, KeepsTheFirstTwentyPointsAndSeventeenPartners) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 22; ++k) lines.push_back(std::to_string(k) + ":p" + std::to_string(k) + ":" + std::to_string(k) + ",0:");
    std::string many = "1";
    for (int k = 2; k <= 18; ++k) many += "," + std::to_string(k + 1);  // 18 partners
    lines[1] = "2:p2:2,0:" + many;
    const CoordinateFile file = readCoordinateFile(lines);
    EXPECT_TRUE(file.cut);
    ASSERT_EQ(file.points.size(), 20u);
    EXPECT_EQ(file.points[19].name, "p20");
    EXPECT_EQ(file.points[1].partners.size(), 17u);
    EXPECT_EQ(file.points[1].partners.back(), 18);  // the 17th as written
    ASSERT_EQ(file.faults.size(), 2u);
    EXPECT_EQ(file.faults[0], "line 2 lists 18 partners; only the first 17 are used");
    EXPECT_EQ(file.faults[1], "the file has 22 points; only the first 20 are used");
    // A partner beyond the twentieth point names no point that is kept.
    lines[1] = "2:p2:2,0:21,1";
    EXPECT_EQ(readCoordinateFile(lines).points[1].partners, Partners{1});
}

TEST(CoordinateFile, StoredInTheExerciseTable) {
    ExerciseTable table;
    table.at(0, pairs::kDragStartField) = 4;  // a drag of an earlier page
    const CoordinateFile file = readCoordinateFile({"1:Tr\xE1va:100,200:", "2:Zaj\xED" "c:300,200:1,3", "3:Li\x9Aka:5,6:"});
    const std::vector<std::string> names = storeCoordinates(file, table);
    EXPECT_EQ(names, (std::vector<std::string>{" ", "Tr\xE1va", "Zaj\xED" "c", "Li\x9Aka"}));
    EXPECT_EQ(table.at(0, 1), 3);
    EXPECT_EQ(table.at(0, 2), 91);
    EXPECT_EQ(table.at(0, 3), 0);
    EXPECT_EQ(table.at(2, 1), 300);
    EXPECT_EQ(table.at(2, 2), 200);
    EXPECT_EQ(table.at(2, 3), 2);
    EXPECT_EQ(table.at(2, 4), 1);
    EXPECT_EQ(table.at(2, 5), 3);
    EXPECT_EQ(table.at(1, 3), 0);
    // The end point's list decides: 1 -> 2 is right, 2 -> 1 is not.
    EXPECT_TRUE(listsPartner(table, 2, 1));
    EXPECT_FALSE(listsPartner(table, 1, 2));
    EXPECT_TRUE(listsPartner(table, 2, 3));
    EXPECT_FALSE(listsPartner(table, 3, 3));
    EXPECT_FALSE(listsPartner(table, 0, 0));
}

TEST(Nearness, RoundedDistanceAtMostTheRadius) {
    struct Case {
        long long dx, dy;
        bool near;
    };
    const Case cases[] = {
        {0, 0, true},      {91, 0, true},       {91, 9, true},      {64, 65, true},  // 8281, 8362, 8321
        {-91, -9, true},   {0, -91, true},      {91, 10, false},    {65, 65, false},  // 8381, 8450
        {92, 0, false},    {-65, 65, false},
        {86, 31, true},    // 8357: 91.42 rounds down
        {87, 31, false},   // 8530
        {3000000000LL, 0, false},  // far off, with no overflow
    };
    for (const Case& c : cases) EXPECT_EQ(isNear(c.dx, c.dy, 91), c.near) << c.dx << "," << c.dy;
    // The radius is the table's: 10 takes in 10.4 but not 10.5.
    EXPECT_TRUE(isNear(10, 3, 10));   // 10.44
    EXPECT_FALSE(isNear(10, 4, 10));  // 10.77
}

TEST(Nearness, TheHighestNumberedNearPointCounts) {
    ExerciseTable table;
    storeCoordinates(readCoordinateFile({"1:a:100,100:", "2:b:150,100:", "3:c:400,100:", "4:d:120,300:"}), table);
    struct Case {
        int x, y, point;
    };
    const Case cases[] = {
        {125, 100, 2}, {100, 100, 2}, {191, 100, 2}, {40, 100, 1}, {241, 100, 2},
        {242, 100, 0}, {400, 191, 3}, {400, 192, 0}, {120, 210, 4}, {700, 700, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pointNear(table, c.x, c.y), c.point) << c.x << "," << c.y;
}

TEST(ArrowGeometry, LineAngles) {
    constexpr double pi = 3.14159265358979323846;
    struct Case {
        QPoint from, to;
        double angle;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, 0},       {{0, 0}, {-10, 0}, pi},       {{0, 0}, {0, 10}, pi / 2},
        {{0, 0}, {0, -10}, -pi / 2}, {{5, 5}, {5, 5}, pi / 2},  // length 0 points straight down
        {{0, 0}, {10, 10}, pi / 4}, {{0, 0}, {-10, -10}, -3 * pi / 4},
    };
    for (const Case& c : cases) EXPECT_NEAR(lineAngle(c.from, c.to), c.angle, 1e-12) << c.to.x() << "," << c.to.y();
}

TEST(ArrowGeometry, PermanentArrowsEndTheRadiusShortWithTwoNestedHeads) {
    struct Case {
        QPoint a, b, start, tip, outer1, outer2, inner1, inner2;
    };
    const Case cases[] = {
        // Right, left, down, up: the offsets exact, wings 12 and 8 back and aside.
        {{100, 100}, {400, 100}, {191, 100}, {309, 100}, {297, 112}, {297, 88}, {301, 108}, {301, 92}},
        {{400, 100}, {100, 100}, {309, 100}, {191, 100}, {203, 88}, {203, 112}, {199, 92}, {199, 108}},
        {{100, 100}, {100, 400}, {100, 191}, {100, 309}, {88, 297}, {112, 297}, {92, 301}, {108, 301}},
        {{100, 300}, {100, 0}, {100, 209}, {100, 91}, {112, 103}, {88, 103}, {108, 99}, {92, 99}},
        // 3-4-5: offsets 54.6 and 72.8 round to 55 and 73.
        {{0, 0}, {300, 400}, {55, 73}, {245, 327}, {228, 325}, {247, 310}, {234, 325}, {247, 316}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b.x()) + "," + std::to_string(c.b.y()));
        const std::optional<PairArrow> arrow = pairArrow(c.a, c.b, 91);
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->start, c.start);
        EXPECT_EQ(arrow->tip, c.tip);
        EXPECT_EQ(arrow->outer.wing1, c.outer1);
        EXPECT_EQ(arrow->outer.wing2, c.outer2);
        EXPECT_EQ(arrow->inner.wing1, c.inner1);
        EXPECT_EQ(arrow->inner.wing2, c.inner2);
    }
}

TEST(ArrowGeometry, SegmentsCutToAnArea) {
    const QRect area(-10, -10, 40, 30);  // x -10 ... 29, y -10 ... 19
    using Part = std::optional<std::pair<QPoint, QPoint>>;
    struct Case {
        QPoint from, to;
        Part part;
    };
    const Case cases[] = {
        {{0, 0}, {20, 10}, std::pair{QPoint(0, 0), QPoint(20, 10)}},            // inside: as it is
        {{-5000, 5}, {20, 5}, std::pair{QPoint(-10, 5), QPoint(20, 5)}},        // from the left
        {{20, 5}, {5000, 5}, std::pair{QPoint(20, 5), QPoint(29, 5)}},          // to the right
        {{0, -900}, {0, 900}, std::pair{QPoint(0, -10), QPoint(0, 19)}},        // down across
        {{0, 900}, {0, -900}, std::pair{QPoint(0, 19), QPoint(0, -10)}},        // up across, ends in order
        {{-1010, -1005}, {10, 15}, std::pair{QPoint(-10, -5), QPoint(10, 15)}},  // 45 degrees from up left
        {{-100, -50}, {-20, -50}, std::nullopt},                                // above, parallel
        {{-100, 0}, {-20, 0}, std::nullopt},                                    // left of it, short
        {{40, 0}, {40, 10}, std::nullopt},                                      // right of it, vertical
        {{-20, 0}, {0, -20}, std::pair{QPoint(-10, -10), QPoint(-10, -10)}},     // touches the corner
        {{-21, 0}, {0, -21}, std::nullopt},                                     // passes the corner by
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipSegment(area, c.from, c.to), c.part) << c.from.x() << "," << c.from.y() << " " << c.to.x() << "," << c.to.y();
}

TEST(ArrowGeometry, ArrowsBetweenClosePointsPointFromStartToEnd) {
    struct Case {
        QPoint a, b, start, tip;
    };
    const Case cases[] = {
        // Up to twice the radius apart, each end a quarter of the way in.
        {{0, 0}, {182, 0}, {46, 0}, {136, 0}},      // at two radii the old arrow had no length
        {{350, 150}, {350, 40}, {350, 122}, {350, 68}},  // the old one ran back from 59 to 131
        {{0, 0}, {-40, 30}, {-10, 8}, {-30, 22}},
        {{0, 0}, {183, 0}, {91, 0}, {92, 0}},       // beyond: the radius short, as always
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b.x()) + "," + std::to_string(c.b.y()));
        const std::optional<PairArrow> arrow = pairArrow(c.a, c.b, 91);
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->start, c.start);
        EXPECT_EQ(arrow->tip, c.tip);
        // Both heads lie behind the tip, seen from the start.
        const QPoint way = c.b - c.a;
        for (const ArrowHead& head : {arrow->outer, arrow->inner})
            for (const QPoint wing : {head.wing1, head.wing2})
                EXPECT_LT(QPoint::dotProduct(wing - arrow->tip, way), 0) << wing.x() << "," << wing.y();
    }
    // A head on a line shorter than itself: its wings behind the start.
    const ArrowHead shortHead = arrowHead({100, 100}, {104, 100}, 12);
    EXPECT_EQ(shortHead.wing1, QPoint(92, 112));
    EXPECT_EQ(shortHead.wing2, QPoint(92, 88));
}

TEST(ArrowGeometry, DegenerateArrowsStayNumbers) {
    // Two points at the same place: no arrow.
    EXPECT_FALSE(pairArrow({5, 5}, {5, 5}, 91));
    // The rubber band on its own start counts as pointing down: its wings
    // lie above the tip, 45 degrees to either side.
    EXPECT_EQ(arrowHead({100, 100}, {100, 100}, 12).wing1, QPoint(88, 88));
    EXPECT_EQ(arrowHead({100, 100}, {100, 100}, 12).wing2, QPoint(112, 88));
    // Far-off points.
    EXPECT_EQ(arrowHead({100, 100}, {200, 100}, 12).wing1, QPoint(188, 112));
    const std::optional<PairArrow> far = pairArrow({-1000000000, 0}, {1000000000, 5}, 91);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->start, QPoint(-1000000000 + 91, 0));
}

}  // namespace
}  // namespace zk
