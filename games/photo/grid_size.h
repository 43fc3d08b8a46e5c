#pragma once

// The size argument of the photo games: columns, "x", rows ("5x4").

#include <string_view>

namespace zk {

struct GridSize {
    static constexpr int kDefaultColumns = 5;
    static constexpr int kDefaultRows = 4;
    int columns = kDefaultColumns;
    int rows = kDefaultRows;
    long long cells() const { return static_cast<long long>(columns) * rows; }
};

// A part that is not a whole number takes its default, and so does one of 0
// or below (a grid without columns or rows would divide by zero); without
// an "x" the rows take theirs.
GridSize parseGridSize(std::string_view argument);

}  // namespace zk
