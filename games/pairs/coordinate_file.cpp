/*
 * Turns a coordinate file's lines into points, lays them out in the exercise table and answers
 * questions about that table. readCoordinateFile refuses no line: it falls back to defaults and
 * gathers faults. storeCoordinates then writes what was kept, and pointNear and listsPartner read
 * only the table, so it must be filled before they are asked. Record 0 holds the header and record
 * k point k, so a partner's number is also its record's number.
 */
#include "games/pairs/coordinate_file.h"

#include "document/text_helpers.h"
#include "pages/exercise_table.h"

#include <cmath>

namespace zk {

namespace {

int numberOr0(const std::string& piece) { return parseInteger(piece).value_or(0); }

}  // namespace

CoordinateFile readCoordinateFile(const std::vector<std::string>& lines) {
    CoordinateFile file;
    const int count = static_cast<int>(lines.size());
    // Every line is read and reported; only the points with room are kept.
    for (int k = 1; k <= count; ++k) {
        const std::vector<std::string> fields = splitText(":", lines[static_cast<size_t>(k - 1)]);
        // Counts fields from 1; one the line lacks reads as empty, so field(4) of a three-field
        // line means no partners.
        const auto field = [&](size_t n) { return n <= fields.size() ? fields[n - 1] : std::string(); };
        const std::string where = "line " + std::to_string(k);
        if (fields.size() < 4)
            file.faults.push_back(where + " has " + std::to_string(fields.size()) +
                                  (fields.size() == 1 ? " field" : " fields") + " where four are needed");
        PairPoint point;
        point.name = field(2);
        const std::vector<std::string> place = splitText(",", field(3));
        point.x = numberOr0(place[0]);
        point.y = place.size() > 1 ? numberOr0(place[1]) : 0;
        // A line without its third field has been said to lack it already.
        if (fields.size() >= 3)
            for (size_t n = 0; n < 2; ++n)
                if (n >= place.size() || !parseInteger(place[n]))
                    file.faults.push_back(where + " gives " + (n == 0 ? "x" : "y") + " \"" +
                                          (n < place.size() ? place[n] : std::string()) +
                                          "\", which is not a number: the point stands at " + (n == 0 ? "x" : "y") +
                                          " 0");
        const std::string partners = field(4);
        if (!partners.empty()) {
            const std::vector<std::string> pieces = splitText(",", partners);
            if (static_cast<int>(pieces.size()) > CoordinateFile::kMostPartners) {
                file.cut = true;
                file.faults.push_back(where + " lists " + std::to_string(pieces.size()) + " partners; only the first " +
                                      std::to_string(CoordinateFile::kMostPartners) + " are used");
            }
            // The limit goes by place in the list: a rejected piece still uses up one of the 17,
            // so 18 pieces with one bad among the first 17 leave 16 partners.
            for (size_t n = 0; n < pieces.size() && static_cast<int>(n) < CoordinateFile::kMostPartners; ++n) {
                const int partner = numberOr0(pieces[n]);
                // A partner that names no point kept, or the point itself, could
                // never start a drag, and its arrow would have no start to draw from.
                const int lastPoint = std::min(count, CoordinateFile::kMostPoints);
                if (partner < 1 || partner > lastPoint)
                    file.faults.push_back(where + " lists partner \"" + pieces[n] + "\", which is no point of the file");
                else if (partner == k)
                    file.faults.push_back(where + " lists its own point as a partner");
                else
                    point.partners.push_back(partner);
            }
        }
        if (k <= CoordinateFile::kMostPoints) file.points.push_back(std::move(point));
    }
    if (count > CoordinateFile::kMostPoints) {
        file.cut = true;
        file.faults.push_back("the file has " + std::to_string(count) + " points; only the first " +
                              std::to_string(CoordinateFile::kMostPoints) + " are used");
    }
    return file;
}

bool isNear(long long dx, long long dy, int radius) {
    // In floating point from the start: squares of far-off points would not
    // fit an integer.
    const double x = static_cast<double>(dx), y = static_cast<double>(dy);
    // With radius 91, offsets (91, 9) are 91.44 away, round to 91 and are near; (91, 10) are 91.55
    // away, round to 92 and are not.
    return std::round(std::sqrt(x * x + y * y)) <= radius;
}

std::vector<std::string> storeCoordinates(const CoordinateFile& file, ExerciseTable& table) {
    using namespace pairs;
    // The blank fills index 0, so that a name's index is its point's number.
    std::vector<std::string> names{" "};
    const int count = static_cast<int>(file.points.size());
    // Records past the count are not cleared here; pointNear stops at the count and so does not
    // reach them.
    table.at(0, kPointCountField) = count;
    table.at(0, kHitRadiusField) = kHitRadius;
    table.at(0, kDragStartField) = 0;
    for (int k = 1; k <= count; ++k) {
        const PairPoint& point = file.points[static_cast<size_t>(k - 1)];
        names.push_back(point.name);
        table.at(k, kXField) = point.x;
        table.at(k, kYField) = point.y;
        table.at(k, kPartnerCountField) = static_cast<int>(point.partners.size());
        for (size_t n = 0; n < point.partners.size(); ++n)
            table.at(k, kFirstPartnerField + static_cast<int>(n)) = point.partners[n];
    }
    return names;
}

int pointNear(const ExerciseTable& table, int x, int y) {
    using namespace pairs;
    // Counts past the table's room come from another exercise's records.
    const int count = std::min(table.at(0, kPointCountField), CoordinateFile::kMostPoints);
    // Counting down lets the higher number win where two points' circles overlap. Widening x and y
    // first keeps the subtraction from overflowing an int.
    for (int k = count; k >= 1; --k)
        if (isNear(static_cast<long long>(x) - table.at(k, kXField), static_cast<long long>(y) - table.at(k, kYField),
                   table.at(0, kHitRadiusField)))
            return k;
    return 0;
}

// Partners stand in the record of the arrow's end, so the order matters: if point 3 lists 1 and
// point 1 lists nothing, (3, 1) is true and (1, 3) false.
bool listsPartner(const ExerciseTable& table, int end, int start) {
    using namespace pairs;
    if (end < 1 || end > CoordinateFile::kMostPoints) return false;
    const int partners = std::min(table.at(end, kPartnerCountField), CoordinateFile::kMostPartners);
    for (int n = 0; n < partners; ++n)
        if (table.at(end, kFirstPartnerField + n) == start) return true;
    return false;
}

}  // namespace zk
