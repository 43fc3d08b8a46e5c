/*
 * Lays a cut-up photo and its waiting column into the exercise table, and reads the same records
 * back to find where a dropped piece lands. layOutPuzzle writes the header counts that
 * nearestFreePlace uses as its search range, so the layout has to come first.
 */
#include "games/puzzle/puzzle_rules.h"

#include "pages/exercise_table.h"

#include <cmath>

namespace zk {

using namespace puzzle;

bool puzzleFits(GridSize grid) { return grid.cells() + grid.rows <= ExerciseTable::kLastRecord; }

void layOutPuzzle(ExerciseTable& table, GridSize grid, QPoint photo, QSize piece, QPoint column) {
    const int cells = grid.columns * grid.rows;
    table.at(0, 1) = cells;
    table.at(0, 2) = grid.rows;
    const auto setPlace = [&](int record, int x, int y) {
        table.at(record, kX) = x;
        table.at(record, kY) = y;
        table.at(record, kWidth) = piece.width();
        table.at(record, kHeight) = piece.height();
        for (int field = kTaken; field <= 8; ++field) table.at(record, field) = 0;
    };
    // With 4 columns, k = 6 gives column 5 % 4 = 1 and row 5 / 4 = 1.
    for (int k = 1; k <= cells; ++k)
        setPlace(k, photo.x() + piece.width() * ((k - 1) % grid.columns),
                 photo.y() + piece.height() * ((k - 1) / grid.columns));
    for (int t = 1; t <= grid.rows; ++t) setPlace(cells + t, column.x(), column.y() + (t - 1) * (piece.height() + 1));
}

int nearestFreePlace(const ExerciseTable& table, QPoint centre) {
    const int places = table.at(0, 1) + table.at(0, 2);
    double best = 1'000'000;
    int found = 0;
    for (int place = 1; place <= places; ++place) {
        if (table.at(place, kTaken) == 1) continue;
        // The differences are widened to 64 bits so that their squares do not overflow an int.
        const long long dx = centre.x() - (table.at(place, kX) + table.at(place, kWidth) / 2);
        const long long dy = centre.y() - (table.at(place, kY) + table.at(place, kHeight) / 2);
        const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        if (distance < best) {
            best = distance;
            found = place;
        }
    }
    return found;
}

std::string clockText(int elapsedSeconds) {
    const int minutes = elapsedSeconds / 60, seconds = elapsedSeconds % 60;
    // The literal is split before the A, which would otherwise be read as a further digit of the
    // hex escape. 3725 seconds give 62:05.
    return "\xC4\x8C" "AS: " + std::string(minutes < 10 ? "0" : "") + std::to_string(minutes) + ":" +
           (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

}  // namespace zk
